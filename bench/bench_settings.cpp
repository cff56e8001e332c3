#include "clock/core/settings/settingsstore.h"
#include "clock/platform/fake/fakescreeninfo.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

hv::RecordLists sampleLists(int records)
{
    hv::RecordLists lists;
    for (int i = 0; i < records; ++i) {
        lists.standard.append(QStringLiteral("%1_1_0700_0000_Wake up, it is time_").arg(i, 4, 10, QLatin1Char('0')));
        lists.launcher.append(QStringLiteral("/usr/bin/program%1_").arg(i));
    }
    return lists;
}

} // namespace

// Start-up cost: the settings file and the five lists, with `records` lines in two of them.
static void BM_LoadSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    const hv::FakeScreenInfo screens;
    hv::SettingsStore store(dir.path(), screens);
    store.saveSettings(hv::Settings(), sampleLists(int(state.range(0))), QPoint(10, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.loadSettings());
}
BENCHMARK(BM_LoadSettings)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Runs on every mouse release over the clock while settings are saved as they change.
static void BM_SaveWindowPos(benchmark::State &state)
{
    QTemporaryDir dir;
    const hv::FakeScreenInfo screens;
    hv::SettingsStore store(dir.path(), screens);
    store.saveSettings(hv::Settings(), {}, QPoint(10, 10));
    int x = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.saveWindowPos(QPoint(++x % 1000, 10)));
}
BENCHMARK(BM_SaveWindowPos)->Unit(benchmark::kMicrosecond);

// Every list and the settings changed: all six files are written.
static void BM_SaveSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    const hv::FakeScreenInfo screens;
    hv::SettingsStore store(dir.path(), screens);
    const hv::RecordLists lists[] = {sampleLists(100), sampleLists(99)};
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        benchmark::DoNotOptimize(store.saveSettings(hv::Settings(), lists[turn % 2], QPoint(turn % 2, 10)));
    }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// An exit with nothing changed: the files are compared, none is written.
static void BM_SaveSettingsUnchanged(benchmark::State &state)
{
    QTemporaryDir dir;
    const hv::FakeScreenInfo screens;
    hv::SettingsStore store(dir.path(), screens);
    const hv::RecordLists lists = sampleLists(100);
    store.saveSettings(hv::Settings(), lists, QPoint(10, 10));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.saveSettings(hv::Settings(), lists, QPoint(10, 10)));
}
BENCHMARK(BM_SaveSettingsUnchanged)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
