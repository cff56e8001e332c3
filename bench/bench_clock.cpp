/*
 * Times a single clock reading with a time difference set, and a single tick driven by a fake time
 * source, both moving on 100 ms per iteration.
 */
#include "clock/core/face/clocktick.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/faketimesource.h"

#include <benchmark/benchmark.h>

// The clock reading runs ten times a second; with a time difference it does the most work.
static void BM_ReadClockWithDifference(benchmark::State &state)
{
    hv::Settings settings;
    settings.timeDiffeCheck = 1;
    settings.timeDiffeHr = -1;
    settings.timeDiffeMn = 30;
    // A quarter past midnight on New Year's Day, so going back an hour changes day, month and
    // year.
    QDateTime local(QDate(2021, 1, 1), QTime(0, 15, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(hv::readClock(local, settings));
        local = local.addMSecs(100);
    }
}
BENCHMARK(BM_ReadClockWithDifference);

static void BM_ClockTick(benchmark::State &state)
{
    hv::FakeTimeSource time(QDateTime(QDate(2021, 1, 1), QTime(9, 0)), 1000);
    hv::ClockTick tick(time.uptimeMs());
    const hv::Settings settings;
    for (auto _ : state) {
        // Advanced by hand, so no real waiting is measured.
        time.advance(100);
        benchmark::DoNotOptimize(tick.tick(time, settings));
    }
}
BENCHMARK(BM_ClockTick);

BENCHMARK_MAIN();
