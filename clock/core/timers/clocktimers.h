#pragma once

#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"

#include <optional>

namespace hv {

class AlarmActions;
class ClockTick;
class LanguageTable;
class SnoozeList;
struct RecordLists;
struct Settings;

// The clock's timers as the window sees them: the parsed lists, the engine, and when it runs.
// An idle engine has nothing to do between whole seconds, so it runs on the clock's own first
// tick of each new second instead of waking the program four times a second; while it is busy
// (an alarm holds it, alarms wait, a countdown is under way) it also ticks every quarter second.
class ClockTimers
{
public:
    static constexpr int quarterTickMs = 250;

    explicit ClockTimers(AlarmActions &actions);

    // Parses the lists; called when they are loaded or replaced.
    void setLists(const RecordLists &lists);
    const TimerLists &lists() const { return m_lists; }

    // Whether this clock tick runs the engine: the first one of each new second.
    bool dueOnClockTick(const ClockReading &reading);
    // One engine tick with the state the clock tick keeps; due snoozes join the queue.
    TimerTickOutcome run(const ClockTick &tick, const Settings &settings, SnoozeList *snoozes = nullptr);
    // The delay to the engine's own next tick, from a run now; nothing when the clock's next
    // new second will do.
    std::optional<int> quarterTickDelay() const;

    // The skin's Start/Pause and Stop buttons released over them. A preset that is not enabled
    // shows its notice through the alarm actions.
    void startPauseReleased(const LanguageTable &language);
    void stopReleased();
    // The popup menu's countdown items: a preset's record line (or "Restart" while paused),
    // Pause and Stop.
    void startCountdown(const QString &hint, const LanguageTable &language);
    void pauseClicked() { m_engine.countdown().pauseClicked(); }
    void stopClicked() { m_engine.countdown().stopClicked(); }

    const Countdown &countdown() const { return m_engine.countdown(); }
    // The alarm in progress, for what ends it outside the engine (OK, the sleep exit).
    AlarmState &alarmState() { return m_engine.alarmState(); }
    const TimerEngine &engine() const { return m_engine; }

private:
    void showNotEnabled(const LanguageTable &language);

    AlarmActions &m_actions;
    TimerLists m_lists;
    TimerEngine m_engine;
    int m_lastSecond = -1; // the second of the last clock tick that ran the engine
};

} // namespace hv
