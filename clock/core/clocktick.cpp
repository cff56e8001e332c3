/*
 * Advances the clock by one tick: takes a new reading, counts the calls that fall in the same
 * second, and on calls 0 and 5 of that count refreshes the uptime and run time and checks the
 * sleep time.
 */
#include "clock/core/clocktick.h"

#include "clock/core/settings.h"
#include "clock/platform/timesource.h"

namespace hv {

ElapsedTime ElapsedTime::fromSeconds(qint64 totalSeconds)
{
    // Hours keep growing past a day: 90061 seconds split into 25 hours, 1 minute and 1 second.
    return {totalSeconds, totalSeconds / 3600, int(totalSeconds / 60 % 60), int(totalSeconds % 60)};
}

ClockTick::ClockTick(qint64 startUptimeMs)
    : m_startSeconds(startUptimeMs / 1000)
{
}

ClockTick::Outcome ClockTick::tick(const TimeSource &time, const Settings &settings)
{
    m_reading = readClock(time.now(), settings);
    if (m_reading.clockSecond == m_lastSecond) {
        ++m_tickInSecond;
    } else {
        m_tickInSecond = 0;
        m_lastSecond = m_reading.clockSecond;
    }

    Outcome outcome;
    if (m_tickInSecond != 0 && m_tickInSecond != 5)
        return outcome;
    const qint64 uptimeSeconds = time.uptimeMs() / 1000;
    m_uptime = ElapsedTime::fromSeconds(uptimeSeconds);
    // Both ends are cut to whole seconds before subtracting, so run time steps together with
    // uptime.
    m_runTime = ElapsedTime::fromSeconds(uptimeSeconds - m_startSeconds);
    outcome.refreshed = true;
    outcome.sleepExpired = sleepTimeReached(settings, m_runTime);
    return outcome;
}

bool sleepTimeReached(const Settings &settings, const ElapsedTime &runTime)
{
    // At or past the minute, not only on it: a suspended machine may wake after it.
    return settings.sleepCheck == 1 && settings.sleepMinute > 0 && runTime.totalSeconds / 60 >= settings.sleepMinute;
}

} // namespace hv
