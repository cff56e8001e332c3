/*
 * Draws the 32 x 32 chip icons and the 16 x 16 menu images. Each icon function paints on a Canvas
 * in output pixels, back to front, since a later shape replaces what lies under it. chip()
 * supplies the canvas, runs one such function and returns the picture with its empty area in
 * chipKey. The public functions at the end choose the drawing, join the chip icons into one strip,
 * and grey out disabled variants.
 */
#include "canvas.h"
#include "palette.h"
#include "pictures.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <functional>
#include <numbers>

namespace hv::skingen {

namespace {

using namespace palette;

constexpr int chipSize = 32;
constexpr double degree = std::numbers::pi / 180.0;

// Point at `radius` from the centre, `angle` degrees clockwise from twelve o'clock.
QPointF clockPoint(QPointF centre, double radius, double angle)
{
    // y grows downwards, hence the minus before the cosine. Radius 10 at 90 degrees from (16, 16)
    // gives (26, 16), three o'clock.
    return centre + QPointF(std::sin(angle * degree), -std::cos(angle * degree)) * radius;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

QPainterPath arc(QPointF centre, double radius, double startAngle, double sweep)
{
    // Qt angles: counter-clockwise from three o'clock.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath p;
    // arcTo() joins the current point to the start of the arc with a line, so the path has to be
    // moved there first. A negative sweep runs clockwise.
    p.arcMoveTo(box, startAngle);
    p.arcTo(box, startAngle, sweep);
    return p;
}

void clockTicks(Canvas &c, QPointF centre, double inner, double outer, QRgb colour)
{
    // k counts hours, so the step of 3 marks only 0, 90, 180 and 270 degrees.
    for (int k = 0; k < 12; k += 3)
        c.stroke(line(clockPoint(centre, inner, k * 30), clockPoint(centre, outer, k * 30)), 1.3,
                 colour, Qt::FlatCap);
}

void iconClock(Canvas &c)
{
    const QPointF m(16, 16);
    c.fillOutlined(circlePath(16, 16, 15), verticalShade(1, 0xff9ad8f4, 31, 0xff2f7fb6), blueOutline);
    c.fillOutlined(circlePath(16, 16, 11.5), verticalShade(4, paperTop, 28, paperBottom), 0xff2a5a80);
    clockTicks(c, m, 8, 10.5, 0xff4a5160);
    // The short hand at -60 degrees points at ten and the long one at two, so the clock reads ten
    // past ten. The red hub comes last to cover the joint.
    c.stroke(line(m, clockPoint(m, 5.5, -60)), 2.2, inkOutline);
    c.stroke(line(m, clockPoint(m, 8.5, 60)), 1.6, inkOutline);
    c.fill(circlePath(16, 16, 1.8), 0xffd8483c);
}

void iconWarning(Canvas &c)
{
    const QPainterPath tri = polygonPath({{16, 4}, {29, 27}, {3, 27}});
    // Uniting the triangle with its own 4 pixel stroke grows it by 2 on every side and rounds its
    // corners: it then spans 1 to 31 across and 2 to 29 down, with the outline inside that.
    c.fillOutlined(tri.united(strokePath(tri, 4)), verticalShade(3, goldTop, 29, 0xfff0a824), goldOutline);
    c.fill(roundRectPath(14.5, 10, 3, 10.5, 1.5), 0xff3a2c10);
    c.fill(circlePath(16, 24, 1.8), 0xff3a2c10);
}

void iconSound(Canvas &c)
{
    const QPainterPath speaker = polygonPath({{3, 11.5}, {9, 11.5}, {16, 5}, {16, 27}, {9, 20.5}, {3, 20.5}});
    c.fillOutlined(speaker, verticalShade(5, metalTop, 27, metalBottom), metalOutline);
    // Start and sweep are chosen to be symmetrical about three o'clock: -42 + 84 = 42, so the
    // waves open straight to the right.
    c.stroke(arc({15, 16}, 6.5, -42, 84), 2.2, blueBottom);
    c.stroke(arc({15, 16}, 11.5, -45, 90), 2.2, blueBottom);
}

void iconQuestion(Canvas &c)
{
    c.fillOutlined(circlePath(16, 16, 15), verticalShade(1, blueTop, 31, blueBottom), blueOutline);
    // The arc runs clockwise over the top from 160 to 160 - 235 = -75 degrees, ending near (17.2,
    // 16.3). The two lines then lead it back to the middle and down as the stem.
    QPainterPath hook = arc({16, 12}, 4.5, 160, -235);
    hook.lineTo(16, 17.2);
    hook.lineTo(16, 19);
    c.stroke(hook, 3, 0xffffffff, Qt::FlatCap, Qt::RoundJoin);
    c.fill(circlePath(16, 23.6, 1.9), 0xffffffff);
}

void iconBell(Canvas &c)
{
    // Knob and clapper are painted before the body, which hides their inner parts: the knob
    // reaches down to 7.2 while the body starts at 6, and the clapper starts at 23.7 under a rim
    // that ends at 25.5.
    c.fillOutlined(circlePath(16, 4.8, 2.4), verticalShade(2, goldTop, 7, goldBottom), goldOutline);
    c.fillOutlined(circlePath(16, 26.5, 2.8), verticalShade(24, 0xffb07a18, 29, 0xff7e540a), goldOutline);
    QPainterPath body(QPointF(16, 6));
    body.cubicTo(10, 6, 8.5, 11, 8.5, 15);
    body.lineTo(8.5, 18.5);
    body.cubicTo(8.5, 21, 6.5, 22, 4.5, 23.5);
    body.lineTo(27.5, 23.5);
    body.cubicTo(25.5, 22, 23.5, 21, 23.5, 18.5);
    body.lineTo(23.5, 15);
    body.cubicTo(23.5, 11, 22, 6, 16, 6);
    body.closeSubpath();
    // Body and rim are united before filling, so one outline runs round both and no edge shows
    // between them.
    const QPainterPath bell = body.united(roundRectPath(4, 21.5, 24, 4, 2));
    c.fillOutlined(bell, verticalShade(6, goldTop, 25, goldBottom), goldOutline);
    // a highlight down the left flank
    c.stroke(line({11.5, 12}, {11.5, 18}), 1.2, 0xfffff2c0, Qt::RoundCap);
    // ringing
    c.stroke(arc({16, 14}, 12.5, 140, 30), 1.6, goldOutline);
    // 10 to 40 degrees mirrors the 140 to 170 of the arc before it about the vertical axis.
    c.stroke(arc({16, 14}, 12.5, 10, 30), 1.6, goldOutline);
}

void iconError(Canvas &c)
{
    c.fillOutlined(circlePath(16, 16, 15), verticalShade(1, redTop, 31, redBottom), redOutline);
    c.stroke(line({11, 11}, {21, 21}), 3.2, 0xffffffff, Qt::RoundCap);
    c.stroke(line({21, 11}, {11, 21}), 3.2, 0xffffffff, Qt::RoundCap);
}

void iconCalendar(Canvas &c)
{
    const QPainterPath page = roundRectPath(3, 5, 26, 25, 2.5);
    c.fillOutlined(page, verticalShade(5, paperTop, 30, paperBottom), inkOutline);
    // Intersecting with the page makes the red band follow the rounded top corners. It also covers
    // the page's upper outline, which is why the outline is drawn again afterwards.
    c.fill(page.intersected(rectPath(0, 0, 32, 12)), verticalShade(5, redTop, 12, redBottom));
    c.outline(page, inkOutline);
    c.fill(rectPath(4, 12, 24, 1), redOutline);
    for (double x : {8.5, 20.5})
        c.fillOutlined(roundRectPath(x, 2, 3, 7, 1.5), verticalShade(2, metalTop, 9, metalBottom), metalOutline);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // The grid of days runs from x = 7 to 25, 4 pixels clear of the page on both sides.
            // The highlighted day is the square at (17, 20).
            const bool today = row == 1 && col == 2;
            c.fill(rectPath(7 + col * 5, 15 + row * 5, 3, 3), today ? blueBottom : 0xffb4bfcc);
        }
}

// The sides narrow from 16 pixels at the ends to 3 at y = 16. The shape is kept apart because the
// sand is clipped with it as well.
QPainterPath hourglassGlass()
{
    QPainterPath p(QPointF(8, 5));
    p.cubicTo(8, 11, 14.5, 12.5, 14.5, 16);
    p.cubicTo(14.5, 19.5, 8, 21, 8, 27);
    p.lineTo(24, 27);
    p.cubicTo(24, 21, 17.5, 19.5, 17.5, 16);
    p.cubicTo(17.5, 12.5, 24, 11, 24, 5);
    p.closeSubpath();
    return p;
}

void iconHourglass(Canvas &c)
{
    const QPainterPath glass = hourglassGlass();
    c.fillOutlined(glass, verticalShade(5, 0xffeef6fc, 27, 0xffbcd2e6), 0xff4e6680);
    const Shader sand = verticalShade(10, 0xfff2c064, 27, 0xffcf8a2a);
    // Both heaps are cut out of the glass shape, so they fit its curves exactly. They reach its
    // very edge and cover the outline there, so it is redrawn once the sand is in.
    c.fill(glass.intersected(rectPath(0, 11, 32, 6)), sand);
    c.fill(glass.intersected(polygonPath({{7, 27.5}, {16, 21}, {25, 27.5}})), sand);
    // The falling stream is 2 pixels wide, which fits the 3 pixel neck without clipping.
    c.fill(rectPath(15, 16, 2, 6), sand);
    c.outline(glass, 0xff4e6680);
    const Shader wood = verticalShade(2, 0xffd29a5c, 6, 0xff9a6430);
    c.fillOutlined(roundRectPath(4.5, 2, 23, 4, 1.5), wood, 0xff5a3816);
    // Shaders work in picture coordinates, so the lower cap needs its own: the wood shade ends at
    // y = 6 and would give only its dark end here. The caps come last to cover the ends of the
    // glass.
    c.fillOutlined(roundRectPath(4.5, 26, 23, 4, 1.5), verticalShade(26, 0xffd29a5c, 30, 0xff9a6430), 0xff5a3816);
}

void iconStopwatch(Canvas &c)
{
    const QPointF m(16, 18);
    const Shader metal = verticalShade(2, metalTop, 31, metalBottom);
    c.fillOutlined(rectPath(14, 4, 4, 4), metal, metalOutline);
    c.fillOutlined(roundRectPath(12, 1.5, 8, 3.5, 1.5), metal, metalOutline);
    // The transform turns the button about its own centre first and moves it second, since
    // QTransform applies the last call first. Its inner end lies about 11 pixels from the middle
    // of the watch, so the case of radius 13, painted next, hides it.
    const QPainterPath button = QTransform().translate(25.5, 8.5).rotate(45).map(roundRectPath(-2, -2.5, 4, 5, 1));
    c.fillOutlined(button, metal, metalOutline);
    c.fillOutlined(circlePath(16, 18, 13), metal, metalOutline);
    c.fillOutlined(circlePath(16, 18, 10.5), verticalShade(8, paperTop, 28, paperBottom), 0xff5a6472);
    QPainterPath elapsed(m);
    // The path starts at the centre, so arcTo() adds the first straight side and closing adds the
    // other, which makes a wedge. It sweeps 110 degrees clockwise from twelve, matching the angle
    // of the hand below; change both together.
    elapsed.arcTo(QRectF(m.x() - 8.5, m.y() - 8.5, 17, 17), 90, -110);
    elapsed.closeSubpath();
    c.fill(elapsed, 0xffb8dcf6);
    clockTicks(c, m, 7.5, 9.5, 0xff4a5160);
    c.stroke(line(m, clockPoint(m, 8.5, 110)), 1.6, 0xffd8483c);
    c.fill(circlePath(16, 18, 1.7), inkOutline);
}

void iconGlobe(Canvas &c)
{
    const QPainterPath sphere = circlePath(16, 16, 15);
    // The shade is centred up and to the left of the sphere's middle, which puts the light spot
    // there.
    c.fillOutlined(sphere, radialShade(11, 10, 22, 0xff94d2fa, 0xff1f64b8), blueOutline);
    QPainterPath grid;
    grid.addPath(line({1, 16}, {31, 16}));
    grid.addPath(line({16, 1}, {16, 31}));
    grid.addPath(line({1, 9.5}, {31, 9.5}));
    grid.addPath(line({1, 22.5}, {31, 22.5}));
    grid.addEllipse(QPointF(16, 16), 7, 14.5);
    // The grid lines are turned into an area so that they can be clipped. Radius 13.6 keeps them
    // inside the globe's outline, which takes up 14 to 15.
    c.fill(strokePath(grid, 1.2, Qt::FlatCap).intersected(circlePath(16, 16, 13.6)), 0xffd2ecfd);
}

void iconEnvelope(Canvas &c)
{
    const QPainterPath body = roundRectPath(2, 7, 28, 19, 1.5);
    c.fillOutlined(body, verticalShade(7, 0xfffffdf6, 26, 0xffe2ddce), inkOutline);
    c.stroke(line({3, 25}, {12.5, 16}), 1.2, 0xffaaa596);
    c.stroke(line({29, 25}, {19.5, 16}), 1.2, 0xffaaa596);
    QPainterPath flap(QPointF(3, 8));
    flap.lineTo(16, 18.5);
    flap.lineTo(29, 8);
    // The mitre join keeps the tip of the flap pointed; the default round join would blunt it.
    c.stroke(flap, 1.4, inkOutline, Qt::RoundCap, Qt::MiterJoin);
}

void iconFolder(Canvas &c)
{
    const QPainterPath back = polygonPath({{2, 5}, {11.5, 5}, {14, 8}, {30, 8}, {30, 27}, {2, 27}});
    c.fillOutlined(back, verticalShade(5, 0xfff0b850, 27, 0xffc98a1c), goldOutline);
    // The front covers everything from y = 12 down, so only the tab and a strip of the back stay
    // visible above it.
    const QPainterPath front = polygonPath({{2, 12}, {30, 12}, {30, 27}, {2, 27}});
    c.fillOutlined(front, verticalShade(12, goldTop, 27, goldBottom), goldOutline);
}

QPainterPath gearPath(QPointF centre, int teeth, double body, double tip, double toothWidth, double hole)
{
    QPainterPath gear = circlePath(centre.x(), centre.y(), body);
    for (int i = 0; i < teeth; ++i) {
        // The tooth is built pointing up from the origin and reaches 2 pixels into the body, so no
        // gap is left beside the curved rim. For body 10.5 and tip 15 it is 6.5 long, from -15 to
        // -8.5.
        const QPainterPath tooth = roundRectPath(-toothWidth / 2, -tip, toothWidth, tip - body + 2, 1);
        gear = gear.united(QTransform().translate(centre.x(), centre.y()).rotate(i * 360.0 / teeth).map(tooth));
    }
    // The hole is cut from the path and not erased later, so fillOutlined() also lays an outline
    // round it.
    return gear.subtracted(circlePath(centre.x(), centre.y(), hole));
}

void iconGear(Canvas &c)
{
    c.fillOutlined(gearPath({16, 16}, 8, 10.5, 15, 6, 4.5), verticalShade(1, metalTop, 31, metalBottom), metalOutline);
}

void iconMissingFile(Canvas &c)
{
    const QPainterPath sheet = polygonPath({{5, 1.5}, {19.5, 1.5}, {27, 9}, {27, 30.5}, {5, 30.5}});
    c.fillOutlined(sheet, verticalShade(2, paperTop, 30, paperBottom), inkOutline);
    c.fillOutlined(polygonPath({{18.5, 1.5}, {27, 10}, {18.5, 10}}), flat(0xffc8d0da), inkOutline);
    for (int i = 0; i < 3; ++i)
        c.fill(rectPath(9, 13 + i * 4, i == 2 ? 6 : 11, 2), 0xffaab4c2);
    // The badge goes over the finished sheet and hides its lower right corner.
    c.fillOutlined(circlePath(21.5, 23.5, 7.5), verticalShade(16, redTop, 31, redBottom), redOutline);
    c.stroke(line({18.8, 20.8}, {24.2, 26.2}), 2.6, 0xffffffff, Qt::RoundCap);
    c.stroke(line({24.2, 20.8}, {18.8, 26.2}), 2.6, 0xffffffff, Qt::RoundCap);
}

// The picture is square, and the coordinates used by draw must suit the given size, as nothing is
// rescaled. Whatever draw leaves empty comes out as chipKey.
QImage chip(const std::function<void(Canvas &)> &draw, int size = chipSize)
{
    Canvas c(size, size);
    draw(c);
    return c.keyed(chipKey);
}

// --- 16 x 16 menu images --------------------------------------------------------------

void menuLauncher(Canvas &c)
{
    const struct { double x, y; QRgb top, bottom, edge; } tiles[] = {
        {1, 1, blueTop, blueBottom, blueOutline},
        {9, 1, greenTop, greenBottom, greenOutline},
        {1, 9, goldTop, goldBottom, goldOutline},
        {9, 9, redTop, redBottom, redOutline},
    };
    // The shade starts at each tile's own top, so both rows run through the full range from light
    // to dark.
    for (const auto &t : tiles)
        c.fillOutlined(roundRectPath(t.x, t.y, 6, 6, 1.5), verticalShade(t.y, t.top, t.y + 6, t.bottom), t.edge);
}

void menuClipboard(Canvas &c)
{
    c.fillOutlined(roundRectPath(2, 2, 12, 14, 1.5), verticalShade(2, 0xffd49a5a, 16, 0xff9a6430), 0xff5a3816);
    c.fillOutlined(rectPath(4, 4.5, 8, 9.5), flat(paperTop), 0xff8a95a4);
    for (int i = 0; i < 3; ++i)
        c.fill(rectPath(6, 7 + i * 2, i == 2 ? 3 : 4, 1), 0xff9aa6b6);
    c.fillOutlined(roundRectPath(5, 0.5, 6, 3.5, 1), verticalShade(0, metalTop, 4, metalBottom), metalOutline);
}

void menuMove(Canvas &c)
{
    // The bars end at 3 and 13 while the arrowheads have their bases at 3.5 and 12.5; the half
    // pixel of overlap joins them without a seam.
    QPainterPath arrows = rectPath(7, 3, 2, 10).united(rectPath(3, 7, 10, 2));
    arrows = arrows.united(polygonPath({{8, 0}, {11.5, 3.5}, {4.5, 3.5}}));
    arrows = arrows.united(polygonPath({{8, 16}, {4.5, 12.5}, {11.5, 12.5}}));
    arrows = arrows.united(polygonPath({{0, 8}, {3.5, 4.5}, {3.5, 11.5}}));
    arrows = arrows.united(polygonPath({{16, 8}, {12.5, 4.5}, {12.5, 11.5}}));
    c.fill(arrows, verticalShade(0, 0xff58657a, 16, 0xff2c313b));
}

void menuMinimum(Canvas &c)
{
    c.fillOutlined(roundRectPath(2, 10, 12, 4, 1), verticalShade(10, blueTop, 14, blueBottom), blueOutline);
}

QPainterPath playTriangle()
{
    const QPainterPath tri = polygonPath({{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}});
    // As with the warning sign, the stroke rounds the corners; width 2 grows the triangle by 1 on
    // each side.
    return tri.united(strokePath(tri, 2));
}

void menuPlay(Canvas &c)
{
    c.fillOutlined(playTriangle(), verticalShade(1, greenTop, 15, greenBottom), greenOutline);
}

void menuPause(Canvas &c)
{
    for (double x : {3.0, 9.0})
        c.fillOutlined(roundRectPath(x, 2, 4, 12, 1), verticalShade(2, blueTop, 14, blueBottom), blueOutline);
}

void menuStop(Canvas &c)
{
    c.fillOutlined(roundRectPath(2.5, 2.5, 11, 11, 2), verticalShade(2, redTop, 14, redBottom), redOutline);
}

void menuPin(Canvas &c, bool active)
{
    QPainterPath pin = roundRectPath(4.5, 0.5, 7, 3.5, 1.2);
    pin = pin.united(polygonPath({{6, 3.5}, {10, 3.5}, {10.8, 8.5}, {5.2, 8.5}}));
    pin = pin.united(roundRectPath(2.5, 8, 11, 3, 1.2));
    // The needle is painted first and starts at 10.5, so the collar, which ends at 11, covers its
    // top.
    c.fill(rectPath(7, 10.5, 2, 5.5), active ? 0xff6c7584 : 0xff9aa2ae);
    if (active)
        c.fillOutlined(pin, verticalShade(0, redTop, 11, redBottom), redOutline);
    else
        c.fillOutlined(pin, flat(0xffeef0f3), 0xff7c8490);
}

void menuPadlock(Canvas &c, bool locked)
{
    // Open: the shackle is lifted and its right leg stands free of the body.
    const double lift = locked ? 0 : 2;
    QPainterPath shackle(QPointF(5, 8));
    shackle.lineTo(5, 5.5 - lift);
    // The half circle runs clockwise over the top from the left leg to the right one. Its box
    // moves up with lift, so it still meets the end of the left leg.
    shackle.arcTo(QRectF(5, 2.5 - lift, 6, 6), 180, -180);
    // Locked, both legs end at 8, hidden behind the body that starts at 7. Open, the right leg
    // stops at 4.5, which leaves 2.5 pixels of air.
    shackle.lineTo(11, locked ? 8 : 4.5);
    c.fillOutlined(strokePath(shackle, 3, Qt::FlatCap), verticalShade(0, metalTop, 8, metalBottom), metalOutline);
    c.fillOutlined(roundRectPath(2.5, 7, 11, 8.5, 1.5), verticalShade(7, goldTop, 15.5, goldBottom), goldOutline);
    c.fill(circlePath(8, 10.5, 1.3), goldOutline);
    c.fill(rectPath(7, 10.5, 2, 2.5), goldOutline);
}

void menuGear(Canvas &c)
{
    c.fillOutlined(gearPath({8, 8}, 8, 5.2, 7.8, 3.2, 2.2), verticalShade(0, metalTop, 16, metalBottom), metalOutline);
}

void menuExit(Canvas &c)
{
    // From 120 the arc goes counter-clockwise to 420, which is 60 degrees again. That leaves a gap
    // of 60 degrees centred on twelve o'clock for the bar.
    c.stroke(arc({8, 8.5}, 5.5, 120, 300), 2.2, redBottom, Qt::RoundCap);
    c.stroke(line({8, 1.5}, {8, 8}), 2.2, redBottom, Qt::RoundCap);
}

} // namespace

QImage drawChipMark()
{
    // The order here is the order in the strip, so inserting an icon shifts all the ones after it.
    const std::function<void(Canvas &)> icons[] = {
        iconClock, iconWarning, iconSound, iconQuestion, iconBell, iconError, iconCalendar,
        iconHourglass, iconStopwatch, iconGlobe, iconEnvelope, iconFolder, iconGear,
    };
    constexpr int count = int(std::size(icons));
    // 13 icons make a strip 416 pixels wide. It needs no fill, since the opaque chips cover it
    // completely.
    QImage strip(count * chipSize, chipSize, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int n = 0; n < count; ++n)
        p.drawImage(n * chipSize, 0, chip(icons[n]));
    return strip;
}

QImage drawChipTest(bool possible)
{
    const QImage on = chip(menuPlay, 16);
    // Greying uses the same key as chip(), so the background is recognised and stays cut out.
    return possible ? on : greyed(on, chipKey);
}

QImage drawChipBlank()
{
    QImage img(chipSize, chipSize, QImage::Format_RGB32);
    img.fill(chipKey);
    return img;
}

QImage drawChipMissingFile()
{
    return chip(iconMissingFile);
}

QImage drawChipWeb()
{
    return chip(iconGlobe);
}

QImage drawChipMail()
{
    return chip(iconEnvelope);
}

QImage drawMenuImage(int index)
{
    // The position in this table is the image index. An entry too many does not compile, but one
    // too few leaves an empty function that throws when called.
    const std::function<void(Canvas &)> images[menuImageCount] = {
        menuLauncher, menuClipboard, menuMove, menuMinimum,
        menuPlay, menuPlay, menuPause, menuPause, menuStop, menuStop,
        [](Canvas &c) { menuPin(c, true); }, [](Canvas &c) { menuPin(c, false); },
        [](Canvas &c) { menuPadlock(c, true); }, [](Canvas &c) { menuPadlock(c, false); },
        menuGear, menuExit,
    };
    // The check vanishes in builds without asserts, so callers must keep the index in range
    // themselves.
    Q_ASSERT(index >= 0 && index < menuImageCount);
    const QImage image = chip(images[index], 16);
    // 05, 07 and 09 are the disabled start, pause and stop.
    const bool disabled = index == 5 || index == 7 || index == 9;
    return disabled ? greyed(image, chipKey) : image;
}

} // namespace hv::skingen
