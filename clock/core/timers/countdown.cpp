/*
 * Runs one countdown as a state machine: Stopped, Started, Running or Paused, then Finished while
 * its alarm lasts. Buttons and menu items change the state, secondStep counts down and triggers
 * the expiry, and alarmStep waits for that alarm to end, then restores the one it interrupted.
 */
#include "clock/core/timers/countdown.h"

#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/heldalarm.h"

#include <algorithm>

namespace hv {

Countdown::Countdown()
{
    setRecord(builtInCountdownRecord.toString());
}

void Countdown::setRecord(const QString &line)
{
    m_recordLine = line;
    m_record = CountdownRecord::fromLine(line);
}

int Countdown::initialRemaining() const
{
    // The step that sets it counts as the first second.
    return std::max(m_record.durationSeconds() - 1, 0);
}

Countdown::StartOutcome Countdown::startCountdown(const QString &record)
{
    switch (m_state) {
    case CountdownState::Paused:
        m_state = CountdownState::Running;
        return StartOutcome::Resumed;
    case CountdownState::Stopped:
        // The new record is kept even when it turns out not to be enabled; the state then stays
        // Stopped.
        setRecord(record.isEmpty() ? builtInCountdownRecord.toString() : record);
        if (!m_record.isEnabled())
            return StartOutcome::NotEnabled;
        m_state = CountdownState::Started;
        // Set here as well as in the first step, because a pause before that step resumes straight
        // into Running.
        m_remaining = initialRemaining();
        return StartOutcome::Started;
    case CountdownState::Started:
    case CountdownState::Running:
    case CountdownState::Finished:
        break;
    }
    return StartOutcome::Unchanged;
}

Countdown::StartOutcome Countdown::startPauseReleased(const QString &firstPreset)
{
    switch (m_state) {
    case CountdownState::Started:
    case CountdownState::Running:
        m_state = CountdownState::Paused;
        return StartOutcome::Paused;
    case CountdownState::Paused:
        m_state = CountdownState::Running;
        return StartOutcome::Resumed;
    case CountdownState::Stopped:
        return startCountdown(firstPreset);
    case CountdownState::Finished:
        break;
    }
    return StartOutcome::Unchanged;
}

// Stops from any state, whereas stopClicked asks countdownUnderWay first.
void Countdown::stopReleased()
{
    m_state = CountdownState::Stopped;
}

void Countdown::pauseClicked()
{
    if (m_state == CountdownState::Started || m_state == CountdownState::Running)
        m_state = CountdownState::Paused;
}

void Countdown::stopClicked()
{
    if (countdownUnderWay(m_state))
        m_state = CountdownState::Stopped;
}

// Returns whether the state or remaining time changed. A 3-second record starts at 2; the steps
// leave 1, then 0, and the third expires it.
bool Countdown::secondStep(AlarmActions &actions, AlarmState &alarm)
{
    if (!m_record.isEnabled())
        return false;
    bool changed = false;
    if (m_state == CountdownState::Started) {
        m_state = CountdownState::Running;
        m_remaining = initialRemaining();
        changed = true;
    }
    if (m_state != CountdownState::Running)
        return changed;
    if (m_remaining > 0) {
        --m_remaining;
        return true;
    }
    // Finished keeps further steps from expiring it again and lets alarmStep take over.
    m_state = CountdownState::Finished;
    actions.expireCountdown(m_record, alarm, m_savedAlarm);
    return true;
}

void Countdown::alarmStep(AlarmActions &actions, AlarmState &alarm, bool alarmsQueued)
{
    if (m_state != CountdownState::Finished)
        return;
    stepHeldAlarm(actions, alarm, alarmsQueued);
    if (alarm.alarmLimit > 0)
        return;
    // Kind and limit go back before resumeSavedAlarm, which relies on them; the saved copy is
    // cleared only after that call has used it.
    alarm.alarmKind = m_savedAlarm.kind;
    alarm.alarmLimit = m_savedAlarm.limit;
    actions.resumeSavedAlarm(m_savedAlarm, alarm);
    m_state = CountdownState::Stopped;
    m_savedAlarm = SavedAlarm();
}

} // namespace hv
