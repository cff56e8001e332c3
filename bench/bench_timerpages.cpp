#include "clock/core/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"

#include <benchmark/benchmark.h>

namespace {

QString two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

const hv::LanguageTable &english()
{
    static const hv::LanguageTable language =
        hv::LanguageTable::load(QStringLiteral(HV_LANG_DIR "/lang_hv_english.str"));
    return language;
}

// Full lists with texts of usual length and varied times, repeats and actions.
QStringList standardLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("0111110_1_%1_%2_%3_%4_01_%5_0022_0065_0010_/home/user/wake_up.wavtime_to_go")
                         .arg(two(i % 12), two(i % 60), two(i / 60 % 60), QString::number(i % 4), two(1 + i % 99)));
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
        lines.append(QStringLiteral("1_1_2027_%1_%2_%3_30_00_31_01_0021_0067_0008_https://example.org/bパーティー_開始")
                         .arg(two(1 + i % 12), two(1 + i % 28), two(i % 24)));
    return lines;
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
