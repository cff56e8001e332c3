#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <optional>

namespace hv {

// The two edges of a pen of width 2 × halfWidth run around a convex polygon: the pen covers
// `outer` minus `inner`. Drawing these as fills is far cheaper with QPainter than stroking.
struct ConvexOutline
{
    QPolygonF outer; // mitred corners, bevelled where the mitre would exceed the limit
    QPolygonF inner; // empty when the pen covers the whole polygon

    // outer minus inner. The hole runs the other way round under the winding rule: antialiasing
    // adds up the coverage of edges sharing a pixel, which the odd-even rule would fold wrongly.
    QPainterPath ring() const;
};

// Nothing when the polygon is not strictly convex (after dropping repeated corners); the caller
// then strokes it the general way.
std::optional<ConvexOutline> convexOutline(const QPointF *corners, int count, double halfWidth);

} // namespace hv
