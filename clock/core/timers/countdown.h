#pragma once

#include "clock/core/timers/alarmstate.h"
#include "clock/core/timers/timerrecords.h"
#include "skin/model/countdownstate.h"

#include <QString>

namespace hv {

class AlarmActions;

// The countdown the user starts by hand from a preset: its state, the seconds left, and the
// alarm its expiry interrupted.
class Countdown
{
public:
    Countdown();

    enum class StartOutcome {
        Started,    // stopped before, now started
        Resumed,    // paused before, now running
        Paused,     // started or running before, now paused
        NotEnabled, // the record is not enabled: the caller shows the notice; still stopped
        Unchanged,  // already started, running or finished
    };

    // A preset picked from the Start submenu; an empty record stands for the empty countdown
    // list (the built-in record). While paused the record is ignored and the count goes on.
    StartOutcome startCountdown(const QString &record);
    // The skin's Start/Pause button released over it; firstPreset as TimerLists gives it.
    StartOutcome startPauseReleased(const QString &firstPreset);
    // The skin's Stop button released over it: stopped, whatever the state.
    void stopReleased();
    // The Pause and Stop items of the popup menu.
    void pauseClicked();
    void stopClicked();

    CountdownState countdownState() const { return m_state; }
    const QString &countdownRecord() const { return m_recordLine; }
    const CountdownRecord &record() const { return m_record; }
    // What the countdown display shows.
    int remainingSeconds() const { return m_remaining; }
    const SavedAlarm &savedAlarm() const { return m_savedAlarm; }

    // The engine's once-per-second step; on expiry the record's alarm interrupts the one in
    // progress. True when the state or the seconds left changed.
    bool secondStep(AlarmActions &actions, AlarmState &alarm);
    // Each engine tick while finished: counts the countdown's alarm down and, once it is over,
    // resumes the interrupted one and stops.
    void alarmStep(AlarmActions &actions, AlarmState &alarm, bool alarmsQueued);

private:
    void setRecord(const QString &line);
    int initialRemaining() const;

    QString m_recordLine;
    CountdownRecord m_record;
    CountdownState m_state = CountdownState::Stopped;
    int m_remaining = 0;
    SavedAlarm m_savedAlarm;
};

} // namespace hv
