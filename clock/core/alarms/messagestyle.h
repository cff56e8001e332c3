#pragma once

#include "clock/core/language/languagetable.h"

#include <QRect>

namespace hv {

struct Settings;

// How and where the message window shows itself this time: read from the settings, the language
// and the clock window when a message is shown, so a change in the options shows next time.
struct MessageStyle
{
    LanguageFont font; // font 1 as the language file gives it, before the display scale
    double displayScale = 1.0;
    double opacity = 1.0;
    bool stayOnTop = false;
    int messagePos = 0;
    QRect mainWindow; // the clock window's frame
    QRect workArea;   // of the monitor that holds the clock window
    QString snoozeCaption; // the Snooze button's, with its mnemonic

    bool operator==(const MessageStyle &) const = default;
};

MessageStyle messageStyle(const LanguageTable &language, const Settings &settings, double displayScale,
                          const QRect &mainWindow, const QRect &workArea);

} // namespace hv
