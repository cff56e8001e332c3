#pragma once

#include "clock/core/timers/alarmstate.h"

#include <QString>

namespace hv {

struct CountdownRecord;

// What an alarm does when the engine hands it over. Every call may change the alarm state: that
// is how an alarm holds the engine (alarmLimit) and says what it is (alarmKind).
class AlarmActions
{
public:
    virtual ~AlarmActions() = default;

    // The message texts of a queue entry whose message flag is set.
    virtual void prepareMessage(const QString &entry, AlarmState &alarm) = 0;
    // The entry's action, then its message.
    virtual void performAction(const QString &entry, AlarmState &alarm) = 0;
    // Each tick while a media alarm holds the engine: ends it when it has played.
    virtual void checkMedia(AlarmState &alarm) = 0;
    // The countdown ran out: save and interrupt the alarm in progress into `saved`, then perform
    // the countdown record's action and message.
    virtual void expireCountdown(const CountdownRecord &record, AlarmState &alarm, SavedAlarm &saved) = 0;
    // The countdown's alarm is over; alarmKind and alarmLimit already hold the saved ones.
    virtual void resumeSavedAlarm(const SavedAlarm &saved, AlarmState &alarm) = 0;
    // A notice in the message window (the countdown that is not enabled, for one).
    virtual void showNotice(const Notice &notice, AlarmState &alarm) = 0;
};

// Does nothing and holds nothing, so queued entries start one per engine tick. The clock's
// stand-in until alarms act.
class NullAlarmActions final : public AlarmActions
{
public:
    void prepareMessage(const QString &, AlarmState &) override {}
    void performAction(const QString &, AlarmState &) override {}
    void checkMedia(AlarmState &alarm) override { alarm.release(); }
    void expireCountdown(const CountdownRecord &, AlarmState &, SavedAlarm &) override {}
    void resumeSavedAlarm(const SavedAlarm &, AlarmState &) override {}
    void showNotice(const Notice &, AlarmState &) override {}
};

} // namespace hv
