#pragma once

#include "clock/core/face/clocktick.h"
#include "clock/core/timers/activewindows.h"
#include "clock/core/timers/alarmstate.h"
#include "clock/core/timers/countdown.h"
#include "common/clockreading.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

namespace hv {

class AlarmActions;
class SnoozeList;
class TimerLists;

// What one engine tick reads: the latest clock reading (with the time difference applied), the
// run time and uptime the clock tick last refreshed, and the active windows.
struct TimerInput
{
    ClockReading reading;
    ElapsedTime runTime;
    ElapsedTime uptime;
    ActiveWindows windows;
};

// What one engine tick did, for whoever watches (the face, hvskin timers).
struct TimerTickOutcome
{
    bool blocked = false;     // outside the active windows: nothing ran
    QStringList queued;       // entries appended, in order
    QString started;          // the entry handed to the alarm actions; empty if none
    bool countdownChanged = false;
};

// The 250 ms timer engine: decides which records fire, queues their alarms, hands them one at a
// time to the alarm actions and steps the countdown.
class TimerEngine
{
public:
    explicit TimerEngine(AlarmActions &actions);

    // One tick (the clock's timer2_Timer). Snoozes that are due join the queue as entries of
    // their own, inside the active windows only, like everything the tick does.
    TimerTickOutcome timer2_Timer(const TimerInput &input, const TimerLists &lists, SnoozeList *snoozes = nullptr);

    // True while the engine needs a tick every 250 ms: an alarm holds it, alarms wait, or the
    // countdown is started, running or finished. Otherwise its next work is at the next second.
    bool needsQuarterTicks() const;

    const QStringList &alarmQueue() const { return m_queue; }
    const QString &currentEntry() const { return m_currentEntry; }
    const AlarmState &alarmState() const { return m_alarm; }
    // The message window's OK and the options dialog release the engine through here.
    AlarmState &alarmState() { return m_alarm; }
    const Countdown &countdown() const { return m_countdown; }
    Countdown &countdown() { return m_countdown; }

private:
    void scanStandard(const TimerInput &input, const TimerLists &lists, TimerTickOutcome &outcome);
    void scanSchedule(const ClockReading &reading, const TimerLists &lists, TimerTickOutcome &outcome);
    using FiredMarks = std::array<std::uint8_t, size_t(StandardRecord::maximumRecords)>;
    template<class Record, class Matches>
    void scanMarked(std::span<const Record> records, FiredMarks &fired, Matches matches, TimerTickOutcome &outcome);
    void scanPeriodical(const ClockReading &reading, const TimerLists &lists, TimerTickOutcome &outcome);
    void enqueue(const QString &entry, int repeatCount, TimerTickOutcome &outcome);
    void dispatch(TimerTickOutcome &outcome);

    AlarmActions &m_actions;
    // No second or minute scanned yet: the first tick always scans.
    int m_lastSecond = 100;
    int m_lastMinute = 100;
    // One marker per record of the standard and schedule lists, by line: set while the record
    // matches, so it fires once per matching second.
    FiredMarks m_firedStandard{};
    FiredMarks m_firedSchedule{};
    QStringList m_queue;
    QString m_currentEntry;
    AlarmState m_alarm;
    Countdown m_countdown;
};

} // namespace hv
