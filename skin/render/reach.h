#pragma once

#include <QRect>

#include <optional>

namespace hv {

// How far from the face's origin anything drawn may lie. Positions and sizes come from skin
// files and may be anything an int holds, while a face is far smaller (a file's pictures have
// sides of at most 32767 pixels): a rectangle beyond this misses every face, and one within it
// leaves room for the sums and differences of clipping in int.
inline constexpr qint64 frameReach = qint64(1) << 29;

// The rectangle at (x, y) of that width and height, computed in 64 bits; nothing when a corner
// lies beyond the reach, so that an element far outside the face is neither drawn nor hit.
inline std::optional<QRect> rectWithinReach(qint64 x, qint64 y, qint64 width, qint64 height)
{
    const auto within = [](qint64 v) { return v >= -frameReach && v <= frameReach; };
    if (!within(x) || !within(y) || !within(x + width) || !within(y + height))
        return std::nullopt;
    return QRect(int(x), int(y), int(width), int(height));
}

} // namespace hv
