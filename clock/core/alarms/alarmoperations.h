#pragma once

#include "clock/core/timers/alarmactions.h"

#include <QString>

namespace hv {

class ClockCommands;
class LanguageTable;
class MediaPlayer;
class MessageWindow;
class SessionControl;
class Shell;
class Wallpaper;
struct ClockReading;
struct QueueEntry;
struct Settings;

// Everything an alarm may use: the platform's doors, the message window and the clock window.
struct AlarmDoors
{
    MediaPlayer &player;
    Shell &shell;
    Wallpaper &wallpaper;
    SessionControl &session;
    MessageWindow &message;
    ClockCommands &clock;
};

// The message texts of a queue entry whose message flag is set: caption, the kind of timer, its
// time and parameter, the record's message.
MessageTexts alarmMessageTexts(const QueueEntry &entry, const ClockReading &reading, const LanguageTable &language);
// The mark cell an alarm's message shows, by action code.
int alarmIcon(QStringView action);

// What alarms do. Reads the settings, language and clock reading of the window that owns it,
// which outlive it.
class AlarmOperations final : public AlarmActions
{
public:
    AlarmOperations(const AlarmDoors &doors, const Settings &settings, const LanguageTable &language,
                    const ClockReading &reading);

    void prepareMessage(const QString &entry, AlarmState &alarm) override;
    void performAction(const QString &entry, AlarmState &alarm) override;
    void checkMedia(AlarmState &alarm) override;
    void expireCountdown(const CountdownRecord &record, AlarmState &alarm, SavedAlarm &saved) override;
    void resumeSavedAlarm(const SavedAlarm &saved, AlarmState &alarm) override;
    void showNotice(const Notice &notice, AlarmState &alarm) override;

    // The message window's OK: the media stops and the engine is free.
    void messageOk(AlarmState &alarm);
    // The queue entry whose message the window shows, for Snooze; empty while it shows none.
    const QString &snoozeEntry() const { return m_snoozeEntry; }
    // Ends whatever alarm is in progress (the options dialog, the test buttons, the sleep exit).
    void stopAlarm(AlarmState &alarm);
    // A timer page's test button: plays the media an alarm would play; false when the action
    // has nothing to test.
    bool testPlayback(QStringView action, const QString &parameter, bool messageTicked, AlarmState &alarm);

private:
    // The action alone; false when it ended early (a media file that does not play, a refused
    // session request), which skips its message.
    bool runAction(QStringView action, bool withMessage, const QString &parameter, AlarmState &alarm);
    bool startMedia(const QString &file, AlarmState &alarm);
    void setMediaLimit(AlarmState &alarm);
    void holdForMessage(AlarmState &alarm) const;
    void showSoundError(AlarmState &alarm);
    void showOwnMessage(AlarmKind previousKind, const MessageTexts &texts, int icon, const QString &entry);
    // Every show and close of the window goes through these, so the snooze entry follows it.
    void showSnoozable(const MessageTexts &texts, int icon, const QString &entry);
    void showPlain(const MessageTexts &texts, int icon, bool closeOnActivate);
    void closeWindow();

    AlarmDoors m_doors;
    const Settings &m_settings;
    const LanguageTable &m_language;
    const ClockReading &m_reading;
    MessageTexts m_prepared;
    QString m_snoozeEntry;
};

} // namespace hv
