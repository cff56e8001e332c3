#pragma once

#include <QString>

namespace hv {

// The alarm in progress. The numbers are those the alarm's rules are written in.
enum class AlarmKind {
    None = 0,
    Notice = 1,           // a notice in the message window
    Media = 2,            // media without message
    MediaWithMessage = 3, // media with message
    Message = 4,          // a message, or an action that shows one
    TestPlayback = 5,     // a timer page's test button
};

// Media kinds are timed by the player's position, the others by counted ticks.
constexpr bool isMediaKind(AlarmKind kind)
{
    return kind == AlarmKind::Media || kind == AlarmKind::MediaWithMessage;
}

// What holds the engine: the alarm in progress and how long it may keep later alarms waiting.
struct AlarmState
{
    AlarmKind alarmKind = AlarmKind::None;
    // Milliseconds of media for the media kinds, 250 ms ticks otherwise; 0: nothing holds the engine.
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
    AlarmKind kind = AlarmKind::None;
    int position = 0; // media position in milliseconds (media kinds) or the tick count (message)
    int limit = 0;
    QString mediaFile;
    MessageTexts texts;
    QString snoozeEntry; // the queue entry its message offered to snooze; empty: none

    bool operator==(const SavedAlarm &) const = default;
};

// A message window shown by other parts of the program than an alarm.
struct Notice
{
    MessageTexts texts;
    int icon = 1;                 // cell of the chip_mark strip
    bool closeOnActivate = false; // closed when the options dialog becomes active
    bool offersSnooze = false;    // an alarm's own message: Snooze beside OK
};

} // namespace hv
