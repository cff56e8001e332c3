// Seeds and figures for the skin file and archive corpora.
//
//   fuzz_seeds write fuzz/corpus/fuzz_skinfile fuzz/corpus/fuzz_archive
//       writes the seed-* files: real skins through the project's writers (the built-in skin, the
//       test fixtures, every display mode and analog element on, every bitmap kind) with tiny
//       pictures, and archives holding them. The output is the same on every run.
//   fuzz_seeds skins FOLDER    how many files parse and how many load without a fallback
//   fuzz_seeds archives FOLDER how many parse and how many hold only skins that load
#include "bitmapbuilder.h"

#include "archive/format/archivereader.h"
#include "archive/format/archivewriter.h"
#include "bench/benchskins.h"
#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"
#include "skin/file/skinrecordfields.h"
#include "skin/file/skinrecordmodel.h"
#include "skin/model/defaultskin.h"
#include "tests/archive/archivefixture.h"
#include "tests/skin/tst_skinfile_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using hvfuzz::BitmapShape;

constexpr qint32 seedMarker = 0x0C10C4;

// The skin as its editor would save it, with a fixed marker so the seeds do not change.
hv::SkinFileRecord recordOf(const hv::SkinModel &skin)
{
    return hv::skinRecordOf(skin, skin.transparencyMode, seedMarker, hv::encodeSkinPictures(skin));
}

// The built-in skin with every picture shrunk to a few pixels.
hv::SkinModel tinyBuiltin()
{
    hv::SkinModel skin = *hv::buildDefaultSkin();
    for (int i = 0; i < hv::skinFilePictureCount; ++i) {
        QImage &picture = *hv::skinPictureSlot(skin, i).picture;
        picture = picture.scaled(std::max(1, picture.width() / 16), std::max(1, picture.height() / 16));
    }
    skin.transparencyMode = 1; // the built-in 0 would be refused from a file
    return skin;
}

// Every digit, string, countdown and analog display on, in every mode, and every button used.
hv::SkinModel everyDisplay()
{
    hv::SkinModel skin = tinyBuiltin();
    skin.transparencyMode = 3;
    skin.digitMode = {hv::DisplayOpaque,
                      hv::DisplayTransparent,
                      hv::DisplayOpaqueNoCountdown,
                      hv::DisplayTransparentNoCountdown,
                      hv::DisplayOpaque,
                      hv::DisplayTransparent};
    skin.digitFormat = {u"Y4//Mo//Da"_s, u"Ho::Mi::Se"_s, u"Hr::Mn__Sd"_s, u"Y2//Mh//Dy"_s, u"Jc"_s, u"Hs::Mi"_s};
    skin.digitSet = {1, 2, 3, 1, 2, 3};
    skin.stringMode = {hv::DisplayOpaque, hv::DisplayTransparent, hv::DisplayTransparentNoCountdown};
    skin.stringFormat = {u"Wk"_s, u"2h__Wk"_s, u"2h"_s};
    skin.stringSet = {1, 2, 3};
    skin.countdownMode = hv::DisplayTransparent;
    skin.countdownFormat = u"S4::Mn//Se"_s;
    skin.analogMode = {hv::DisplayOpaque, hv::DisplayTransparent, hv::DisplayOpaqueNoCountdown};
    benchskins::useEveryAnalogElement(skin);
    skin.handImage = {fixture::solid(3, 2, qRgb(200, 0, 0)), fixture::solid(2, 3, qRgb(0, 200, 0)),
                      fixture::solid(1, 4, qRgb(0, 0, 200))};
    skin.buttonUse.fill(1);
    for (int k = 0; k < hv::backgroundCount; ++k) {
        skin.backNumber[size_t(k)] = (k * 3) % hv::backgroundCount;
        skin.backSpan[size_t(k)] = k + 1;
    }
    return skin;
}

// One picture of every header kind, depth and compression the reader takes; the rest empty.
hv::SkinFileRecord everyBitmapKind()
{
    hvfuzz::Random random(7);
    const auto plain = [&](BitmapShape shape) { return hvfuzz::makeBitmap(shape, hvfuzz::plainRows(shape, random)); };
    const auto runs = [&](BitmapShape shape, int ops) {
        return hvfuzz::makeBitmap(shape, hvfuzz::runLengthPixels(shape, random, ops));
    };
    using hvfuzz::bitmapBitFields, hvfuzz::bitmapRunLength4, hvfuzz::bitmapRunLength8;
    hv::SkinFileRecord record = recordOf(tinyBuiltin());
    record.pictures = {
        hv::encodeSkinBitmap(fixture::solid(5, 4, qRgb(1, 2, 3))),
        plain({.width = 9, .height = 3, .bitCount = 1}),
        plain({.width = 7, .height = 3, .bitCount = 4}),
        plain({.width = 5, .height = 5, .bitCount = 8}),
        plain({.width = 5, .height = 2, .bitCount = 8, .colours = 2}),
        plain({.width = 4, .height = 3, .bitCount = 16}),
        plain({.width = 4, .height = 3, .bitCount = 16, .compression = bitmapBitFields}),
        plain({.width = 3, .height = 3, .bitCount = 32}),
        plain({.width = 3, .height = 3, .bitCount = 32, .compression = bitmapBitFields}),
        plain({.width = 3, .height = 2, .bitCount = 32, .compression = bitmapBitFields, .infoSize = 124}),
        plain({.width = 4, .height = 2, .bitCount = 24, .infoSize = 108}),
        plain({.width = 4, .height = 4, .bitCount = 24, .infoSize = 12}),
        plain({.width = 4, .height = 3, .bitCount = 8, .infoSize = 12}),
        plain({.width = 5, .height = 3, .bitCount = 4, .infoSize = 12}),
        plain({.width = 9, .height = 2, .bitCount = 1, .infoSize = 12}),
        plain({.width = 4, .height = -4, .bitCount = 24}),
        plain({.width = 6, .height = -3, .bitCount = 8}),
        runs({.width = 6, .height = 6, .bitCount = 8, .compression = bitmapRunLength8}, 24),
        runs({.width = 7, .height = 5, .bitCount = 4, .compression = bitmapRunLength4}, 24),
        // Larger than their runs cover, as far as the loader allows (the palettes count as bytes).
        runs({.width = 300, .height = 200, .bitCount = 8, .compression = bitmapRunLength8}, 12),
        runs({.width = 64, .height = 40, .bitCount = 4, .compression = bitmapRunLength4}, 12),
    };
    return record;
}

QList<hv::ArchiveSkin> fixtureSkins()
{
    QList<hv::ArchiveSkin> skins;
    for (int seed = 1; seed <= 3; ++seed)
        skins.append({"fixture" + QByteArray::number(seed) + ".hm1", archivefixture::skin(seed)});
    return skins;
}

// Writes one seed and says whether a skin file among them is shown or why not.
bool writeSeed(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    std::printf("%s %s (%lld bytes)\n", written ? "wrote" : "FAILED", qPrintable(file.fileName()),
                static_cast<long long>(bytes.size()));
    if (name.endsWith(u".hm1"_s)) {
        const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(bytes);
        const QString outcome = !load ? u"no built-in pictures"_s
            : load->fault == hv::SkinLoadFault::None ? u"loads"_s
                                                      : load->reason;
        std::printf("  %s\n", qPrintable(outcome));
    }
    return written;
}

// The stored bytes with the trailer and padding gone and the stream ending inside a group, so
// the last bytes of the last picture are read as stored (a BMP reader ignores a byte added after
// the pixels to get there).
QByteArray withShortLastGroup(hv::SkinFileRecord record)
{
    for (;;) {
        QByteArray plain = hv::unscrambleSkinBytes(hv::serializeSkinFile(record));
        const QByteArray &last = record.pictures.back();
        plain.truncate(plain.lastIndexOf(last) + last.size());
        const qsizetype whole = plain.size() - plain.size() % 3;
        if (whole != plain.size())
            return hv::scrambleSkinBytes(plain.first(whole)) + plain.sliced(whole);
        record.pictures.back().append('\0');
    }
}

int writeSeeds(const QDir &skins, const QDir &archives)
{
    const hv::SkinFileRecord builtin = recordOf(tinyBuiltin());
    const hv::SkinFileRecord every = recordOf(everyDisplay());
    const hv::SkinFileRecord bitmaps = everyBitmapKind();
    hv::SkinFileRecord shortTail = recordOf(everyDisplay());
    shortTail.pictures.back() = hv::encodeSkinBitmap(fixture::solid(2, 2, qRgb(9, 8, 7)));

    bool ok = writeSeed(skins, u"seed-builtin-tiny.hm1"_s, hv::serializeSkinFile(builtin))
        && writeSeed(skins, u"seed-every-display.hm1"_s, hv::serializeSkinFile(every))
        && writeSeed(skins, u"seed-every-bitmap-kind.hm1"_s, hv::serializeSkinFile(bitmaps))
        && writeSeed(skins, u"seed-short-last-group.hm1"_s, withShortLastGroup(shortTail))
        && writeSeed(skins, u"seed-fixture-distinct.hm1"_s, hv::serializeSkinFile(skinfile_fixture::distinctRecord()))
        && writeSeed(skins, u"seed-fixture-archive-skin.hm1"_s, hv::serializeSkinFile(archivefixture::skin(1)));

    const QList<hv::ArchiveSkin> realSkins{{"builtin.hm1", builtin},
                                           {"\xe6\x99\x82\xe8\xa8\x88.hm1", every}, // a Japanese name
                                           {"bitmaps.hm1", bitmaps}};
    ok = ok
        && writeSeed(archives, u"seed-real-skins.hvm"_s,
                 hv::assembleArchive(realSkins, "Unpack these skins?", "Horvane skins"))
        && writeSeed(archives, u"seed-fixture-skins.hvm"_s, hv::assembleArchive(fixtureSkins(), "prompt", "label"))
        && writeSeed(archives, u"seed-one-skin.hvm"_s, hv::assembleArchive({{"every.hm1", every}}, {}, {}));
    return ok ? 0 : 1;
}

// Calls visit with the bytes of every file under folder, timing each; prints the slowest.
int eachFile(const QString &folder, const std::function<void(const QByteArray &)> &visit)
{
    int count = 0;
    qint64 slowest = -1;
    QString slowestName;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QElapsedTimer timer;
        timer.start();
        visit(file.readAll());
        if (timer.elapsed() > slowest) {
            slowest = timer.elapsed();
            slowestName = path;
        }
        ++count;
    }
    std::printf("slowest: %s (%lld ms)\n", qPrintable(slowestName), static_cast<long long>(slowest));
    return count;
}

bool loadsFully(const QByteArray &stored)
{
    const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(stored);
    return load && load->fault == hv::SkinLoadFault::None;
}

int countSkins(const QString &folder)
{
    int parsed = 0;
    // Why the built-in skin was shown instead (none when it was not), with one example each.
    std::map<int, std::pair<int, QString>> outcomes;
    const int count = eachFile(folder, [&](const QByteArray &bytes) {
        parsed += hv::parseSkinFile(bytes).has_value();
        const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(bytes);
        auto &[files, example] = outcomes[load ? int(load->fault) : -1];
        if (files++ == 0)
            example = load ? load->reason : u"no built-in pictures"_s;
    });
    std::printf("%d files, %d parse, %d load fully\n", count, parsed, outcomes[int(hv::SkinLoadFault::None)].first);
    for (const auto &[fault, outcome] : outcomes)
        std::printf("  %4d fault %d %s\n", outcome.first, fault, qPrintable(outcome.second));
    return 0;
}

int countArchives(const QString &folder)
{
    int parsed = 0, loaded = 0;
    const int count = eachFile(folder, [&](const QByteArray &bytes) {
        const hv::ParsedArchive archive = hv::parseArchive(bytes);
        if (archive.result != hv::ArchiveResult::Ok)
            return;
        ++parsed;
        loaded += std::all_of(archive.skins.begin(), archive.skins.end(),
                              [](const hv::ArchiveSkin &skin) { return loadsFully(hv::serializeSkinFile(skin.record)); });
    });
    std::printf("%d files, %d parse, %d hold only skins that load fully\n", count, parsed, loaded);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"write" && argc == 4)
        return writeSeeds(QDir(QString::fromLocal8Bit(argv[2])), QDir(QString::fromLocal8Bit(argv[3])));
    if (mode == u"skins" && argc == 3)
        return countSkins(QString::fromLocal8Bit(argv[2]));
    if (mode == u"archives" && argc == 3)
        return countArchives(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: fuzz_seeds write SKIN_FOLDER ARCHIVE_FOLDER | skins FOLDER | archives FOLDER\n");
    return 2;
}
