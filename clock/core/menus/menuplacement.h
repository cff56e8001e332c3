#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace hv {

// Where a menu opened by a skin button goes: its top-left corner at the button's top-left
// corner, as long as it fits in `area` (the work area of the button's monitor). A menu that
// passes the area's right edge is shifted left to end there; one that passes its bottom opens
// above the button instead, or, with no room there either, ends at the area's bottom. A menu
// taller than the area starts at its top, where the menu itself scrolls or splits into columns.
QPoint menuAtButton(const QRect &button, QSize menu, const QRect &area);

} // namespace hv
