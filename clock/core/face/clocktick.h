#pragma once

#include "clock/core/face/clockreading.h"

#include <QtGlobal>

namespace hv {

struct Settings;
class TimeSource;

// A span of seconds split the way the options dialog shows it; hours are not reduced to a day.
struct ElapsedTime
{
    qint64 totalSeconds = 0;
    qint64 hours = 0;
    int minutes = 0; // within the hour
    int seconds = 0; // within the minute

    static ElapsedTime fromSeconds(qint64 totalSeconds);
    bool operator==(const ElapsedTime &) const = default;
};

// The state the 100 ms clock tick carries from one tick to the next.
class ClockTick
{
public:
    // startUptimeMs: the system uptime when the main window was created.
    explicit ClockTick(qint64 startUptimeMs);

    struct Outcome
    {
        // True on the two ticks a second (tickInSecond 0 and 5) that refreshed uptime and
        // run time; titles follow on these ticks.
        bool refreshed = false;
        // The sleep time ran out: save and quit.
        bool sleepExpired = false;
    };

    // Reads the time source once and advances the tick state. A tick that comes after a longer
    // pause (an idle clock ticks only on the half seconds) counts the 100 ms periods it stands for.
    Outcome tick(const TimeSource &time, const Settings &settings);

    const ClockReading &reading() const { return m_reading; }
    int tickInSecond() const { return m_tickInSecond; }
    int lastSecond() const { return m_lastSecond; }
    qint64 startSeconds() const { return m_startSeconds; }
    const ElapsedTime &uptime() const { return m_uptime; }
    const ElapsedTime &runTime() const { return m_runTime; }

private:
    ClockReading m_reading;
    int m_tickInSecond = 0;
    int m_lastSecond = 100; // no second seen yet
    qint64 m_startSeconds = 0;
    qint64 m_lastTickUptimeMs = 0;
    ElapsedTime m_uptime;
    ElapsedTime m_runTime;
};

// Whether the clock quits now; the run time is checked twice a second.
bool sleepTimeReached(const Settings &settings, const ElapsedTime &runTime);

// Ticks come this long after each mark rather than on it: a timer that fires a hair early then
// never reads the half second before the one it was set for, and the clock does not wake
// together with everything else that keeps time on the whole second (side by side with xclock,
// waking on the mark cost about 0.2 ms more CPU per wake-up). Nobody sees 2 ms.
inline constexpr int tickAfterMarkMs = 2;

// Milliseconds from `millisecond` (within the current second) to the next tick: the next
// 100 ms mark while something needs every tick (the pointer over the clock, a drag); else the
// next half second, the finest step at which an idle frame can change, or the next whole
// second when the second half of this one will look the same as its first.
int nextTickDelay(int millisecond, bool everyTick, bool secondHalfDiffers = true);

} // namespace hv
