// The options dialog: from the command to a shown dialog, OK's take-over and a sort, with full
// timer lists, 100 launcher entries and the shipped English language file.
#include "clock/core/language/languagetable.h"
#include "clock/core/timers/timerrecords.h"
#include "clock/ui/options/tfrm_opt.h"
#include "clock/ui/options/timerpagewidget.h"
#include "tests/ui/fakeoptionshost.h"

#include "bench/fulltimerlists.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

// Full lists: 10,000 records on each of the three timer pages and 100 countdowns.
std::array<QStringList, 4> fullLists()
{
    // The fourth list starts empty and is filled with the countdowns below.
    std::array<QStringList, 4> lists{hv::bench::standardLines(), hv::bench::periodicalLines(),
                                     hv::bench::scheduleLines(), {}};
    for (int i = 0; i < 100; ++i) {
        hv::CountdownRecord countdown;
        countdown.minutes = i;
        // The remainder keeps the seconds below 60: entry 75 becomes 75 minutes and 15 seconds.
        countdown.seconds = i % 60;
        // std::get throws if toLine gives the variant's other alternative, so a record that yields
        // no line stops the run.
        lists[3].append(std::get<QString>(countdown.toLine()));
    }
    return lists;
}

hv::OptionsOpening opening()
{
    hv::OptionsOpening opening;
    opening.languagePath = QDir(QStringLiteral(HV_LANG_DIR)).filePath(QStringLiteral("lang_hv_english.str"));
    opening.settings.langFileName = opening.languagePath;
    for (int i = 0; i < 100; ++i)
        opening.launcher.append(QStringLiteral("/usr/bin/program%1").arg(i));
    opening.timerLines = fullLists();
    opening.screen = QSize(1920, 1080);
    opening.clockWindow = QSize(170, 85);
    return opening;
}

// Building, showing and destroying the dialog all fall inside the timed loop; the opening data and
// the language table are prepared once outside it.
void openToShown(benchmark::State &state)
{
    const hv::OptionsOpening start = opening();
    const hv::LanguageTable language = hv::LanguageTable::load(start.languagePath);
    FakeOptionsHost host;
    for (auto _ : state) {
        hv::Tfrm_opt dialog(start, language, host);
        dialog.show();
        // Handles the events that show() has queued, so that their cost is part of the figure.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.isVisible());
    }
}
// The first opening in a process also loads the style, fonts and icons of the dialogs.
void BM_OptionsFirstOpenToShown(benchmark::State &state)
{
    openToShown(state);
}
// One iteration, and registered ahead of the others, because a process has only one first opening.
BENCHMARK(BM_OptionsFirstOpenToShown)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OptionsOpenToShown(benchmark::State &state)
{
    openToShown(state);
}
BENCHMARK(BM_OptionsOpenToShown)->Unit(benchmark::kMillisecond);

void BM_OptionsOk(benchmark::State &state)
{
    const hv::OptionsOpening start = opening();
    const hv::LanguageTable language = hv::LanguageTable::load(start.languagePath);
    FakeOptionsHost host;
    for (auto _ : state) {
        // Construction is kept out of the figure. The dialog's destruction isn't: it happens at
        // the end of the loop body, with the clock running again.
        state.PauseTiming();
        hv::Tfrm_opt dialog(start, language, host);
        state.ResumeTiming();
        dialog.accept();
        benchmark::DoNotOptimize(dialog.result().launcher.size());
    }
}
BENCHMARK(BM_OptionsOk)->Unit(benchmark::kMillisecond);

// A header click on a page of 10,000 rows: sorted and shown again.
void BM_OptionsSortColumn10000(benchmark::State &state)
{
    const hv::OptionsOpening start = opening();
    const hv::LanguageTable language = hv::LanguageTable::load(start.languagePath);
    FakeOptionsHost host;
    hv::Tfrm_opt dialog(start, language, host);
    dialog.show();
    QCoreApplication::processEvents();
    auto *page = dialog.findChild<hv::TimerPageWidget *>(QStringLiteral("tab_tmr"));
    int column = 0;
    for (auto _ : state) {
        // Emits the header's signal directly, in place of a mouse click. The column moves on each
        // time, 0 to 7 and back to 0, so successive iterations don't sort by the same one.
        Q_EMIT page->list().header()->sectionClicked(column);
        column = (column + 1) % 8;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OptionsSortColumn10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed before any benchmark runs, since they create widgets. It also takes Qt's own options
    // out of argv before the benchmark library parses the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
