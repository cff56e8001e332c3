#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <functional>

namespace hv::skingen {

using Shader = std::function<QRgb(double x, double y)>;

// Colour from top to bottom between y0 and y1, clamped outside.
Shader verticalShade(double y0, QRgb top, double y1, QRgb bottom);
// Colour from the centre outwards, clamped at the radius.
Shader radialShade(double cx, double cy, double radius, QRgb inner, QRgb outer);
Shader flat(QRgb colour);

QRgb mix(QRgb a, QRgb b, double t);

// Vector drawing for icons. Paths are given in output pixels and filled without Qt's
// antialiasing on a grid `scale` times finer; the grid is then reduced by our own
// integer box filter. Qt's blending differs between CPU feature sets, ours does not,
// so the pictures come out byte for byte the same on every machine and build type.
class Canvas
{
public:
    Canvas(int width, int height, int scale = 4);

    void fill(const QPainterPath &path, QRgb colour);
    void fill(const QPainterPath &path, const Shader &shader);
    // Fills the path with an outline of `outlineWidth` pixels laid inside its edge,
    // so outlines stay the same width on curves and corners.
    void fillOutlined(const QPainterPath &path, const Shader &shader, QRgb outline,
                      double outlineWidth = 1.0);
    // Only the outline part of fillOutlined(), to redraw an edge over what was put inside.
    void outline(const QPainterPath &path, QRgb colour, double width = 1.0);
    void stroke(const QPainterPath &path, double width, QRgb colour,
                Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin);
    // Makes the area transparent again (holes in a shape).
    void erase(const QPainterPath &path);

    // For colour-keyed pictures: a pixel at least half covered gets the mean colour of the
    // drawing inside it, any other gets the key. Edges stay hard, so no fringe of blended
    // key colour appears when the key is cut away; inner edges stay smooth. The key colour
    // itself never comes out of the drawing.
    QImage keyed(QRgb key) const;
    // For opaque pictures: the drawing over a background, fully antialiased.
    QImage over(QRgb background) const;

private:
    QImage mask(const QPainterPath &path) const;
    void paintMask(const QImage &mask, const Shader &shader);
    void paintOutlined(const QPainterPath &path, const Shader *shader, QRgb outline, double width);

    int m_width;
    int m_height;
    int m_scale;
    QImage m_hi; // ARGB32; alpha is 0 or 255
};

QPainterPath rectPath(double x, double y, double w, double h);
QPainterPath roundRectPath(double x, double y, double w, double h, double radius);
QPainterPath circlePath(double cx, double cy, double r);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// The outline of a stroked centre line, for shapes made of thick lines.
QPainterPath strokePath(const QPainterPath &line, double width,
                        Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin);

// The look of a disabled menu entry: grey, lighter, same shapes.
QImage greyed(const QImage &keyedImage, QRgb key);

} // namespace hv::skingen
