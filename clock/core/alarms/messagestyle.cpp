/*
 * Collects what the message window needs each time it is shown: font and Snooze caption from the
 * language table, opacity, stacking and position choice from the settings. Scale and rectangles
 * are passed through as given.
 */
#include "clock/core/alarms/messagestyle.h"

#include "clock/core/settings/settings.h"
#include "clock/core/window/windowopacity.h"
#include "clock/core/window/windowstacking.h"

namespace hv {

MessageStyle messageStyle(const LanguageTable &language, const Settings &settings, double displayScale,
                          const QRect &mainWindow, const QRect &workArea)
{
    return {
        .font = language.font1(),
        .displayScale = displayScale,
        .opacity = messageWindowOpacity(settings),
        .stayOnTop = opensWindowsOnTop(settings),
        .messagePos = settings.messagePos,
        .mainWindow = mainWindow,
        .workArea = workArea,
        .snoozeCaption = language.text(u"langMsgSnooze"),
    };
}

} // namespace hv
