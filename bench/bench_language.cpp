#include "clock/core/settings/ctrlssection.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/settings/settings.h"
#include "common/inidocument.h"

#include <benchmark/benchmark.h>

namespace {

const QString englishFile = QStringLiteral(HV_LANG_DIR "/lang_hv_english.str");

} // namespace

// At start-up and after a new language file is chosen: resolve the path, read the file, fill
// the table.
static void BM_LoadLanguage(benchmark::State &state)
{
    hv::Settings settings;
    settings.langFileName = englishFile;
    hv::LanguageLoader loader(settings, QStringLiteral(HV_LANG_DIR));
    for (auto _ : state)
        benchmark::DoNotOptimize(loader.load());
}
BENCHMARK(BM_LoadLanguage)->Unit(benchmark::kMicrosecond);

// Each time the options dialog opens: its 300-odd "ctrls" keys, column widths included.
static void BM_ReadOptionsCaptions(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::loadControlCaptions(englishFile, hv::CaptionForm::Options, 1.5));
}
BENCHMARK(BM_ReadOptionsCaptions)->Unit(benchmark::kMicrosecond);

// The share of the two above that is reading and splitting the file, before any key is looked up.
static void BM_ParseLanguageFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::IniDocument::load(englishFile));
}
BENCHMARK(BM_ParseLanguageFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
