#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"

#include <benchmark/benchmark.h>

namespace {

QString two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Full lists whose records do not fire at 03:17 and 03:18, with texts of usual length.
QStringList standardLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("0111110_1_%1_%2_%3_0_01_01_0022_0065_0010_/home/user/wake_up.wavtime_to_go")
                         .arg(two(5 + i % 19), two(i % 60), two(i / 60 % 60)));
    return lines;
}

QStringList periodicalLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("1111111_1_%1_00_23_%2_%3_00_01_0000_0049_0009_時報です_時報です")
                         .arg(two(5 + i % 10), two(i % 60), QString::number(1 + i % 120).rightJustified(4, u'0')));
    return lines;
}

QStringList scheduleLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("1_1_2027_%1_%2_%3_30_00_31_01_0023_0069_0008_https://example.org/a_bパーティー_開始")
                         .arg(two(1 + i % 12), two(1 + i % 28), two(i % 24)));
    return lines;
}

} // namespace

// One engine tick that runs both scans: the second and the minute change every time.
static void BM_EngineTickThreeFullLists(benchmark::State &state)
{
    hv::TimerLists lists;
    lists.setStandard(standardLines());
    lists.setPeriodical(periodicalLines());
    lists.setSchedule(scheduleLines());
    hv::NullAlarmActions actions;
    hv::TimerEngine engine(actions);
    hv::TimerInput inputs[2];
    for (int i = 0; i < 2; ++i) {
        hv::ClockReading &r = inputs[i].reading;
        r.clockYear = 2026;
        r.clockMonth = 12;
        r.clockDay = 14;
        r.clockWeekday = 2;
        r.clockHour = 3;
        r.clockHour12 = 3;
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
        hv::TimerLists lists;
        lists.setStandard(lines);
        benchmark::DoNotOptimize(lists.standard().records().data());
    }
}
BENCHMARK(BM_ParseTenThousandLines)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
