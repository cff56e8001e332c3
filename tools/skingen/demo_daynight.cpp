#include "demo.h"

#include "canvas.h"
#include "palette.h"
#include "pixelfont.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

// The small day-and-night clock: a landscape window over a black display panel, in a frame of pure
// greys. Its work file places the displays and buttons on this geometry.
constexpr int skinWidth = 192;
constexpr int skinHeight = 124;
constexpr QRectF sceneRect(5, 5, 182, 73);
constexpr QRectF panelRect(5, 83, 182, 36);
constexpr double sceneRadius = 8;
constexpr double panelRadius = 7;

// The time glyphs, and the small ones for the date and the countdown.
constexpr int bigDigitWidth = 20, bigNarrowWidth = 8, bigDigitHeight = 28;
constexpr int smallDigitWidth = 6, smallColonWidth = 4, smallHeight = 8;
constexpr int weekWidth = 18, symbolWidth = 14;

// The glyphs are lit on black, which every tint keeps black: the panel stays a panel and the
// glyphs keep their transparent colour. Their colours are saturated, so a character tint turns
// them; the frame is pure grey, so a background tint that keeps greys leaves it as it is.
constexpr QRgb digitTop = 0xffdcf6ff;
constexpr QRgb digitBottom = 0xff7fcbef;
constexpr QRgb dateLit = 0xffa9def6;
constexpr QRgb weekLit = 0xffffc46b;

enum class Clouds { None, High, Low };

// What changes between the four scenes; the land and the cottage keep their shapes.
struct SceneLook
{
    QRgb skyTop, skyMiddle, skyHorizon;
    QRgb glow;
    double glowRadius, glowStrength;
    QPointF light; // the sun or the moon
    double lightRadius;
    QRgb lightCore, lightRim;
    bool moon;
    QRgb farHill, nearHillTop, nearHillBottom;
    QRgb wall, roof, window, tree, trunk;
    Clouds clouds;
    QRgb cloudTop, cloudBottom;
    int stars; // how many of the fixed stars show, brightest first
};

constexpr double horizonY = 60;

QRgb skyAt(const SceneLook &look, double x, double y)
{
    const double t = (y - sceneRect.top()) / (horizonY - sceneRect.top());
    QRgb sky = t < 0.5 ? mix(look.skyTop, look.skyMiddle, t * 2) : mix(look.skyMiddle, look.skyHorizon, t * 2 - 1);
    const double d = std::hypot(x - look.light.x(), y - look.light.y()) / look.glowRadius;
    if (d < 1)
        sky = mix(sky, look.glow, look.glowStrength * (1 - d) * (1 - d));
    return sky;
}

QPainterPath sceneClip()
{
    return roundRectPath(sceneRect.x(), sceneRect.y(), sceneRect.width(), sceneRect.height(), sceneRadius);
}

// Stars of the night sky, brightest first; x, y and radius.
constexpr struct
{
    double x, y, r;
} stars[] = {
    {112, 14, 0.95}, {78, 30, 0.9},  {165, 24, 0.9},  {22, 44, 0.8},  {137, 11, 0.8},  {96, 42, 0.75},
    {60, 12, 0.75},  {178, 40, 0.7}, {150, 38, 0.7},  {125, 30, 0.65}, {14, 17, 0.65},  {88, 20, 0.6},
    {70, 46, 0.6},   {158, 13, 0.6}, {104, 27, 0.55}, {180, 12, 0.55}, {48, 40, 0.55},  {131, 45, 0.5},
};

void drawSky(Canvas &canvas, const SceneLook &look)
{
    canvas.fill(sceneClip(), [&look](double x, double y) { return skyAt(look, x, y); });
    for (int i = 0; i < look.stars && i < int(std::size(stars)); ++i) {
        const double fade = 1.0 - 0.5 * i / std::size(stars);
        canvas.fill(circlePath(stars[i].x, stars[i].y, stars[i].r),
                    mix(skyAt(look, stars[i].x, stars[i].y), 0xfff4f7ff, fade));
    }
}

void drawLight(Canvas &canvas, const SceneLook &look)
{
    const QPointF c = look.light;
    const double r = look.lightRadius;
    QPainterPath disc = circlePath(c.x(), c.y(), r);
    if (look.moon)
        disc = disc.subtracted(circlePath(c.x() + r * 0.55, c.y() - r * 0.3, r * 0.85));
    canvas.fill(disc.intersected(sceneClip()), radialShade(c.x() - r * 0.3, c.y() - r * 0.3, r * 1.3,
                                                            look.lightCore, look.lightRim));
}

// Puffs on a flat base, widest in the middle; `puff` scales their height, low for the long clouds
// of a low sun.
QPainterPath cloud(double x, double y, double width, double puff)
{
    QPainterPath path = roundRectPath(x, y - 3 * puff, width, 6 * puff, 3 * puff);
    const double puffs[][3] = {{0.25, -2.5, 4}, {0.5, -4.5, 5.5}, {0.75, -2, 4}};
    for (const auto &p : puffs) {
        const double r = p[2] * width / 24 * puff;
        path = path.united(circlePath(x + width * p[0], y + p[1] * puff, r));
    }
    return path;
}

void drawClouds(Canvas &canvas, const SceneLook &look)
{
    struct Cloud
    {
        double x, y, width, puff;
    };
    constexpr Cloud high[] = {{58, 26, 30, 1.0}, {104, 40, 24, 1.0}};
    constexpr Cloud low[] = {{112, 26, 40, 0.55}, {138, 36, 30, 0.5}, {52, 18, 28, 0.5}};
    const QPainterPath clip = sceneClip();
    const auto draw = [&](const Cloud &c) {
        canvas.fill(cloud(c.x, c.y, c.width, c.puff).intersected(clip),
                    verticalShade(c.y - 8 * c.puff, look.cloudTop, c.y + 3 * c.puff, look.cloudBottom));
    };
    if (look.clouds == Clouds::High)
        std::for_each(std::begin(high), std::end(high), draw);
    else if (look.clouds == Clouds::Low)
        std::for_each(std::begin(low), std::end(low), draw);
}

QPainterPath farHills()
{
    const double l = sceneRect.left(), r = sceneRect.right(), b = sceneRect.bottom();
    QPainterPath path(QPointF(l, 57));
    path.cubicTo(25, 50, 45, 43, 65, 46);
    path.cubicTo(85, 49, 95, 57, 112, 55);
    path.cubicTo(130, 53, 142, 45, 160, 47);
    path.cubicTo(172, 48, 180, 52, r, 54);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.closeSubpath();
    return path;
}

QPainterPath nearHills()
{
    const double l = sceneRect.left(), r = sceneRect.right(), b = sceneRect.bottom();
    QPainterPath path(QPointF(l, 70));
    path.cubicTo(30, 62, 58, 60, 84, 67);
    path.cubicTo(100, 71, 114, 65, 128, 64);
    path.lineTo(152, 64);
    path.cubicTo(166, 64, 178, 66, r, 69);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.closeSubpath();
    return path;
}

void drawLand(Canvas &canvas, const SceneLook &look)
{
    const QPainterPath clip = sceneClip();
    canvas.fill(farHills().intersected(clip), look.farHill);
    canvas.fill(nearHills().intersected(clip),
                verticalShade(60, look.nearHillTop, sceneRect.bottom(), look.nearHillBottom));

    // A tree and a cottage on the plateau of the near hills.
    canvas.fill(rectPath(121.3, 58, 1.6, 7), look.trunk);
    canvas.fill(circlePath(122, 55.5, 4.2).united(circlePath(120, 58, 2.8)).united(circlePath(124.2, 58, 2.8)),
                look.tree);
    canvas.fill(rectPath(135, 57, 12, 8), look.wall);
    canvas.fill(rectPath(143, 50, 2, 5), look.roof);
    canvas.fill(polygonPath({{133, 57.5}, {141, 50.5}, {149, 57.5}}), look.roof);
    canvas.fill(rectPath(137, 59, 3, 3), look.window);
    canvas.fill(rectPath(142, 59.5, 3, 5.5), look.roof);
}

// The frame in pure greys, the recess of the scene and the black display panel.
void drawFrame(Canvas &canvas)
{
    canvas.fill(roundRectPath(0, 0, skinWidth, skinHeight, 12), 0xff0e0e0e);
    canvas.fill(roundRectPath(1, 1, skinWidth - 2, skinHeight - 2, 11),
                verticalShade(0, 0xff8a8a8a, skinHeight, 0xff3a3a3a));
    canvas.fill(roundRectPath(2.5, 2.5, skinWidth - 5, skinHeight - 5, 9.5),
                verticalShade(0, 0xff5c5c5c, skinHeight, 0xff3e3e3e));
    for (const auto &[rect, radius] : {std::pair{sceneRect, sceneRadius}, std::pair{panelRect, panelRadius}}) {
        // A lip dark above and lit below, so the window and the panel sit in the frame.
        const QRectF lip = rect.adjusted(-1.5, -1.5, 1.5, 1.5);
        canvas.fill(roundRectPath(lip.x(), lip.y(), lip.width(), lip.height(), radius + 1.5),
                    verticalShade(lip.top(), 0xff1e1e1e, lip.bottom(), 0xff8c8c8c));
    }
    canvas.fill(roundRectPath(panelRect.x(), panelRect.y(), panelRect.width(), panelRect.height(), panelRadius),
                palette::glyphKey);
    // Between the time and the column of the weekday and the date.
    canvas.fill(rectPath(106, 89, 1, 24), 0xff2a2a2a);
}

QImage drawScene(const SceneLook &look)
{
    Canvas canvas(skinWidth, skinHeight);
    drawFrame(canvas);
    drawSky(canvas, look);
    drawLight(canvas, look);
    drawClouds(canvas, look);
    drawLand(canvas, look);
    return canvas.keyed(palette::chipKey);
}

QImage drawDawn()
{
    // A cool morning: lavender sky over a pale gold horizon, misty hills, the sun just up.
    return drawScene({.skyTop = 0xff4b5d9c, .skyMiddle = 0xffcf98b4, .skyHorizon = 0xfffbd59c,
                      .glow = 0xfffff0c4, .glowRadius = 60, .glowStrength = 0.65,
                      .light = {27, 50}, .lightRadius = 9, .lightCore = 0xfffffdf0, .lightRim = 0xffffbf5e,
                      .moon = false,
                      .farHill = 0xff9a8cb4, .nearHillTop = 0xff6e6a92, .nearHillBottom = 0xff4a4a6e,
                      .wall = 0xff5a5676, .roof = 0xff44405e, .window = 0xffffd27a, .tree = 0xff4a4868,
                      .trunk = 0xff3e3a52,
                      .clouds = Clouds::Low, .cloudTop = 0xfffff0e6, .cloudBottom = 0xffe6a8b8,
                      .stars = 3});
}

QImage drawDay()
{
    return drawScene({.skyTop = 0xff2f7ccd, .skyMiddle = 0xff6fb1e6, .skyHorizon = 0xffbfe6f8,
                      .glow = 0xfffff6d4, .glowRadius = 34, .glowStrength = 0.6,
                      .light = {152, 20}, .lightRadius = 7.5, .lightCore = 0xffffffff, .lightRim = 0xffffe27a,
                      .moon = false,
                      .farHill = 0xff8dbf94, .nearHillTop = 0xff5ca64e, .nearHillBottom = 0xff3a7e34,
                      .wall = 0xfff1e7d2, .roof = 0xffc4553c, .window = 0xff3e5a78, .tree = 0xff2f7a36,
                      .trunk = 0xff6b4a2e,
                      .clouds = Clouds::High, .cloudTop = 0xffffffff, .cloudBottom = 0xffd4e2ee,
                      .stars = 0});
}

QImage drawDusk()
{
    // A warm evening: a deep orange sun touching the hills under a rose and indigo sky.
    return drawScene({.skyTop = 0xff211d4c, .skyMiddle = 0xffae3f5c, .skyHorizon = 0xffff8a38,
                      .glow = 0xffffb24a, .glowRadius = 58, .glowStrength = 0.75,
                      .light = {100, 52}, .lightRadius = 10.5, .lightCore = 0xffffd27a, .lightRim = 0xffff6a26,
                      .moon = false,
                      .farHill = 0xff70304e, .nearHillTop = 0xff3e1e36, .nearHillBottom = 0xff220f1e,
                      .wall = 0xff2a1424, .roof = 0xff1e0e1a, .window = 0xffffc266, .tree = 0xff24101e,
                      .trunk = 0xff24101e,
                      .clouds = Clouds::Low, .cloudTop = 0xffffb06e, .cloudBottom = 0xff8e3458,
                      .stars = 0});
}

QImage drawNight()
{
    return drawScene({.skyTop = 0xff050a1e, .skyMiddle = 0xff0e1a3e, .skyHorizon = 0xff22365f,
                      .glow = 0xff3a4f86, .glowRadius = 26, .glowStrength = 0.45,
                      .light = {42, 22}, .lightRadius = 8, .lightCore = 0xfffffbe6, .lightRim = 0xffe0d9b8,
                      .moon = true,
                      .farHill = 0xff1c2849, .nearHillTop = 0xff121d38, .nearHillBottom = 0xff0a1124,
                      .wall = 0xff141d36, .roof = 0xff0c1428, .window = 0xffffd27a, .tree = 0xff0c1630,
                      .trunk = 0xff0c1630,
                      .clouds = Clouds::None, .cloudTop = 0, .cloudBottom = 0,
                      .stars = int(std::size(stars))});
}

// The time digits: rounded strokes, as one draws them with a pen, in a box of 13 by 22 pixels.
QPainterPath digitPath(int digit, double x, double y)
{
    constexpr double w = 13, h = 22, r = w / 2;
    const double cx = x + r;
    QPainterPath p;
    switch (digit) {
    case 0:
        p.addRoundedRect(QRectF(x, y, w, h), r, r);
        break;
    case 1:
        p.moveTo(x + w * 0.22, y + h * 0.2);
        p.lineTo(x + w * 0.6, y);
        p.lineTo(x + w * 0.6, y + h);
        break;
    case 2:
        p.arcMoveTo(QRectF(x, y, w, 2 * r), 160);
        p.arcTo(QRectF(x, y, w, 2 * r), 160, -212);
        p.lineTo(x, y + h);
        p.lineTo(x + w, y + h);
        break;
    case 3:
        p.arcMoveTo(QRectF(x + 0.5, y, w - 1, h * 0.48), 150);
        p.arcTo(QRectF(x + 0.5, y, w - 1, h * 0.48), 150, -240);
        p.arcTo(QRectF(x, y + h * 0.48, w, h * 0.52), 90, -240);
        break;
    case 4:
        p.moveTo(x + w * 0.74, y + h);
        p.lineTo(x + w * 0.74, y);
        p.lineTo(x, y + h * 0.68);
        p.lineTo(x + w, y + h * 0.68);
        break;
    case 5:
        p.moveTo(x + w * 0.92, y);
        p.lineTo(x + w * 0.12, y);
        p.lineTo(x + w * 0.04, y + h * 0.46);
        p.arcTo(QRectF(x, y + h * 0.36, w, h * 0.64), 140, -275);
        break;
    case 6:
    case 9: {
        p.moveTo(x + w * 0.84, y + h * 0.02);
        p.cubicTo(x + w * 0.3, y + h * 0.08, x, y + h * 0.38, x, y + h * 0.7);
        p.addEllipse(QRectF(x, y + h * 0.4, w, h * 0.6));
        if (digit == 9)
            p = QTransform().translate(cx, y + h / 2).rotate(180).translate(-cx, -(y + h / 2)).map(p);
        break;
    }
    case 7:
        p.moveTo(x, y);
        p.lineTo(x + w, y);
        p.cubicTo(x + w * 0.6, y + h * 0.4, x + w * 0.4, y + h * 0.7, x + w * 0.36, y + h);
        break;
    case 8:
        p.addEllipse(QRectF(x + 1, y, w - 2, h * 0.46));
        p.addEllipse(QRectF(x, y + h * 0.46, w, h * 0.54));
        break;
    }
    return p;
}

QImage drawBigDigits()
{
    constexpr int stripWidth = 10 * bigDigitWidth + 3 * bigNarrowWidth;
    Canvas canvas(stripWidth, bigDigitHeight);
    const Shader ink = verticalShade(3, digitTop, 25, digitBottom);
    constexpr double stroke = 3.2;
    for (int n = 0; n < 10; ++n)
        canvas.fill(strokePath(digitPath(n, n * bigDigitWidth + 3.5, 3), stroke), ink);
    const double slashX = 10 * bigDigitWidth;
    QPainterPath slash(QPointF(slashX + 6.5, 4));
    slash.lineTo(slashX + 1.5, 24);
    canvas.fill(strokePath(slash, 2.2), ink);
    // The colon; the cell after it, shown in the off half of a blinking second, stays black.
    const double colonX = slashX + bigNarrowWidth + bigNarrowWidth / 2.0;
    canvas.fill(circlePath(colonX, 9.5, 1.9).united(circlePath(colonX, 19.5, 1.9)), ink);
    return canvas.over(palette::glyphKey);
}

// The small digits, slash and colon, set pixel by pixel: at 7 pixels a drawn curve would blur.
constexpr const char *smallDigitRows[10][7] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};

QImage blackStrip(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(palette::glyphKey);
    return img;
}

QImage drawSmallDigits()
{
    QImage img = blackStrip(11 * smallDigitWidth + 2 * smallColonWidth, smallHeight);
    QPainter p(&img);
    for (int n = 0; n < 10; ++n)
        drawPixelRows(p, n * smallDigitWidth, 1, {std::begin(smallDigitRows[n]), std::end(smallDigitRows[n])}, dateLit);
    drawPixelRows(p, 10 * smallDigitWidth, 1, {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}, dateLit);
    const int colonX = 11 * smallDigitWidth;
    drawPixelRows(p, colonX + 1, 2, {"##", "##", "..", "..", "##", "##"}, dateLit);
    return img;
}

QImage drawWeekdays()
{
    QImage img = blackStrip(7 * weekWidth + 3 * symbolWidth, smallHeight);
    QPainter p(&img);
    const QStringList days{u"SUN"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s};
    for (int d = 0; d < 7; ++d)
        drawPixelText(p, d * weekWidth, 1, days[d], weekLit, PixelFont::Text5x7);
    // The 24-hour mark in the narrow face so it reads as a mark, not as a day of the month.
    const int marks = 7 * weekWidth;
    drawPixelText(p, marks, 1, u"24H", weekLit, PixelFont::Narrow4x7);
    for (int m = 1; m <= 2; ++m) {
        const QString text = m == 1 ? u"AM"_s : u"PM"_s;
        drawPixelText(p, marks + m * symbolWidth, 1, text, weekLit, PixelFont::Text5x7);
    }
    return img;
}

// The buttons sit on the black panel: a grey icon, lit on a plate under the cursor, pushed down
// when pressed.
enum class DaynightIcon { Minimum, LockOn, LockOff, Options, End };

QPainterPath iconPath(DaynightIcon icon, double x, double y)
{
    QPainterPath p;
    switch (icon) {
    case DaynightIcon::Minimum:
        p.moveTo(x + 4.5, y + 8);
        p.lineTo(x + 11.5, y + 8);
        return strokePath(p, 1.6);
    case DaynightIcon::End:
        p.moveTo(x + 5, y + 3.5);
        p.lineTo(x + 11, y + 9.5);
        p.moveTo(x + 11, y + 3.5);
        p.lineTo(x + 5, y + 9.5);
        return strokePath(p, 1.5);
    case DaynightIcon::Options:
        for (const double dx : {4.5, 8.0, 11.5})
            p = p.united(circlePath(x + dx, y + 6.5, 1.25));
        return p;
    case DaynightIcon::LockOn:
    case DaynightIcon::LockOff: {
        // The shackle closes into the body when locked and stands open above it when not.
        const bool open = icon == DaynightIcon::LockOff;
        QPainterPath shackle(QPointF(x + 6, y + 6.5));
        shackle.lineTo(x + 6, y + 4.5);
        shackle.arcTo(QRectF(x + 6, y + 2.5 - (open ? 1.5 : 0), 4, 4), 180, -180);
        shackle.lineTo(x + 10, open ? y + 4 : y + 6.5);
        return roundRectPath(x + 4.5, y + 6, 7, 4.5, 1).united(strokePath(shackle, 1.3, Qt::FlatCap));
    }
    }
    return p;
}

QImage drawDaynightButton(DaynightIcon icon)
{
    Canvas canvas(48, 12);
    constexpr QRgb idle = 0xff969696; // grey, as the frame: it keeps its colour where the frame does
    constexpr QRgb lit = 0xffe6f7ff;
    canvas.fill(iconPath(icon, 0, 0), idle);
    canvas.fill(roundRectPath(16.5, 0.5, 15, 11, 3), 0xff26303a);
    canvas.fill(iconPath(icon, 16, 0), lit);
    canvas.fill(roundRectPath(32.5, 0.5, 15, 11, 3), 0xff141a20);
    canvas.fill(iconPath(icon, 32, 0.75), digitBottom);
    return canvas.over(palette::glyphKey);
}

} // namespace

std::vector<Picture> daynightDemoPictures()
{
    return {
        {u"daynight-day"_s, drawDay()},
        {u"daynight-dawn"_s, drawDawn()},
        {u"daynight-dusk"_s, drawDusk()},
        {u"daynight-night"_s, drawNight()},
        {u"daynight-digits"_s, drawBigDigits()},
        {u"daynight-small"_s, drawSmallDigits()},
        {u"daynight-week"_s, drawWeekdays()},
        {u"daynight-minimum"_s, drawDaynightButton(DaynightIcon::Minimum)},
        {u"daynight-lock-on"_s, drawDaynightButton(DaynightIcon::LockOn)},
        {u"daynight-lock-off"_s, drawDaynightButton(DaynightIcon::LockOff)},
        {u"daynight-options"_s, drawDaynightButton(DaynightIcon::Options)},
        {u"daynight-end"_s, drawDaynightButton(DaynightIcon::End)},
    };
}

} // namespace hv::skingen
