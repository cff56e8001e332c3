#include "editor/document/skinexport.h"
#include "skin/file/skinbitmap.h"

#include <QFile>
#include <QTemporaryDir>

#include "benchskins.h"

#include <benchmark/benchmark.h>

namespace {

// A document whose ten backgrounds are full-HD 24-bit bitmap files (about 62 MB in all).
struct TenBackgrounds
{
    QTemporaryDir dir;
    hv::SkinDocument document;
    bool ok = true;

    TenBackgrounds()
    {
        for (int i = 0; i < hv::backgroundCount; ++i) {
            const QString path = dir.filePath(QStringLiteral("back%1.bmp").arg(i));
            const QByteArray bytes = hv::encodeSkinBitmap(benchskins::wallpaperLike(i));
            QFile file(path);
            ok = ok && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
            document.fields.backgroundPath[size_t(i)] = path;
        }
    }
};

// The editor's export: read the bitmap files, assemble and scramble, replace the skin file.
void BM_ExportTenFullHdBackgrounds(benchmark::State &state)
{
    TenBackgrounds skin;
    if (!skin.ok) {
        state.SkipWithError("cannot write the bitmap files");
        return;
    }
    const QString out = skin.dir.filePath(QStringLiteral("out.hm1"));
    QRandomGenerator random(1);
    for (auto _ : state) {
        const hv::SkinExportResult result = hv::exportSkinFile(skin.document, out, random);
        if (!result.ok)
            state.SkipWithError("the export failed");
    }
    state.SetBytesProcessed(state.iterations() * QFile(out).size());
}
BENCHMARK(BM_ExportTenFullHdBackgrounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the write: reading the bitmap files and assembling the stored bytes.
void BM_AssembleTenFullHdBackgrounds(benchmark::State &state)
{
    TenBackgrounds skin;
    if (!skin.ok) {
        state.SkipWithError("cannot write the bitmap files");
        return;
    }
    for (auto _ : state) {
        const hv::DocumentPictureFiles files(skin.document.fields, skin.dir.path());
        benchmark::DoNotOptimize(
            hv::serializeSkinFile(hv::skinRecordFromDocument(skin.document.fields, 1, files.bytes())));
    }
}
BENCHMARK(BM_AssembleTenFullHdBackgrounds)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
