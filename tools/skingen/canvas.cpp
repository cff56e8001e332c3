/*
 * Draws shapes on a grid several times finer than the picture and reduces that grid to an output
 * image. Painting calls turn a path into an on/off mask, then write opaque colours where the mask
 * is set, so later calls replace earlier ones and nothing is blended; erase() clears the same way.
 * keyed() and over() only read the grid, so they can be called at any point of a drawing. The free
 * functions build paths and shaders in output pixels, and greyed() recolours a finished keyed
 * picture.
 */
#include "canvas.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace hv::skingen {

// Each channel is interpolated and rounded by itself: halfway from 0 to 255 is 127.5, which
// becomes 128. The result is opaque whatever the alpha of a and b.
QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// y0 and y1 must differ, as their distance is the divisor. With y0 = 1 and y1 = 31, a sample at y
// = 16 gets t = 0.5.
Shader verticalShade(double y0, QRgb top, double y1, QRgb bottom)
{
    return [=](double, double y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Shader radialShade(double cx, double cy, double radius, QRgb inner, QRgb outer)
{
    return [=](double x, double y) {
        return mix(inner, outer, std::hypot(x - cx, y - cy) / radius);
    };
}

Shader flat(QRgb colour)
{
    return [colour](double, double) { return colour; };
}

Canvas::Canvas(int width, int height, int scale)
    : m_width(width)
    , m_height(height)
    , m_scale(scale)
    , m_hi(width * scale, height * scale, QImage::Format_ARGB32)
{
    // A new QImage holds undefined pixels, so the grid must be cleared before keyed() or over()
    // can tell drawn cells from empty ones.
    m_hi.fill(0);
}

// With antialiasing off a cell is either untouched or fully white, so its alpha is 0 or 255. The
// painter is scaled, so paths stay in output pixels.
QImage Canvas::mask(const QPainterPath &path) const
{
    QImage m(m_hi.size(), QImage::Format_ARGB32);
    m.fill(0);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(m_scale, m_scale);
    p.fillPath(path, QColor(255, 255, 255));
    return m;
}

void Canvas::paintMask(const QImage &mask, const Shader &shader)
{
    for (int y = 0; y < m_hi.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(m_hi.scanLine(y));
        for (int x = 0; x < m_hi.width(); ++x) {
            if (qAlpha(in[x]) == 0)
                continue;
            // The shader is sampled at the centre of the cell, in output pixels: x = 5 at scale 4
            // asks for 5.5 / 4 = 1.375. Its alpha is dropped on the next line to keep the grid at
            // 0 or 255.
            const QRgb c = shader((x + 0.5) / m_scale, (y + 0.5) / m_scale);
            out[x] = qRgba(qRed(c), qGreen(c), qBlue(c), 255);
        }
    }
}

void Canvas::fill(const QPainterPath &path, QRgb colour)
{
    fill(path, flat(colour));
}

void Canvas::fill(const QPainterPath &path, const Shader &shader)
{
    paintMask(mask(path), shader);
}

void Canvas::fillOutlined(const QPainterPath &path, const Shader &shader, QRgb outline,
                          double outlineWidth)
{
    paintOutlined(path, &shader, outline, outlineWidth);
}

void Canvas::outline(const QPainterPath &path, QRgb colour, double width)
{
    paintOutlined(path, nullptr, colour, width);
}

// Shared by fillOutlined() and outline(). A null shader means the interior is left as it was and
// only the edge band is painted.
void Canvas::paintOutlined(const QPainterPath &path, const Shader *shader, QRgb outline,
                           double outlineWidth)
{
    const QImage m = mask(path);
    const int w = m.width();
    const int h = m.height();
    // The shape is copied from the mask and not read from m_hi, so neither earlier drawing nor the
    // pixels written below affect the erosion.
    std::vector<unsigned char> in(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m.constScanLine(y));
        for (int x = 0; x < w; ++x)
            in[size_t(y) * size_t(w) + size_t(x)] = qAlpha(line[x]) != 0;
    }

    // Erode the shape by a disc: what survives is the fill, the rest of it the outline.
    const int r = int(std::lround(outlineWidth * m_scale));
    // The offsets within r cells of a cell: width 1 at scale 4 gives r = 4 and 49 offsets. At r =
    // 0 only the cell itself is left, so no outline appears.
    std::vector<QPoint> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r)
                disc.emplace_back(dx, dy);
    // Cells beyond the grid count as outside, so a shape cut off by the picture's border gets an
    // outline along that border too.
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && in[size_t(y) * size_t(w) + size_t(x)];
    };

    for (int y = 0; y < h; ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_hi.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y))
                continue;
            const bool deep = std::all_of(disc.begin(), disc.end(), [&](const QPoint &d) {
                return inside(x + d.x(), y + d.y());
            });
            if (deep && !shader)
                continue;
            const QRgb c = deep ? (*shader)((x + 0.5) / m_scale, (y + 0.5) / m_scale) : outline;
            out[x] = qRgba(qRed(c), qGreen(c), qBlue(c), 255);
        }
    }
}

void Canvas::stroke(const QPainterPath &path, double width, QRgb colour, Qt::PenCapStyle cap,
                    Qt::PenJoinStyle join)
{
    fill(strokePath(path, width, cap, join), colour);
}

void Canvas::erase(const QPainterPath &path)
{
    const QImage m = mask(path);
    for (int y = 0; y < m_hi.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(m.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(m_hi.scanLine(y));
        for (int x = 0; x < m_hi.width(); ++x)
            if (qAlpha(in[x]) != 0)
                out[x] = 0;
    }
}

QImage Canvas::keyed(QRgb key) const
{
    QImage out(m_width, m_height, QImage::Format_RGB32);
    const int cells = m_scale * m_scale;
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            int n = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < m_scale; ++sy) {
                const auto *hi = reinterpret_cast<const QRgb *>(m_hi.constScanLine(y * m_scale + sy));
                for (int sx = 0; sx < m_scale; ++sx) {
                    const QRgb c = hi[x * m_scale + sx];
                    if (qAlpha(c) == 0)
                        continue;
                    ++n;
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // At scale 4 there are 16 cells: 8 drawn ones keep the pixel, 7 turn it into the key.
            // This test also keeps n above zero for the divisions below.
            if (2 * n < cells) {
                line[x] = qRgb(qRed(key), qGreen(key), qBlue(key));
                continue;
            }
            // The mean is taken over the drawn cells only, and adding n / 2 rounds it to nearest.
            QRgb c = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
            if ((c & 0xffffff) == (key & 0xffffff))
                c ^= 1; // one step off in blue: looks the same, is not transparent
            line[x] = c;
        }
    }
    return out;
}

QImage Canvas::over(QRgb background) const
{
    QImage out(m_width, m_height, QImage::Format_RGB32);
    const int cells = m_scale * m_scale;
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < m_scale; ++sy) {
                const auto *hi = reinterpret_cast<const QRgb *>(m_hi.constScanLine(y * m_scale + sy));
                for (int sx = 0; sx < m_scale; ++sx) {
                    // Empty cells count as background, so the divisor is always the full cell
                    // count. Half white on black at scale 4 gives (8 * 255 + 8) / 16 = 128.
                    const QRgb c = qAlpha(hi[x * m_scale + sx]) ? hi[x * m_scale + sx] : background;
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            line[x] = qRgb((r + cells / 2) / cells, (g + cells / 2) / cells, (b + cells / 2) / cells);
        }
    }
    return out;
}

QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath roundRectPath(double x, double y, double w, double h, double radius)
{
    QPainterPath p;
    p.addRoundedRect(x, y, w, h, radius, radius);
    return p;
}

QPainterPath circlePath(double cx, double cy, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon() leaves the subpath open; closing it gives a stroke along it a join at the first
    // point instead of two caps.
    p.closeSubpath();
    return p;
}

QPainterPath strokePath(const QPainterPath &line, double width, Qt::PenCapStyle cap,
                        Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(line);
}

QImage greyed(const QImage &keyedImage, QRgb key)
{
    QImage out = keyedImage.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            if ((c & 0xffffff) == (key & 0xffffff))
                continue;
            // Luma squeezed into a light band: the shapes stay readable but recede.
            const int luma = (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114 + 500) / 1000;
            // Black maps to 118 and white to 218, so v + 4 stays within a byte.
            const int v = 118 + luma * 100 / 255;
            line[x] = qRgb(v, v, v + 4);
        }
    }
    return out;
}

} // namespace hv::skingen
