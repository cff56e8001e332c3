#pragma once

#include <QString>

namespace hv {

// What holds the engine: the alarm in progress and how long it may keep later alarms waiting.
struct AlarmState
{
    // 0 none, 1 notice, 2 media without message, 3 media with message, 4 message, 5 test playback
    int alarmKind = 0;
    // Milliseconds of media for kinds 2 and 3, 250 ms ticks otherwise; 0: nothing holds the engine.
    int alarmLimit = 0;
    // Ticks counted against alarmLimit.
    int alarmTicks = 0;

    bool holds() const { return alarmLimit != 0; }
    void release() { *this = AlarmState(); }
    bool operator==(const AlarmState &) const = default;
};

// The four texts of the message window.
struct MessageTexts
{
    QString caption;
    QString line1;
    QString line2;
    QString line3;

    bool operator==(const MessageTexts &) const = default;
};

// The alarm a countdown's expiry interrupted, to be resumed when the countdown's own alarm ends.
struct SavedAlarm
{
    int kind = 0;
    int position = 0; // media position in milliseconds (kinds 2, 3) or the tick count (kind 4)
    int limit = 0;
    QString mediaFile;
    MessageTexts texts;

    bool operator==(const SavedAlarm &) const = default;
};

// A message window shown by other parts of the program than an alarm.
struct Notice
{
    MessageTexts texts;
    int icon = 1;                 // cell of the chip_mark strip
    bool closeOnActivate = false; // closed when the options dialog becomes active
};

} // namespace hv
