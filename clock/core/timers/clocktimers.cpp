/*
 * Decides when the timer engine runs and passes the window's button and menu events to its
 * countdown. On a clock tick, dueOnClockTick says whether to call run, and quarterTickDelay
 * afterwards says whether an extra tick is needed before the next second.
 */
#include "clock/core/timers/clocktimers.h"

#include "clock/core/face/clocktick.h"
#include "clock/core/language/languagemessage.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/recordlists.h"
#include "clock/core/settings/settings.h"
#include "clock/core/timers/alarmactions.h"

namespace hv {

ClockTimers::ClockTimers(AlarmActions &actions)
    : m_actions(actions)
    , m_engine(actions)
{
}

void ClockTimers::setLists(const RecordLists &lists)
{
    m_lists = TimerLists(lists);
}

// Remembers the second it accepts, so a repeated call within that second returns false. The
// initial -1 matches no second, which makes the first tick due.
bool ClockTimers::dueOnClockTick(const ClockReading &reading)
{
    if (reading.clockSecond == m_lastSecond)
        return false;
    m_lastSecond = reading.clockSecond;
    return true;
}

// The active windows are rebuilt from settings on each run, so a changed setting counts from the
// next tick.
TimerTickOutcome ClockTimers::run(const ClockTick &tick, const Settings &settings, SnoozeList *snoozes)
{
    const TimerInput input{tick.reading(), tick.runTime(), tick.uptime(), ActiveWindows::fromSettings(settings)};
    return m_engine.timer2_Timer(input, m_lists, snoozes);
}

std::optional<int> ClockTimers::quarterTickDelay() const
{
    if (m_engine.needsQuarterTicks())
        return quarterTickMs;
    return std::nullopt;
}

void ClockTimers::startPauseReleased(const LanguageTable &language)
{
    if (m_engine.countdown().startPauseReleased(m_lists.firstCountdownRecord()) == Countdown::StartOutcome::NotEnabled)
        showNotEnabled(language);
}

void ClockTimers::stopReleased()
{
    m_engine.countdown().stopReleased();
}

void ClockTimers::startCountdown(const QString &hint, const LanguageTable &language)
{
    // The list may have been emptied while the menu was open: the built-in record then.
    const QString record = m_lists.countdown().lines().isEmpty() ? QString() : hint;
    if (m_engine.countdown().startCountdown(record) == Countdown::StartOutcome::NotEnabled)
        showNotEnabled(language);
}

// Hands over the engine's own alarm state, so the notice can hold the engine as an alarm does.
void ClockTimers::showNotEnabled(const LanguageTable &language)
{
    Notice notice;
    notice.texts = messageTexts(language, u"langMainCountdownNotUse");
    notice.icon = 1;
    notice.closeOnActivate = true;
    m_actions.showNotice(notice, m_engine.alarmState());
}

} // namespace hv
