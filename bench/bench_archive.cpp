/*
 * Measures packing fifty generated skin files into one archive and extracting them again. Both
 * benchmarks write their input to a temporary directory before the timed loop, so only the archive
 * work is counted, and each iteration reuses the same output path.
 */
#include "archive/format/archiveextract.h"
#include "archive/format/archivewriter.h"
#include "common/atomicfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int skinCount = 50;

// A skin of about 1 MB: one large background and 31 smaller pictures.
hv::SkinFileRecord megabyteSkin(int seed)
{
    hv::SkinFileRecord record;
    record.marker = 1000 + seed;
    record.laterMarkers.fill(record.marker);
    for (int i = 0; i < hv::skinFilePictureCount; ++i) {
        const qsizetype size = i == 0 ? 640 * 1024 : 12 * 1024;
        // Left uninitialized because the loop below writes each byte.
        QByteArray picture(size, Qt::Uninitialized);
        // A repeating pattern that needs no random source: 31 is odd, so any 256 bytes in a row
        // hold each value once. Seed and picture number shift the start; seed 2, picture 3 begins
        // with 2 * 7 + 3 = 17.
        for (qsizetype b = 0; b < size; ++b)
            picture[b] = char((b * 31 + seed * 7 + i) & 0xff);
        record.pictures[size_t(i)] = picture;
    }
    return record;
}

QStringList writeSkins(const QDir &dir)
{
    QStringList paths;
    for (int i = 0; i < skinCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("skin%1.hm1").arg(i));
        hv::writeFileAtomically(path, hv::serializeSkinFile(megabyteSkin(i)));
        paths << path;
    }
    return paths;
}

void BM_PackFiftySkins(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QStringList paths = writeSkins(QDir(dir.path()));
    const QString archive = dir.filePath(QStringLiteral("skins.hvm"));
    for (auto _ : state) {
        if (hv::packArchive(paths, QStringLiteral("prompt"), QStringLiteral("label"), archive) != hv::ArchiveResult::Ok)
            state.SkipWithError("packing failed");
    }
}
// Wall-clock time, since waiting for the disk doesn't show up as CPU time.
BENCHMARK(BM_PackFiftySkins)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtractFiftySkins(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("skins.hvm"));
    hv::packArchive(writeSkins(QDir(dir.path())), QStringLiteral("prompt"), QStringLiteral("label"), archive);
    const QString folder = dir.filePath(QStringLiteral("out"));
    // Created once, ahead of the timing.
    QDir().mkpath(folder);
    for (auto _ : state) {
        if (hv::extractArchive(archive, folder, "user") != hv::ArchiveResult::Ok)
            state.SkipWithError("extraction failed");
    }
}
BENCHMARK(BM_ExtractFiftySkins)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
