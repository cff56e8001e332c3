/*
 * Maps positions between skin pixels and screen pixels at a percentage and draws the enlarged
 * picture. The mapping rests on two roundings: a skin edge goes out by ceiling, a screen pixel
 * comes back by floor, so rectangles that touch in the skin touch on the screen without gap or
 * overlap. enlarged() converts its picture to RGB32 and hands it to enlargeInto(), which clips the
 * area and then repeats or blends. Whoever calls enlargeInto() directly must bring RGB32 images.
 */
#include "skin/render/skinzoom.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace hv {

namespace {

// Plain division cuts toward zero and would put screen pixel -1 on skin pixel 0. Rounding down
// keeps it outside: at 200 %, -100 / 200 becomes -((100 + 199) / 200) = -1. b must be positive.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Saturates, since at 400 % an edge beyond a quarter of the int range no longer fits.
int toInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The top byte is masked out because it holds no colour; without a key no pixel matches.
bool isKey(QRgb pixel, std::optional<QRgb> key)
{
    return key && (pixel & 0xFFFFFF) == (*key & 0xFFFFFF);
}

// One channel of four pixels, weighted by (3 - rx, rx) across and (3 - ry, ry) down, in ninths.
int blend(int shift, QRgb c00, QRgb c10, QRgb c01, QRgb c11, int rx, int ry)
{
    const auto channel = [shift](QRgb c) { return int((c >> shift) & 0xFF); };
    const int top = channel(c00) * (3 - rx) + channel(c10) * rx;
    const int bottom = channel(c01) * (3 - rx) + channel(c11) * rx;
    // Both weight pairs sum to 3, so the total is in ninths and + 4 rounds to nearest: 0 beside
    // 255 with rx = 2, ry = 0 gives (510 * 3 + 4) / 9 = 170.
    return (top * (3 - ry) + bottom * ry + 4) / 9;
}

// Whole factors: every screen pixel repeats its skin pixel; rows that show the same skin row
// are copied from the row above.
void repeatInto(const QImage &skin, QRect area, QImage &screen, int factor)
{
    const size_t rowBytes = size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(screen.scanLine(y));
        // The area's first row is sampled even if the row above shows the same skin row, as that
        // one lies outside the area and may hold older pixels.
        if (y > area.top() && y / factor == (y - 1) / factor) {
            std::memcpy(out + area.left(), reinterpret_cast<const QRgb *>(screen.constScanLine(y - 1)) + area.left(),
                        rowBytes);
            continue;
        }
        const auto *in = reinterpret_cast<const QRgb *>(skin.constScanLine(y / factor));
        for (int x = area.left(); x <= area.right(); ++x)
            out[x] = in[x / factor];
    }
}

// 150 %: screen pixel s samples the skin at 2s/3, between skin pixel i = 2s/3 (cut) and the next
// by (2s mod 3) thirds; the last column and row blend with themselves.
void blendInto(const QImage &skin, QRect area, QImage &screen, std::optional<QRgb> key)
{
    const int lastX = skin.width() - 1;
    const int lastY = skin.height() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Screen rows 0, 1, 2 take skin rows 0, 0, 1 with 0, 2, 1 thirds of the next, so row 1 is
        // one third skin row 0 and two thirds skin row 1.
        const int sy = std::min(2 * y / 3, lastY);
        const int ry = 2 * y % 3;
        const auto *row0 = reinterpret_cast<const QRgb *>(skin.constScanLine(sy));
        const auto *row1 = reinterpret_cast<const QRgb *>(skin.constScanLine(std::min(sy + 1, lastY)));
        auto *out = reinterpret_cast<QRgb *>(screen.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int sx = std::min(2 * x / 3, lastX);
            const int rx = 2 * x % 3;
            const int nx = std::min(sx + 1, lastX);
            const QRgb c00 = row0[sx];
            // Key pixels are copied exactly; blending would tint the area to be cut away.
            if (isKey(c00, key)) {
                out[x] = c00;
                continue;
            }
            // A neighbour outside the shape gives way to the pixel itself.
            const auto inside = [&](QRgb c) { return isKey(c, key) ? c00 : c; };
            const QRgb c10 = inside(row0[nx]);
            const QRgb c01 = inside(row1[sx]);
            const QRgb c11 = inside(row1[nx]);
            out[x] = qRgb(blend(16, c00, c10, c01, c11, rx, ry), blend(8, c00, c10, c01, c11, rx, ry),
                          blend(0, c00, c10, c01, c11, rx, ry));
        }
    }
}

} // namespace

// The fallback also keeps m_percent above zero, as skinPixel() divides by it.
SkinZoom::SkinZoom(int percent)
    : m_percent(std::find(percents.begin(), percents.end(), percent) != percents.end() ? percent : 100)
{
}

int SkinZoom::screenEdge(int edge) const
{
    // Negating before and after turns the floor into a ceiling: edge 1 at 150 % is -floorDiv(-150,
    // 100) = 2.
    return toInt(-floorDiv(-qint64(edge) * m_percent, 100));
}

int SkinZoom::skinPixel(int screen) const
{
    return toInt(floorDiv(qint64(screen) * 100, m_percent));
}

QSize SkinZoom::toScreen(QSize skin) const
{
    return {screenEdge(skin.width()), screenEdge(skin.height())};
}

QRect SkinZoom::toScreen(QRect skin) const
{
    if (skin.isEmpty())
        return {};
    // right() and bottom() are inclusive, so the far side is the next skin pixel's first screen
    // pixel less one: at 150 % column 0 covers 0 to 1 and column 1 covers 2 alone.
    return QRect(QPoint(screenEdge(skin.left()), screenEdge(skin.top())),
                 QPoint(screenEdge(skin.right() + 1) - 1, screenEdge(skin.bottom() + 1) - 1));
}

QRegion SkinZoom::toScreen(const QRegion &skin) const
{
    if (isIdentity())
        return skin;
    // The mapping keeps order and never makes a rectangle empty, so the y-x bands stay bands.
    std::vector<QRect> rects;
    rects.reserve(size_t(skin.rectCount()));
    for (const QRect &rect : skin)
        rects.push_back(toScreen(rect));
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QPoint SkinZoom::toSkin(QPoint screen) const
{
    return {skinPixel(screen.x()), skinPixel(screen.y())};
}

QRect SkinZoom::screenReach(QRect skin, QSize skinSize) const
{
    // Only left and top grow, because blending looks right and down.
    if (isSmooth())
        skin = skin.adjusted(-1, -1, 0, 0) & QRect(QPoint(0, 0), skinSize);
    return toScreen(skin);
}

void SkinZoom::enlargeInto(const QImage &skin, QRect area, QImage &screen, std::optional<QRgb> key) const
{
    Q_ASSERT(skin.format() == QImage::Format_RGB32 && screen.format() == QImage::Format_RGB32);
    // Besides guarding the writes, this clip keeps x / factor and y / factor inside the skin.
    area &= screen.rect() & QRect(QPoint(0, 0), toScreen(skin.size()));
    if (area.isEmpty() || skin.isNull())
        return;
    if (isSmooth())
        blendInto(skin, area, screen, key);
    else
        repeatInto(skin, area, screen, m_percent / 100);
}

QImage SkinZoom::enlarged(const QImage &skin, std::optional<QRgb> key) const
{
    const QImage source = skin.convertToFormat(QImage::Format_RGB32);
    QImage screen(toScreen(source.size()), QImage::Format_RGB32);
    enlargeInto(source, screen.rect(), screen, key);
    return screen;
}

} // namespace hv
