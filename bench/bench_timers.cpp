/*
 * Times the timer core on the long lists from bench/fulltimerlists.h: an engine tick over three
 * lists parsed beforehand, and the parsing of the standard list by itself. The tick figure only
 * counts if no record fires, so a queued record turns the run into an error.
 */
#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"

#include "bench/fulltimerlists.h"

#include <benchmark/benchmark.h>

using namespace hv::bench;

// One engine tick that runs both scans: the second and the minute change every time.
static void BM_EngineTickThreeFullLists(benchmark::State &state)
{
    hv::TimerLists lists;
    lists.setStandard(standardLines());
    lists.setPeriodical(periodicalLines());
    lists.setSchedule(scheduleLines());
    // Declared before the engine that is given it, so it is destroyed after it.
    hv::NullAlarmActions actions;
    hv::TimerEngine engine(actions);
    hv::TimerInput inputs[2];
    for (int i = 0; i < 2; ++i) {
        hv::ClockReading &r = inputs[i].reading;
        r.clockYear = 2026;
        r.clockMonth = 12;
        r.clockDay = 14;
        // 14 December 2026 is a Monday, stored here as 2.
        r.clockWeekday = 2;
        r.clockHour = 3;
        r.clockHour12 = 3;
        // The inputs read 3:17:01 and 3:18:02; alternating them changes minute and second on every
        // tick.
        r.clockMinute = 17 + i;
        r.clockSecond = 1 + i;
        inputs[i].runTime = hv::ElapsedTime::fromSeconds(7200 + i);
        inputs[i].uptime = hv::ElapsedTime::fromSeconds(86'400 + i);
    }
    int turn = 0;
    for (auto _ : state) {
        const hv::TimerTickOutcome outcome = engine.timer2_Timer(inputs[turn], lists);
        benchmark::DoNotOptimize(outcome);
        if (!outcome.queued.isEmpty())
            state.SkipWithError("a record fired");
        turn = 1 - turn;
    }
}
BENCHMARK(BM_EngineTickThreeFullLists)->Unit(benchmark::kMicrosecond);

// A list is parsed once, when it is loaded or replaced.
static void BM_ParseTenThousandLines(benchmark::State &state)
{
    const QStringList lines = standardLines();
    for (auto _ : state) {
        // A new object each pass, so setStandard always starts from empty lists.
        hv::TimerLists lists;
        lists.setStandard(lines);
        benchmark::DoNotOptimize(lists.standard().records().data());
    }
}
BENCHMARK(BM_ParseTenThousandLines)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
