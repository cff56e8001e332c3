#include "clock/core/face/clocktick.h"

#include "clock/core/settings/settings.h"
#include "clock/platform/timesource.h"

#include <algorithm>

namespace hv {

ElapsedTime ElapsedTime::fromSeconds(qint64 totalSeconds)
{
    return {totalSeconds, totalSeconds / 3600, int(totalSeconds / 60 % 60), int(totalSeconds % 60)};
}

ClockTick::ClockTick(qint64 startUptimeMs)
    : m_startSeconds(startUptimeMs / 1000)
    , m_lastTickUptimeMs(startUptimeMs)
{
}

ClockTick::Outcome ClockTick::tick(const TimeSource &time, const Settings &settings)
{
    m_reading = readClock(time.now(), settings);
    const qint64 uptimeMs = time.uptimeMs();
    // Normally 1; more when ticks were paced out or came late.
    const int periods = int(std::clamp<qint64>((uptimeMs - m_lastTickUptimeMs + 50) / 100, 1, 10));
    m_lastTickUptimeMs = uptimeMs;
    bool refresh;
    if (m_reading.clockSecond == m_lastSecond) {
        // Twice a second: here on the tick that reaches the second half (tick 5 when every
        // tick comes), and below on the first tick of a new second.
        refresh = m_tickInSecond < 5 && m_tickInSecond + periods >= 5;
        m_tickInSecond += periods;
    } else {
        refresh = true;
        m_tickInSecond = 0;
        m_lastSecond = m_reading.clockSecond;
    }

    Outcome outcome;
    if (!refresh)
        return outcome;
    const qint64 uptimeSeconds = uptimeMs / 1000;
    m_uptime = ElapsedTime::fromSeconds(uptimeSeconds);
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

int nextTickDelay(int millisecond, bool everyTick, bool secondHalfDiffers)
{
    // Counted from the marks moved by tickAfterMarkMs; the first milliseconds of a second still
    // belong to the end of the one before.
    const int sinceMark = (millisecond + 1000 - tickAfterMarkMs) % 1000;
    if (everyTick)
        return 100 - sinceMark % 100;
    if (sinceMark < 500 && !secondHalfDiffers)
        return 1000 - sinceMark;
    return 500 - sinceMark % 500;
}

} // namespace hv
