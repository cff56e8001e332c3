#include "palette.h"
#include "pictures.h"
#include "pixelfont.h"
#include "segments.h"

#include <QPainter>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

// The outer box of a digit, inclusive, with segments `2 * half + 1` thick whose tips
// are cut at 45 degrees and pulled back `shrink` pixels, which leaves a clean diagonal
// gap where two segments meet. (bottom - top) must be even so the middle segment sits
// on a whole row.
struct SegmentBox
{
    int left, top, right, bottom;
    int half;
    int shrink;
};

void fillRow(QPainter &p, int x0, int x1, int y, QRgb colour)
{
    if (x1 >= x0)
        p.fillRect(x0, y, x1 - x0 + 1, 1, QColor::fromRgb(colour));
}

void fillColumn(QPainter &p, int x, int y0, int y1, QRgb colour)
{
    if (y1 >= y0)
        p.fillRect(x, y0, 1, y1 - y0 + 1, QColor::fromRgb(colour));
}

void horizontalSegment(QPainter &p, const SegmentBox &b, int yc, int x1, int x2, QRgb colour)
{
    for (int d = -b.half; d <= b.half; ++d)
        fillRow(p, x1 + std::abs(d) + b.shrink, x2 - std::abs(d) - b.shrink, yc + d, colour);
}

void verticalSegment(QPainter &p, const SegmentBox &b, int xc, int y1, int y2, QRgb colour)
{
    for (int d = -b.half; d <= b.half; ++d)
        fillColumn(p, xc + d, y1 + std::abs(d) + b.shrink, y2 - std::abs(d) - b.shrink, colour);
}

void drawDigit(QPainter &p, int ox, int oy, const SegmentBox &box, unsigned lit, QRgb on, QRgb off)
{
    const int xl = ox + box.left + box.half;
    const int xr = ox + box.right - box.half;
    const int ya = oy + box.top + box.half;
    const int yd = oy + box.bottom - box.half;
    const int yg = (ya + yd) / 2;
    const auto colour = [&](unsigned seg) { return (lit & seg) ? on : off; };
    horizontalSegment(p, box, ya, xl, xr, colour(segA));
    verticalSegment(p, box, xr, ya, yg, colour(segB));
    verticalSegment(p, box, xr, yg, yd, colour(segC));
    horizontalSegment(p, box, yd, xl, xr, colour(segD));
    verticalSegment(p, box, xl, yg, yd, colour(segE));
    verticalSegment(p, box, xl, ya, yg, colour(segF));
    horizontalSegment(p, box, yg, xl, xr, colour(segG));
}

// A square dot with its corners taken off, so it reads round.
void roundDot(QPainter &p, int x, int y, int size, QRgb colour)
{
    fillRow(p, x + 1, x + size - 2, y, colour);
    p.fillRect(x, y + 1, size, size - 2, QColor::fromRgb(colour));
    fillRow(p, x + 1, x + size - 2, y + size - 1, colour);
}

// A slash from the bottom left to the top right of the box, `thickness` pixels wide on
// every row, stepping evenly.
void slash(QPainter &p, int left, int top, int right, int bottom, int thickness, QRgb colour)
{
    const int run = right - left + 1 - thickness;
    const int rows = bottom - top;
    for (int y = top; y <= bottom; ++y) {
        const int x = left + ((bottom - y) * run * 2 + rows) / (2 * rows);
        fillRow(p, x, x + thickness - 1, y, colour);
    }
}

QImage blackStrip(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(palette::glyphKey);
    return img;
}

} // namespace

QImage drawCount1()
{
    constexpr int cell = 30, narrow = 12, height = 42;
    QImage img = blackStrip(10 * cell + 3 * narrow, height);
    QPainter p(&img);
    const SegmentBox box{4, 3, 25, 39, 2, 1};
    for (int n = 0; n < 10; ++n)
        drawDigit(p, n * cell, 0, box, digitSegments[n], palette::lcdLit, palette::lcdGhost);

    const int slashX = 10 * cell;
    slash(p, slashX + 2, box.top, slashX + 9, box.bottom, 4, palette::lcdLit);

    // Dots centred on the upper and lower halves of the digits. The "colon off" cell keeps
    // them unlit like the digits' segments, so the blink does not flash dark holes.
    const int colonX = slashX + narrow;
    const int colonOffX = colonX + narrow;
    for (const auto &[x, colour] : {std::pair{colonX, palette::lcdLit}, std::pair{colonOffX, palette::lcdGhost}}) {
        roundDot(p, x + 4, 12, 4, colour);
        roundDot(p, x + 4, 27, 4, colour);
    }
    return img;
}

QImage drawCount2()
{
    constexpr int cell = 8, height = 14;
    QImage img = blackStrip(13 * cell, height);
    QPainter p(&img);
    // One-pixel segments: unlit ones are left out, at this size they would only be noise.
    const SegmentBox box{1, 1, 6, 11, 0, 1};
    for (int n = 0; n < 10; ++n)
        drawDigit(p, n * cell, 0, box, digitSegments[n], palette::lcdLit, palette::glyphKey);

    slash(p, 10 * cell + 1, 1, 10 * cell + 6, 11, 1, palette::lcdLit);
    const int colonX = 11 * cell;
    p.fillRect(colonX + 3, 3, 2, 2, QColor::fromRgb(palette::lcdLit));
    p.fillRect(colonX + 3, 8, 2, 2, QColor::fromRgb(palette::lcdLit));
    // the "colon off" cell stays black
    return img;
}

QImage drawString1()
{
    constexpr int weekCell = 28, markCell = 16, height = 12;
    QImage img = blackStrip(7 * weekCell + 3 * markCell, height);
    QPainter p(&img);
    const int top = (height - pixelFontHeight(PixelFont::Text5x7)) / 2;

    const QString days[] = {u"SUN"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s};
    for (int d = 0; d < 7; ++d) {
        const int x = d * weekCell + (weekCell - textWidth(days[d], PixelFont::Text5x7)) / 2;
        drawPixelText(p, x, top, days[d], palette::lcdLit, PixelFont::Text5x7);
    }

    const int marks = 7 * weekCell;
    const QString h24 = u"24H"_s;
    drawPixelText(p, marks + (markCell - textWidth(h24, PixelFont::Narrow4x7)) / 2, top, h24,
                  palette::lcdLit, PixelFont::Narrow4x7);
    const QString am = u"AM"_s, pm = u"PM"_s;
    drawPixelText(p, marks + markCell + (markCell - textWidth(am, PixelFont::Text5x7)) / 2, top, am,
                  palette::lcdLit, PixelFont::Text5x7);
    drawPixelText(p, marks + 2 * markCell + (markCell - textWidth(pm, PixelFont::Text5x7)) / 2, top,
                  pm, palette::lcdLit, PixelFont::Text5x7);
    return img;
}

} // namespace hv::skingen
