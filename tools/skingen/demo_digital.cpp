#include "demo.h"

#include "canvas.h"
#include "palette.h"
#include "pixelfont.h"
#include "segments.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

// The wide amber clock. Its work file places the displays on the glass and the buttons on the
// strip below it to match these numbers.
constexpr int faceWidth = 492;
constexpr int faceHeight = 150;
constexpr QRectF glass(14, 14, 464, 94);
constexpr int buttonRowY = 116;
constexpr int keyWidth = 30;
constexpr int keyHeight = 22;
constexpr double dividerX = 317.5; // between the seconds and the date

// A vacuum-fluorescent look: warm amber on smoked glass. Glyph cells are drawn opaque over the
// glass colour, so the glass behind every display must be exactly this flat colour.
constexpr QRgb glassColour = 0xff0f0d0b;
constexpr QRgb litTop = 0xffffcf6a;
constexpr QRgb litBottom = 0xffff9b24;
constexpr QRgb ghost = 0xff23190d;       // unlit segments: the glass with a trace of amber
constexpr QRgb divider = 0xff35240f;
constexpr QRgb bodyTop = 0xff4b5058;
constexpr QRgb bodyBottom = 0xff272a2f;
constexpr double slant = 0.08; // segment digits lean right by this much per pixel of height

Shader lit(double top, double bottom)
{
    return verticalShade(top, litTop, bottom, litBottom);
}

// The body's shade at window row y, for pictures whose top lies at originY in the window.
Shader bodyShade(double originY)
{
    return verticalShade(-originY, bodyTop, faceHeight - originY, bodyBottom);
}

// --- segment digits --------------------------------------------------------------------------

// A digit set: cells of `width` by `height`; the digit box inset by `marginX` and `marginY`,
// segments `thickness` thick with `gap` between neighbours.
struct SegmentFont
{
    int width;
    int height;
    int slashWidth;
    int colonWidth;
    double marginX;
    double marginY;
    double thickness;
    double gap;
};

constexpr SegmentFont largeFont{48, 72, 24, 20, 6.5, 4.0, 8.0, 1.3};
constexpr SegmentFont mediumFont{28, 40, 28, 12, 4.0, 2.0, 4.6, 0.9};
constexpr SegmentFont smallFont{14, 22, 16, 8, 2.0, 1.0, 2.4, 0.55};

// The lean of the digits about the cell's middle row.
QTransform leaning(const SegmentFont &font)
{
    return QTransform(1, 0, -slant, 1, slant * font.height / 2.0, 0);
}

// One segment on its centre line from a to b, with pointed ends.
QPainterPath segment(QPointF a, QPointF b, double thickness)
{
    const double h = thickness / 2;
    if (a.y() == b.y())
        return polygonPath({a, {a.x() + h, a.y() - h}, {b.x() - h, b.y() - h}, b, {b.x() - h, b.y() + h},
                            {a.x() + h, a.y() + h}});
    return polygonPath({a, {a.x() + h, a.y() + h}, {b.x() + h, b.y() - h}, b, {b.x() - h, b.y() - h},
                        {a.x() - h, a.y() + h}});
}

// The seven segments of a digit box, a to g, upright.
std::array<QPainterPath, 7> segments(const SegmentFont &font, double cellX)
{
    const double h = font.thickness / 2;
    const double g = font.gap;
    const double xl = cellX + font.marginX + h;
    const double xr = cellX + font.width - font.marginX - h;
    const double ya = font.marginY + h;
    const double yd = font.height - font.marginY - h;
    const double yg = (ya + yd) / 2;
    const double t = font.thickness;
    return {
        segment({xl + g, ya}, {xr - g, ya}, t), segment({xr, ya + g}, {xr, yg - g}, t),
        segment({xr, yg + g}, {xr, yd - g}, t), segment({xl + g, yd}, {xr - g, yd}, t),
        segment({xl, yg + g}, {xl, yd - g}, t), segment({xl, ya + g}, {xl, yg - g}, t),
        segment({xl + g, yg}, {xr - g, yg}, t),
    };
}

void drawDigit(Canvas &canvas, const SegmentFont &font, int digit)
{
    const QTransform lean = leaning(font);
    const auto paths = segments(font, digit * font.width);
    const Shader on = lit(font.marginY, font.height - font.marginY);
    for (size_t s = 0; s < paths.size(); ++s) {
        const QPainterPath path = lean.map(paths[s]);
        if (digitSegments[digit] & (1u << s))
            canvas.fill(path, on);
        else
            canvas.fill(path, ghost);
    }
}

// The colon's two dots, lit or as unlit ghosts for the blinking half of each second.
void drawColon(Canvas &canvas, const SegmentFont &font, double cellX, bool on)
{
    const QTransform lean = leaning(font);
    const double size = font.thickness * 1.3;
    const double cx = cellX + font.colonWidth / 2.0;
    const double middle = font.height / 2.0;
    for (const double dy : {-font.height * 0.2, font.height * 0.2}) {
        const QPainterPath dot =
            lean.map(roundRectPath(cx - size / 2, middle + dy - size / 2, size, size, size * 0.25));
        if (on)
            canvas.fill(dot, lit(font.marginY, font.height - font.marginY));
        else
            canvas.fill(dot, ghost);
    }
}

void drawSlash(Canvas &canvas, const SegmentFont &font, double cellX)
{
    // Steep like the digits' lean, and kept off the neighbouring cells.
    const double width = font.thickness * 0.85;
    const double reach = std::min((font.height - 2 * font.marginY) * 0.16, (font.slashWidth - width) / 2 - 1);
    const double cx = cellX + font.slashWidth / 2.0;
    QPainterPath line(QPointF(cx - reach, font.height - font.marginY - 1));
    line.lineTo(cx + reach, font.marginY + 1);
    canvas.fill(strokePath(line, width, Qt::FlatCap), lit(font.marginY, font.height - font.marginY));
}

// An hourglass in the slash's place: the countdown's format starts with it, so the running
// countdown is told apart from the year it replaces.
void drawHourglass(Canvas &canvas, const SegmentFont &font, double cellX)
{
    const double cx = cellX + font.slashWidth / 2.0;
    const double top = 2.5;
    const double bottom = font.height - 2.5;
    const double middle = font.height / 2.0;
    const double half = 5.0;
    const Shader on = lit(top, bottom);
    canvas.fill(roundRectPath(cx - half - 1.5, top - 1, 2 * half + 3, 2, 0.8), on);
    canvas.fill(roundRectPath(cx - half - 1.5, bottom - 1, 2 * half + 3, 2, 0.8), on);
    QPainterPath glassLine(QPointF(cx - half, top));
    glassLine.lineTo(cx + half, top);
    glassLine.lineTo(cx - half, bottom);
    glassLine.lineTo(cx + half, bottom);
    glassLine.closeSubpath();
    canvas.fill(strokePath(glassLine, 1.3, Qt::FlatCap, Qt::MiterJoin), on);
    // The sand: what is left above, the heap below.
    canvas.fill(polygonPath({{cx - 2.6, middle - 3.2}, {cx + 2.6, middle - 3.2}, {cx, middle}}), on);
    canvas.fill(polygonPath({{cx, bottom - 4.5}, {cx + 3.6, bottom - 0.5}, {cx - 3.6, bottom - 0.5}}), on);
}

// 0-9, the slash (or the hourglass), the colon and the unlit colon, on the flat glass colour.
QImage drawSegmentSet(const SegmentFont &font, bool hourglass)
{
    const int slashX = 10 * font.width;
    const int colonX = slashX + font.slashWidth;
    Canvas canvas(colonX + 2 * font.colonWidth, font.height);
    for (int digit = 0; digit < 10; ++digit)
        drawDigit(canvas, font, digit);
    if (hourglass)
        drawHourglass(canvas, font, slashX);
    else
        drawSlash(canvas, font, slashX);
    drawColon(canvas, font, colonX, true);
    drawColon(canvas, font, colonX + font.colonWidth, false);
    return canvas.over(glassColour);
}

// --- dot-matrix words ------------------------------------------------------------------------

// Weekdays and the 24-hour, AM and PM marks as three characters of a 5x7 dot matrix each, every
// dot of the three blocks there, the unlit ones as ghosts.
constexpr int wordWidth = 56;
constexpr int wordHeight = 22;
constexpr double dotPitch = 3.0;
constexpr double dotSize = 2.0; // ghosts on whole pixels: a crisp grid with one-pixel gaps
constexpr double litGrowth = 0.5; // lit dots a little larger, so the words read as strokes
constexpr int blockDots = 5;

// The dots of one character of the pixel font, centred in a five-dot block.
std::vector<QPoint> inkDots(QChar ch)
{
    const int width = textWidth(QStringView(&ch, 1), PixelFont::Text5x7);
    QImage glyph(blockDots, pixelFontHeight(PixelFont::Text5x7), QImage::Format_RGB32);
    glyph.fill(Qt::black);
    {
        QPainter p(&glyph);
        drawPixelText(p, (blockDots - width) / 2, 0, QStringView(&ch, 1), 0xffffffff, PixelFont::Text5x7);
    }
    std::vector<QPoint> dots;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) != qRgb(0, 0, 0))
                dots.emplace_back(x, y);
    return dots;
}

void drawWord(Canvas &canvas, double cellX, QStringView word)
{
    const int rows = pixelFontHeight(PixelFont::Text5x7);
    const double span = (3 * blockDots + 2 - 1) * dotPitch + dotSize;
    const double left = cellX + (wordWidth - span) / 2;
    const double top = (wordHeight - ((rows - 1) * dotPitch + dotSize)) / 2;
    const auto dotAt = [&](int block, QPoint dot, double grow) {
        const double x = left + (block * (blockDots + 1) + dot.x()) * dotPitch - grow / 2;
        return roundRectPath(x, top + dot.y() * dotPitch - grow / 2, dotSize + grow, dotSize + grow, 0.5);
    };
    for (int block = 0; block < 3; ++block) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < blockDots; ++x)
                canvas.fill(dotAt(block, {x, y}, 0), ghost);
        if (block >= word.size() || word[block] == u' ')
            continue;
        for (const QPoint &dot : inkDots(word[block]))
            canvas.fill(dotAt(block, dot, litGrowth), lit(top, top + rows * dotPitch));
    }
}

QImage drawWords()
{
    const QStringView words[] = {u"SUN", u"MON", u"TUE", u"WED", u"THU", u"FRI", u"SAT", u"24H", u"AM", u"PM"};
    Canvas canvas(wordWidth * int(std::size(words)), wordHeight);
    for (size_t i = 0; i < std::size(words); ++i)
        drawWord(canvas, double(i) * wordWidth, words[i]);
    return canvas.over(glassColour);
}

// --- the face --------------------------------------------------------------------------------

// Plots each lit pixel of a pixel-font text as a square of the canvas, so labels stay crisp.
void pixelLabel(Canvas &canvas, int x, int y, QStringView text, QRgb colour)
{
    const int width = textWidth(text, PixelFont::Label3x5);
    QImage image(width, pixelFontHeight(PixelFont::Label3x5), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        drawPixelText(p, 0, 0, text, 0xffffffff, PixelFont::Label3x5);
    }
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            if (image.pixel(col, row) != qRgb(0, 0, 0))
                canvas.fill(rectPath(x + col, y + row, 1, 1), colour);
}

QImage drawFace()
{
    Canvas face(faceWidth, faceHeight);
    // The case: a dark rim, a bevel lit from above, the brushed body.
    face.fill(roundRectPath(0, 0, faceWidth, faceHeight, 11), palette::frameEdge);
    face.fill(roundRectPath(1.5, 1.5, faceWidth - 3, faceHeight - 3, 9.5),
              verticalShade(0, palette::frameLight, faceHeight, palette::frameShade));
    face.fill(roundRectPath(3, 3, faceWidth - 6, faceHeight - 6, 8), bodyShade(0));

    // The glass sits in a recess shaded the other way round.
    const QRectF recess = glass.adjusted(-2.5, -2.5, 2.5, 2.5);
    face.fill(roundRectPath(recess.x(), recess.y(), recess.width(), recess.height(), 5),
              verticalShade(recess.top(), palette::recessShade, recess.bottom(), palette::recessLight));
    face.fill(roundRectPath(glass.x(), glass.y(), glass.width(), glass.height(), 3.5), glassColour);
    // A shadow along the glass's top edge, above where any glyph is drawn.
    face.fill(roundRectPath(glass.x(), glass.y(), glass.width(), 6, 3.5),
              verticalShade(glass.top(), 0xff050404, glass.top() + 6, glassColour));
    face.fill(rectPath(dividerX - 0.5, glass.top() + 15, 1, glass.height() - 30), divider);

    // Engraved between the timer keys and the program keys.
    const QStringView name = u"HORVANE";
    const int labelX = 266 - textWidth(name, PixelFont::Label3x5) / 2;
    const int labelY = buttonRowY + 8;
    pixelLabel(face, labelX, labelY + 1, name, 0xff6b727c);
    pixelLabel(face, labelX, labelY, name, 0xff17191c);
    return face.keyed(palette::chipKey);
}

// --- buttons ---------------------------------------------------------------------------------

enum class KeyIcon { Move, Launcher, Minimum, Start, Pause, Stop, Top, LockOn, LockOff, Options, End };

// The icon as paths around (0, 0), about 13 pixels across; each path is filled in one colour.
std::vector<QPainterPath> iconPaths(KeyIcon icon)
{
    const auto line = [](QPointF a, QPointF b, double width) {
        QPainterPath p(a);
        p.lineTo(b);
        return strokePath(p, width, Qt::RoundCap);
    };
    switch (icon) {
    case KeyIcon::Move:
        return {line({-4.2, 0}, {4.2, 0}, 1.6), line({0, -4.2}, {0, 4.2}, 1.6),
                polygonPath({{0, -6.8}, {2.8, -3.6}, {-2.8, -3.6}}), polygonPath({{0, 6.8}, {2.8, 3.6}, {-2.8, 3.6}}),
                polygonPath({{-6.8, 0}, {-3.6, 2.8}, {-3.6, -2.8}}), polygonPath({{6.8, 0}, {3.6, 2.8}, {3.6, -2.8}})};
    case KeyIcon::Launcher:
        return {roundRectPath(-5.5, -5.5, 4.8, 4.8, 1.1), roundRectPath(0.7, -5.5, 4.8, 4.8, 1.1),
                roundRectPath(-5.5, 0.7, 4.8, 4.8, 1.1), roundRectPath(0.7, 0.7, 4.8, 4.8, 1.1)};
    case KeyIcon::Minimum:
        return {roundRectPath(-5.5, 3, 11, 2.4, 0.8)};
    case KeyIcon::Start:
        return {polygonPath({{-3.8, -5.6}, {5.4, 0}, {-3.8, 5.6}})};
    case KeyIcon::Pause:
        return {roundRectPath(-4.6, -5.5, 3.4, 11, 0.8), roundRectPath(1.2, -5.5, 3.4, 11, 0.8)};
    case KeyIcon::Stop:
        return {roundRectPath(-4.8, -4.8, 9.6, 9.6, 1.2)};
    case KeyIcon::Top:
        return {roundRectPath(-5.5, -6, 11, 2.2, 0.8), polygonPath({{0, -2.6}, {5, 2}, {-5, 2}}),
                rectPath(-1.2, 1.5, 2.4, 4.5)};
    case KeyIcon::LockOn:
    case KeyIcon::LockOff: {
        // Closed: the shackle in both sides of the body; open: lifted, its left leg free.
        const bool open = icon == KeyIcon::LockOff;
        const double lift = open ? 2.5 : 0;
        QPainterPath shackle(QPointF(-3, open ? -3.2 : -0.5));
        shackle.lineTo(-3, -3.5 - lift);
        shackle.arcTo(QRectF(-3, -6.5 - lift, 6, 6), 180, -180);
        shackle.lineTo(3, -0.5);
        QPainterPath body = roundRectPath(-5, -0.8, 10, 7, 1.2);
        body.addEllipse(QPointF(0, 2.2), 1.1, 1.1); // the keyhole, left open by the odd-even fill
        return {strokePath(shackle, 1.7, Qt::FlatCap), body};
    }
    case KeyIcon::Options: {
        QPolygonF gear;
        for (int tooth = 0; tooth < 8; ++tooth) {
            const double a = tooth * M_PI / 4;
            // Each tooth: up its leading flank, across the top, down the trailing flank.
            constexpr std::pair<double, double> profile[] = {{-0.42, 4.4}, {-0.2, 6.3}, {0.2, 6.3}, {0.42, 4.4}};
            for (const auto &[da, r] : profile)
                gear << QPointF(r * std::sin(a + da), -r * std::cos(a + da));
        }
        QPainterPath path;
        path.addPolygon(gear);
        path.closeSubpath();
        path.addEllipse(QPointF(0, 0), 2.0, 2.0); // the hub, left open by the odd-even fill
        return {path};
    }
    case KeyIcon::End:
        return {line({-4.3, -4.3}, {4.3, 4.3}, 2.1), line({-4.3, 4.3}, {4.3, -4.3}, 2.1)};
    }
    return {};
}

// One key picture: normal, hover and pressed frames side by side. A lit icon (a switched-on
// state) glows amber in every frame; an unlit one turns amber only under the cursor.
QImage drawKey(KeyIcon icon, bool on)
{
    Canvas canvas(3 * keyWidth, keyHeight);
    // Buttons are drawn opaque: the corners around each key repeat the body behind them.
    canvas.fill(rectPath(0, 0, 3 * keyWidth, keyHeight), bodyShade(buttonRowY));
    const std::vector<QPainterPath> paths = iconPaths(icon);
    for (int frame = 0; frame < 3; ++frame) {
        const double x = frame * keyWidth;
        const bool pressed = frame == 2;
        const bool hover = frame == 1;
        canvas.fill(roundRectPath(x + 0.5, 0.5, keyWidth - 1, keyHeight - 1, 4.5), palette::frameEdge);
        const QRgb faceTop = pressed ? 0xff202327 : hover ? 0xff5d646e : 0xff4a5059;
        const QRgb faceBottom = pressed ? 0xff30343a : hover ? 0xff3b4047 : 0xff2f3338;
        const QRgb rim = pressed ? 0xff1a1c1f : hover ? 0xff7b838e : 0xff646b75;
        canvas.fill(roundRectPath(x + 1.5, 1.5, keyWidth - 3, keyHeight - 3, 3.5), rim);
        const Shader faceShade = verticalShade(2, faceTop, keyHeight - 2, faceBottom);
        canvas.fill(roundRectPath(x + 2, 2.5, keyWidth - 4, keyHeight - 4.5, 3), faceShade);

        const QRgb ink = on || pressed ? (hover ? litTop : litBottom) : hover ? 0xffffc15a : 0xffc9ced6;
        const QTransform at = QTransform::fromTranslate(x + keyWidth / 2.0, keyHeight / 2.0 + (pressed ? 1 : 0));
        for (const QPainterPath &path : paths) {
            // A shadow under the icon, one pixel down, presses it into the key.
            canvas.fill(at.map(path).translated(0, 1), pressed ? faceTop : 0xff1b1d21);
            canvas.fill(at.map(path), ink);
        }
    }
    return canvas.over(bodyBottom);
}

} // namespace

std::vector<Picture> digitalDemoPictures()
{
    return {
        {u"digital-face"_s, drawFace()},
        {u"digital-large"_s, drawSegmentSet(largeFont, false)},
        {u"digital-medium"_s, drawSegmentSet(mediumFont, false)},
        {u"digital-small"_s, drawSegmentSet(smallFont, true)},
        {u"digital-words"_s, drawWords()},
        {u"digital-move"_s, drawKey(KeyIcon::Move, false)},
        {u"digital-launcher"_s, drawKey(KeyIcon::Launcher, false)},
        {u"digital-minimum"_s, drawKey(KeyIcon::Minimum, false)},
        {u"digital-start"_s, drawKey(KeyIcon::Start, false)},
        {u"digital-pause"_s, drawKey(KeyIcon::Pause, true)},
        {u"digital-stop-on"_s, drawKey(KeyIcon::Stop, true)},
        {u"digital-stop-off"_s, drawKey(KeyIcon::Stop, false)},
        {u"digital-top-on"_s, drawKey(KeyIcon::Top, true)},
        {u"digital-top-off"_s, drawKey(KeyIcon::Top, false)},
        {u"digital-lock-on"_s, drawKey(KeyIcon::LockOn, true)},
        {u"digital-lock-off"_s, drawKey(KeyIcon::LockOff, false)},
        {u"digital-options"_s, drawKey(KeyIcon::Options, false)},
        {u"digital-end"_s, drawKey(KeyIcon::End, false)},
    };
}

} // namespace hv::skingen
