#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace hv {

class ScreenInfo;

// Where the clock window may go: the work area (taskbarPos 1) or the whole screen (0), with
// exactly one monitor; with several monitors there is no limit.
std::optional<QRect> placementLimits(const ScreenInfo &screens, int taskbarPos);

// A left (top) edge before the limit's left (top) goes to it; otherwise a right (bottom) edge
// beyond the limit brings the window back to end there.
QPoint keepInside(QPoint topLeft, QSize window, const QRect &limits);

// Start-up placement of the saved position.
QPoint placeAtStart(QPoint saved, QSize window, const ScreenInfo &screens, int taskbarPos);

// After a skin load changed the window size: with one monitor, a window that now passes the
// screen's right or bottom edge moves back to end there.
QPoint placeAfterResize(QPoint topLeft, QSize window, const ScreenInfo &screens);

// The clock's own drag: the window follows the cursor's offset from the grab point, kept
// inside the limits with one monitor.
QPoint dragTo(QPoint topLeft, QPoint offset, QSize window, const ScreenInfo &screens, int taskbarPos);

} // namespace hv
