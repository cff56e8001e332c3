#include "skin/render/convexoutline.h"

#include <QVarLengthArray>

#include <cmath>
#include <numbers>

namespace hv {

namespace {

using Points = QVarLengthArray<QPointF, 8>;

double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// Corners without repeats; a polygon whose corners coincide after truncation has fewer sides.
Points distinctCorners(const QPointF *corners, int count)
{
    Points p;
    for (int i = 0; i < count; ++i) {
        if (p.isEmpty() || corners[i] != p.back())
            p.append(corners[i]);
    }
    while (p.size() > 1 && p.front() == p.back())
        p.removeLast();
    return p;
}

// Every turn the same way, no straight corners, and once round in all.
bool strictlyConvex(const Points &p)
{
    const qsizetype n = p.size();
    double turning = 0;
    int sign = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF e0 = p[(i + 1) % n] - p[i];
        const QPointF e1 = p[(i + 2) % n] - p[(i + 1) % n];
        const double c = cross(e0, e1);
        if (c == 0)
            return false;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
        turning += std::atan2(c, dot(e0, e1));
    }
    return std::abs(std::abs(turning) - 2 * std::numbers::pi) < 1e-6;
}

// Keeps the part of a convex polygon on the inner side of the line through `at` with outward
// normal `normal`, moved inwards by `distance`.
QPolygonF clipInside(const QPolygonF &polygon, QPointF at, QPointF normal, double distance)
{
    QPolygonF out;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const double da = dot(normal, a - at) + distance;
        const double db = dot(normal, b - at) + distance;
        if (da <= 0)
            out.append(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0))
            out.append(a + (b - a) * (da / (da - db)));
    }
    return out;
}

} // namespace

QPainterPath ConvexOutline::ring() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(outer);
    path.closeSubpath();
    if (!inner.isEmpty()) {
        path.addPolygon(QPolygonF(inner.crbegin(), inner.crend()));
        path.closeSubpath();
    }
    return path;
}

std::optional<ConvexOutline> convexOutline(const QPointF *corners, int count, double halfWidth)
{
    const Points p = distinctCorners(corners, count);
    if (p.size() < 3 || !strictlyConvex(p))
        return std::nullopt;
    const qsizetype n = p.size();

    QPointF centroid;
    for (const QPointF c : p)
        centroid += c;
    centroid /= double(n);
    Points normals; // outward unit normal of the edge from corner i to corner i + 1
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = p[i];
        const QPointF b = p[(i + 1) % n];
        const QPointF e = b - a;
        QPointF normal = QPointF(e.y(), -e.x()) / std::hypot(e.x(), e.y());
        if (dot(normal, (a + b) / 2 - centroid) < 0)
            normal = -normal;
        normals.append(normal);
    }

    ConvexOutline outline;
    // Mitres whose length is up to twice the pen width (QPainter's default limit), bevels beyond.
    const double mitreLimit = 2 * halfWidth;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF n0 = normals[(i + n - 1) % n];
        const QPointF n1 = normals[i];
        const double sum = 1 + dot(n0, n1);
        if (sum > 1e-9 && halfWidth * std::sqrt(2 / sum) <= mitreLimit) {
            outline.outer.append(p[i] + (n0 + n1) * (halfWidth / sum));
        } else {
            outline.outer.append(p[i] + n0 * halfWidth);
            outline.outer.append(p[i] + n1 * halfWidth);
        }
    }
    QPolygonF inner(p.cbegin(), p.cend());
    for (qsizetype i = 0; i < n && inner.size() >= 3; ++i)
        inner = clipInside(inner, p[i], normals[i], halfWidth);
    if (inner.size() >= 3)
        outline.inner = inner;
    return outline;
}

} // namespace hv
