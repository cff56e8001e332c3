/*
 * Chooses where the clock minimises to, which title texts change with its state, and the next step
 * of the Lock cycle. The functions keep no state; title changes come back as a TitleUpdate for the
 * caller to apply.
 */
#include "clock/core/window/displaystate.h"

#include "clock/core/face/clockreading.h"

namespace hv {

DisplayState minimiseTarget(int miniTasktray, bool trayAvailable)
{
    return miniTasktray == 1 && trayAvailable ? DisplayState::Tray : DisplayState::Taskbar;
}

TitleUpdate titlesOnMinimise(DisplayState target, int titleChange, const ClockReading &reading)
{
    TitleUpdate update;
    if (titleChange != 1)
        return update;
    const QString text = timeText(reading);
    update.applicationTitle = text;
    // Only the text visible in the target is set; the other stays unset and so keeps its old
    // value.
    if (target == DisplayState::Tray)
        update.trayTip = text;
    else
        update.caption = text;
    return update;
}

TitleUpdate titlesOnRefresh(DisplayState state, int titleChange, const ClockReading &reading)
{
    TitleUpdate update;
    // A shown clock has no title to refresh: no text is made on its tick.
    if (titleChange != 1 || state == DisplayState::Shown)
        return update;
    const QString text = timeText(reading);
    if (state == DisplayState::Taskbar) {
        update.applicationTitle = text;
        update.caption = text;
    } else if (state == DisplayState::Tray) {
        // The prefix is added only on refresh, so the plain time set by titlesOnMinimise lasts
        // until the first one.
        const QString titled = applicationTitle.toString() + QStringLiteral(" - ") + text;
        update.applicationTitle = titled;
        update.trayTip = titled;
    }
    return update;
}

TitleUpdate titlesOnRestore()
{
    // All three are reset whatever titleChange is, so no old time stays behind.
    const QString title = applicationTitle.toString();
    return {title, title, title};
}

int nextMoveCheck(int frmMoveCheck, int frmMoveWindow)
{
    if (frmMoveCheck != 0)
        return 0;
    // With frmMoveWindow 1 the cycle runs 2, 0, 2; with other values it runs 1, 0, 1.
    return frmMoveWindow == 1 ? 2 : 1;
}

} // namespace hv
