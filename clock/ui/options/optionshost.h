#pragma once

#include "clock/core/face/clocktick.h"
#include "clock/core/settings/autostartentry.h"
#include "clock/core/timers/alarmstate.h"

#include <QDate>
#include <QTime>

namespace hv {

class FileIcons;
class MediaPlayer;
class Shell;

// The clock window as the options dialog sees it while open: its counters and the services it
// lends. Whatever the dialog changes in the settings it hands back at OK instead.
class OptionsHost
{
public:
    virtual ~OptionsHost() = default;

    virtual ElapsedTime runTime() const = 0;
    virtual ElapsedTime uptime() const = 0;
    virtual QTime timeOfDay() const = 0;
    // The clock's date: the day a timer page's date fields start from.
    virtual QDate today() const = 0;

    // The clock's message window: notices of the pages and the version message.
    virtual void showNotice(const Notice &notice) = 0;
    // The dialog became active: a notice marked close-on-activate goes.
    virtual void optionsActivated() = 0;
    virtual void stopAlarm() = 0;
    virtual void clearClipboardHistory() = 0;
    virtual void testAction(const QString &action, const QString &parameter, bool message) = 0;
    // The file chooser's two check boxes are kept at once, whatever the dialog's end.
    virtual void storeChooserChecks(int fileMCI, int fileSkin) = 0;
    // The desktop session's start entry for the running clock program.
    virtual AutostartEntry autostartEntry() const = 0;

    virtual Shell &shell() = 0;
    virtual MediaPlayer &player() = 0;
    virtual FileIcons &fileIcons() = 0;
};

} // namespace hv
