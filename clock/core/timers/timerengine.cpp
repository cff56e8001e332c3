/*
 * Decides on each tick which alarms fall due and starts them one at a time. Scans of the record
 * lists and due snoozes append text entries to one queue, and dispatch takes its first entry once
 * no alarm holds the engine. The countdown bypasses the queue: its expiry interrupts the alarm in
 * progress, and queued entries wait until the countdown's own alarm is over. The last second and
 * minute are remembered so that several ticks within one second scan only once.
 */
#include "clock/core/timers/timerengine.h"

#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/heldalarm.h"
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/snoozelist.h"
#include "clock/core/timers/timerlists.h"

namespace hv {

namespace {

bool standardMatches(const StandardRecord &r, const TimerInput &in)
{
    const ClockReading &c = in.reading;
    if (!r.weekdays.firesOn(c.clockWeekday))
        return false;
    const auto elapsedMatches = [&r](const ElapsedTime &t) {
        return r.hour == t.hours && r.minute == t.minutes && r.second == t.seconds;
    };
    switch (r.timeBase.unicode()) {
    case u'0': return r.hour == c.clockHour && r.minute == c.clockMinute && r.second == c.clockSecond;
    case u'1': return r.hour == c.clockHour12 && r.minute == c.clockMinute && r.second == c.clockSecond;
    case u'2': return elapsedMatches(in.runTime);
    case u'3': return elapsedMatches(in.uptime);
    default: return false;
    }
}

bool scheduleMatches(const ScheduleRecord &r, const ClockReading &c)
{
    return r.enabled == u'1' && r.second == c.clockSecond && r.minute == c.clockMinute && r.hour == c.clockHour
        && r.day == c.clockDay && r.month == c.clockMonth && r.year == c.clockYear;
}

// The weekday is always that of the present moment, also after midnight in a window that began
// the day before.
bool periodicalFires(const PeriodicalRecord &r, const ClockReading &c)
{
    // A period of zero would divide by zero below, and an unreadable -1 would otherwise pass as a
    // time: hour -1 with minute 30 gives -30.
    if (!r.weekdays.firesOn(c.clockWeekday) || r.period <= 0 || r.startHour < 0 || r.startMinute < 0
        || r.endHour < 0 || r.endMinute < 0)
        return false;
    // For a window from 22:00 to 02:00 with period 30, at 00:30 now goes from 30 to 1470 and end
    // from 120 to 1560; 1470 - 1320 = 150 is a multiple of 30, so it fires.
    int now = c.clockHour * 60 + c.clockMinute;
    const int start = r.startHour * 60 + r.startMinute;
    int end = r.endHour * 60 + r.endMinute;
    if (now < start)
        now += 1440;
    if (start >= end) // a start equal to the end makes a whole day
        end += 1440;
    return start <= now && now <= end && (now - start) % r.period == 0;
}

} // namespace

TimerEngine::TimerEngine(AlarmActions &actions)
    : m_actions(actions)
{
}

TimerTickOutcome TimerEngine::timer2_Timer(const TimerInput &input, const TimerLists &lists, SnoozeList *snoozes)
{
    TimerTickOutcome outcome;
    const ClockReading &reading = input.reading;
    // A blocked tick returns before anything moves, so the countdown, the held alarm, the queue
    // and the snoozes all wait, and the last second and minute stay as they were.
    if (!input.windows.allow(reading.clockHour, reading.clockMinute)) {
        outcome.blocked = true;
        return outcome;
    }
    if (reading.clockSecond != m_lastSecond) {
        m_lastSecond = reading.clockSecond;
        scanStandard(input, lists, outcome);
        scanSchedule(reading, lists, outcome);
        outcome.countdownChanged = m_countdown.secondStep(m_actions, m_alarm);
    }
    if (reading.clockMinute != m_lastMinute) {
        m_lastMinute = reading.clockMinute;
        scanPeriodical(reading, lists, outcome);
    }
    if (snoozes && snoozes->pending()) {
        for (const QString &entry : snoozes->takeDue(readingDateTime(reading)))
            enqueue(entry, 1, outcome);
    }
    if (m_countdown.countdownState() != CountdownState::Finished) {
        dispatch(outcome);
    } else {
        m_countdown.alarmStep(m_actions, m_alarm, !m_queue.isEmpty());
        outcome.countdownChanged = outcome.countdownChanged || m_countdown.countdownState() != CountdownState::Finished;
    }
    return outcome;
}

void TimerEngine::scanStandard(const TimerInput &input, const TimerLists &lists, TimerTickOutcome &outcome)
{
    scanMarked<StandardRecord>(lists.standard().records(), m_firedStandard,
                               [&input](const StandardRecord &record) { return standardMatches(record, input); }, outcome);
}

void TimerEngine::scanSchedule(const ClockReading &reading, const TimerLists &lists, TimerTickOutcome &outcome)
{
    scanMarked<ScheduleRecord>(lists.schedule().records(), m_firedSchedule,
                               [&reading](const ScheduleRecord &record) { return scheduleMatches(record, reading); },
                               outcome);
}

template<class Record, class Matches>
void TimerEngine::scanMarked(std::span<const Record> records, FiredMarks &fired, Matches matches,
                             TimerTickOutcome &outcome)
{
    // The mark makes a record that matches on several scans in a row queue only on the first; one
    // scan without a match clears it. Marks go by list line, so fired needs an element for every
    // record.
    for (size_t i = 0; i < records.size(); ++i) {
        const Record &record = records[i];
        if (!matches(record)) {
            fired[i] = 0;
        } else if (fired[i] == 0) {
            fired[i] = 1;
            enqueue(QueueEntry::of(record, int(i)).toString(), record.repeatCount, outcome);
        }
    }
}

// No marks are needed here: the caller scans once per change of the minute, and a match depends on
// nothing finer.
void TimerEngine::scanPeriodical(const ClockReading &reading, const TimerLists &lists, TimerTickOutcome &outcome)
{
    const std::span<const PeriodicalRecord> records = lists.periodical().records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (periodicalFires(records[i], reading))
            enqueue(QueueEntry::of(records[i], int(i)).toString(), records[i].repeatCount, outcome);
    }
}

void TimerEngine::enqueue(const QString &entry, int repeatCount, TimerTickOutcome &outcome)
{
    // A repeat count that does not parse queues nothing.
    for (int i = 0; i < repeatCount; ++i) {
        m_queue.append(entry);
        outcome.queued.append(entry);
    }
}

void TimerEngine::dispatch(TimerTickOutcome &outcome)
{
    if (!m_alarm.holds()) {
        if (m_queue.isEmpty())
            return;
        m_currentEntry = m_queue.takeFirst();
        outcome.started = m_currentEntry;
        m_actions.prepareMessage(m_currentEntry, m_alarm);
        m_actions.performAction(m_currentEntry, m_alarm);
        // Starting and stepping never share a tick, so an alarm just begun is first counted or
        // asked about on a later one, and after a release the next entry waits a tick too.
        return;
    }
    stepHeldAlarm(m_actions, m_alarm, !m_queue.isEmpty());
}

bool TimerEngine::needsQuarterTicks() const
{
    // Stopped and paused countdowns need no quarter ticks, and pending snoozes are not counted
    // either: takeDue also returns entries whose time has already passed.
    const CountdownState state = m_countdown.countdownState();
    return m_alarm.holds() || !m_queue.isEmpty() || state == CountdownState::Started
        || state == CountdownState::Running || state == CountdownState::Finished;
}

} // namespace hv
