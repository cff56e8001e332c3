#pragma once

#include "common/clockreading.h"

#include <QString>

#include <optional>

namespace hv {

enum class DisplayState {
    Shown = 0,     // the clock window is on the desktop
    Taskbar = 1,   // minimised to a taskbar button
    Tray = 2,      // minimised to the tray icon
};

inline constexpr QStringView applicationTitle = u"Horvane";

// Title texts to set; an empty optional leaves that text as it is.
struct TitleUpdate
{
    std::optional<QString> applicationTitle; // the taskbar button's text
    std::optional<QString> caption;          // the clock window's own title
    std::optional<QString> trayTip;

    bool operator==(const TitleUpdate &) const = default;
};

// Where minimising puts the clock: the tray when asked for and one exists, else the taskbar.
DisplayState minimiseTarget(int miniTasktray, bool trayAvailable);

// Titles set when the clock is minimised into target.
TitleUpdate titlesOnMinimise(DisplayState target, int titleChange, const ClockReading &reading);
// Titles refreshed twice a second while minimised.
TitleUpdate titlesOnRefresh(DisplayState state, int titleChange, const ClockReading &reading);
// Titles when the window is shown again.
TitleUpdate titlesOnRestore();

// The Lock cycle: movable (1 or 2) → locked (0) → the drag style frmMoveWindow asks for.
int nextMoveCheck(int frmMoveCheck, int frmMoveWindow);

} // namespace hv
