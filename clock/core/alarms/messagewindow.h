#pragma once

#include "clock/core/timers/alarmstate.h"

namespace hv {

// The one window through which alarms and notices speak.
class MessageWindow
{
public:
    virtual ~MessageWindow() = default;

    // Shows the texts with cell `icon` of the mark strip, on top of every window, in place of
    // whatever it showed; closeOnActivate marks a notice the options dialog may close.
    virtual void showMessage(const MessageTexts &texts, int icon, bool closeOnActivate) = 0;
    // The same for a timer alarm's own message, which offers Snooze beside OK.
    virtual void showAlarmMessage(const MessageTexts &texts, int icon) = 0;
    virtual void closeMessage() = 0;
    // What it shows now (or showed last).
    virtual MessageTexts texts() const = 0;
};

// What alarms ask of the clock window itself.
class ClockCommands
{
public:
    virtual ~ClockCommands() = default;

    virtual bool isMinimised() const = 0;
    virtual void minimiseClock() = 0;
    // The file becomes the main skin (the built-in skin when it cannot be loaded).
    virtual void reloadSkin(const QString &path) = 0;
};

} // namespace hv
