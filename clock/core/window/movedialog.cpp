#include "clock/core/window/movedialog.h"

#include "clock/core/settings/settings.h"
#include "clock/platform/screeninfo.h"

#include <algorithm>

namespace hv {

namespace {

// Pixels of the window that stay on the desktop at the far right and bottom.
constexpr int desktopMargin = 5;

} // namespace

QPoint MoveRanges::clamped(QPoint topLeft) const
{
    return {std::clamp(topLeft.x(), leftMin, leftMax), std::clamp(topLeft.y(), topMin, topMax)};
}

MoveRanges moveRanges(const ScreenInfo &screens, int taskbarPos, QSize windowSize)
{
    if (screens.monitorCount() == 1 && taskbarPos == 1) {
        // Edges as the platform counts them: right and bottom lie one past the last pixel, so a
        // 40-pixel taskbar under a 1080-pixel screen leaves a bottom of 1040.
        const QRect area = screens.workArea();
        const int left = area.x();
        const int top = area.y();
        return {left, std::max(left, area.x() + area.width() - windowSize.width()), top,
                std::max(top, area.y() + area.height() - windowSize.height())};
    }
    // The far ends stay a few pixels inside the desktop's right and bottom edges, also when a
    // monitor left of or above the primary one puts the desktop's origin below zero.
    const QRect desktop = screens.virtualDesktop();
    return {desktop.x(), std::max(desktop.x(), desktop.x() + desktop.width() - desktopMargin), desktop.y(),
            std::max(desktop.y(), desktop.y() + desktop.height() - desktopMargin)};
}

QPoint initialMovePosition(int popMoveCount, const MoveMemory &memory, QPoint windowPos, QPoint popMovePos)
{
    switch (popMoveCount) {
    case 1:
        return {0, 0};
    case 2:
        return memory.lastConfirmed.value_or(windowPos);
    case 3:
        return windowPos;
    case 4:
        return popMovePos;
    default:
        return memory.lastConfirmed.value_or(QPoint(0, 0));
    }
}

MoveDialogStart moveDialogStart(const Settings &settings, const ScreenInfo &screens, const MoveMemory &memory,
                                QRect window)
{
    const MoveRanges ranges = moveRanges(screens, settings.taskbarPos, window.size());
    const QPoint initial = initialMovePosition(settings.popMoveCount, memory, window.topLeft(),
                                               QPoint(settings.popMoveLeft, settings.popMoveTop));
    return {ranges, ranges.clamped(initial)};
}

QPoint moveDialogBesideButton(QRect window, QRect button, QSize dialog, QSize screen)
{
    const QPoint at = window.topLeft() + button.topLeft();
    int left = at.x() + button.width();
    if (left + dialog.width() > screen.width())
        left = at.x() - dialog.width();
    int top = at.y();
    if (top + dialog.height() > screen.height())
        top = at.y() + button.height() - dialog.height();
    return {left, top};
}

} // namespace hv
