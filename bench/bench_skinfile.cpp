#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"
#include "skin/file/skinrecordfields.h"
#include "skin/file/skinrecordmodel.h"
#include "skin/model/defaultskin.h"

#include <QFile>
#include <QTemporaryDir>

#include "benchskins.h"

#include <benchmark/benchmark.h>

namespace {

// The built-in skin with ten full-HD 24-bit backgrounds, as stored bytes (about 62 MB).
const QByteArray &tenBackgroundSkin()
{
    static const QByteArray stored = [] {
        hv::SkinModel skin = *hv::buildDefaultSkin();
        for (int i = 0; i < hv::backgroundCount; ++i)
            skin.background[size_t(i)] = benchskins::wallpaperLike(i);
        skin.transparencyMode = 1;
        return hv::serializeSkinFile(hv::skinRecordOf(skin, skin.transparencyMode, 1, hv::encodeSkinPictures(skin)));
    }();
    return stored;
}

// What the clock does on a skin load, tints off: parse, check, decode every picture.
void BM_LoadTenFullHdBackgrounds(benchmark::State &state)
{
    const QByteArray &stored = tenBackgroundSkin();
    for (auto _ : state) {
        std::optional<hv::SkinLoad> load = hv::loadSkinBytes(stored);
        if (!load || load->fault != hv::SkinLoadFault::None)
            state.SkipWithError("the skin was refused");
        benchmark::DoNotOptimize(load);
    }
    state.SetBytesProcessed(state.iterations() * stored.size());
}
// Pictures are decoded on every core: wall time is what the user waits for.
BENCHMARK(BM_LoadTenFullHdBackgrounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through a file, as the clock reads it.
void BM_LoadTenFullHdBackgroundsFromFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten.hm1"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(tenBackgroundSkin()) != tenBackgroundSkin().size()) {
        state.SkipWithError("cannot write the skin file");
        return;
    }
    file.close();
    for (auto _ : state) {
        std::optional<hv::SkinLoad> load = hv::loadSkinFile(path);
        if (!load || load->fault != hv::SkinLoadFault::None)
            state.SkipWithError("the skin was refused");
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadTenFullHdBackgroundsFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The byte-level read alone: unscrambling and splitting into items.
void BM_ParseTenFullHdBackgrounds(benchmark::State &state)
{
    const QByteArray &stored = tenBackgroundSkin();
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::parseSkinFile(stored));
    state.SetBytesProcessed(state.iterations() * stored.size());
}
BENCHMARK(BM_ParseTenFullHdBackgrounds)->Unit(benchmark::kMillisecond);

// Writing the same skin from its record (the pictures' bytes are passed through).
void BM_WriteTenFullHdBackgrounds(benchmark::State &state)
{
    const hv::SkinFileRecord record = *hv::parseSkinFile(tenBackgroundSkin());
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::serializeSkinFile(record));
}
BENCHMARK(BM_WriteTenFullHdBackgrounds)->Unit(benchmark::kMillisecond);

// The file chooser's preview of the same file: the head and background 0 only.
void BM_PreviewTenFullHdBackgrounds(benchmark::State &state)
{
    const QByteArray &stored = tenBackgroundSkin();
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::parseSkinFilePreview(stored));
}
BENCHMARK(BM_PreviewTenFullHdBackgrounds)->Unit(benchmark::kMillisecond);

// One full-HD background through the bitmap decoder: a tenth of the load above.
void BM_DecodeOneFullHdBackground(benchmark::State &state)
{
    const QByteArray bytes = hv::parseSkinFile(tenBackgroundSkin())->pictures[0];
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::decodeSkinBitmap(bytes));
}
BENCHMARK(BM_DecodeOneFullHdBackground)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
