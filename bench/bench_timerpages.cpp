#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"

#include "bench/fulltimerlists.h"

#include <benchmark/benchmark.h>

using namespace hv::bench;

namespace {

const hv::LanguageTable &english()
{
    static const hv::LanguageTable language =
        hv::LanguageTable::load(QStringLiteral(HV_LANG_DIR "/lang_hv_english.str"));
    return language;
}

hv::TimerRows loadedStandardRows()
{
    hv::TimerRows rows(hv::TimerPageKind::Standard);
    rows.load(standardLines(), english());
    return rows;
}

} // namespace

// The options dialog opens: a full standard list becomes rows.
static void BM_LoadTenThousandStandardRows(benchmark::State &state)
{
    const QStringList lines = standardLines();
    for (auto _ : state) {
        hv::TimerRows rows(hv::TimerPageKind::Standard);
        rows.load(lines, english());
        benchmark::DoNotOptimize(rows.rows().data());
    }
}
BENCHMARK(BM_LoadTenThousandStandardRows)->Unit(benchmark::kMillisecond);

// The three long lists together, as the dialog opens with all of them full.
static void BM_LoadThreeFullLists(benchmark::State &state)
{
    const QStringList lists[] = {standardLines(), periodicalLines(), scheduleLines()};
    const hv::TimerPageKind kinds[] = {hv::TimerPageKind::Standard, hv::TimerPageKind::Periodical,
                                       hv::TimerPageKind::Schedule};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            hv::TimerRows rows(kinds[i]);
            rows.load(lists[i], english());
            benchmark::DoNotOptimize(rows.rows().data());
        }
    }
}
BENCHMARK(BM_LoadThreeFullLists)->Unit(benchmark::kMillisecond);

// A click on a column header, alternating between two columns so that each sort has work to do.
static void BM_SortTenThousandRows(benchmark::State &state)
{
    hv::TimerRows rows = loadedStandardRows();
    constexpr int columns[] = {2, 5}; // time, repeat
    int turn = 0;
    for (auto _ : state) {
        rows.sort(columns[turn]);
        benchmark::DoNotOptimize(rows.rows().data());
        turn = 1 - turn;
    }
}
BENCHMARK(BM_SortTenThousandRows)->Unit(benchmark::kMillisecond);

// OK: the rows become the list's lines again.
static void BM_LinesOfTenThousandRows(benchmark::State &state)
{
    const hv::TimerRows rows = loadedStandardRows();
    for (auto _ : state) {
        const hv::TimerRows::Lines written = rows.lines();
        if (!written.refused.empty())
            state.SkipWithError("a row was refused");
        benchmark::DoNotOptimize(written.lines.constData());
    }
}
BENCHMARK(BM_LinesOfTenThousandRows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
