#pragma once

#include "clock/core/face/clockreading.h"
#include "clock/core/settings/settings.h"
#include "clock/core/timers/fake/fakealarmactions.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"

#include <QDateTime>

// The engine with its lists and a fake for the alarms, driven at times the test chooses. The
// program started at `started`, the system an hour before.
struct TimerFixture
{
    explicit TimerFixture(const QDateTime &started)
        : started(started)
        , boot(started.addSecs(-3600))
    {
    }

    hv::TimerInput inputAt(const QDateTime &at) const
    {
        return {hv::readClock(at, settings), hv::ElapsedTime::fromSeconds(started.secsTo(at)),
                hv::ElapsedTime::fromSeconds(boot.secsTo(at)), hv::ActiveWindows::fromSettings(settings)};
    }

    hv::TimerTickOutcome tick(const QDateTime &at) { return engine.timer2_Timer(inputAt(at), lists); }

    QDateTime started;
    QDateTime boot;
    hv::Settings settings;
    hv::TimerLists lists;
    hv::FakeAlarmActions actions;
    hv::TimerEngine engine{actions};
};
