/*
 * Computes top-left positions for the clock window from screen data and moves nothing itself.
 * Start-up and dragging share one path: the limits are looked up, then the position is clamped to
 * them. A resize has its own rule, which goes by the whole screen and ignores the taskbar setting.
 */
#include "clock/core/window/windowplacement.h"

#include "clock/platform/screeninfo.h"

namespace hv {

std::optional<QRect> placementLimits(const ScreenInfo &screens, int taskbarPos)
{
    if (screens.monitorCount() != 1)
        return std::nullopt;
    if (taskbarPos == 1)
        return screens.workArea();
    return QRect(QPoint(0, 0), screens.screenSize());
}

QPoint keepInside(QPoint topLeft, QSize window, const QRect &limits)
{
    // With low 0 and extent 1920, a window 300 wide at 1700 would end at 2000, so it goes back to
    // 1620.
    const auto axis = [](int edge, int size, int low, int extent) {
        if (edge < low)
            return low;
        if (edge + size > low + extent)
            return low + extent - size;
        return edge;
    };
    return {axis(topLeft.x(), window.width(), limits.x(), limits.width()),
            axis(topLeft.y(), window.height(), limits.y(), limits.height())};
}

QPoint placeAtStart(QPoint saved, QSize window, const ScreenInfo &screens, int taskbarPos)
{
    const std::optional<QRect> limits = placementLimits(screens, taskbarPos);
    return limits ? keepInside(saved, window, *limits) : saved;
}

QPoint placeAfterResize(QPoint topLeft, QSize window, const ScreenInfo &screens)
{
    if (screens.monitorCount() != 1)
        return topLeft;
    const QSize screen = screens.screenSize();
    // Only the far edges count: on a screen 1920 wide, a window 400 wide at x 1600 moves to 1520,
    // while a negative x stays.
    return {qMin(topLeft.x(), screen.width() - window.width()), qMin(topLeft.y(), screen.height() - window.height())};
}

QPoint dragTo(QPoint topLeft, QPoint offset, QSize window, const ScreenInfo &screens, int taskbarPos)
{
    return placeAtStart(topLeft + offset, window, screens, taskbarPos);
}

} // namespace hv
