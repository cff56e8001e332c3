/*
 * Builds an archive in memory from skin files and saves it in one atomic write. buildArchive
 * checks the length of the list, loads the skins in the order given and hands their records to
 * assembleArchive, which lays them out row by row and scrambles the result. packArchive saves the
 * bytes only after an Ok outcome. The order of writes in assembleArchive is the file format, so a
 * change there needs the same change in the reader.
 */
#include "archive/format/archivewriter.h"

#include "archive/format/archivebytes.h"
#include "archive/format/archivereader.h"
#include "common/atomicfile.h"
#include "common/saferead.h"
#include "common/littleendian.h"
#include "skin/file/skinloader.h"

#include <QFileInfo>

namespace hv {

namespace {

using namespace archiverows;

template<typename Field>
void writeRow(const QList<ArchiveSkin> &skins, Field field)
{
    for (const ArchiveSkin &skin : skins)
        field(skin);
}

// The counterpart of readRuns, sharing its run tables and forEachRun so that both sides walk the
// values in the same order. The callback returns true each time, so the walk runs to its end and
// its result can be ignored.
template<typename Array, typename Write>
void writeRuns(const QList<ArchiveSkin> &skins, std::span<const int> runs, Array SkinFileRecord::*array, Write write)
{
    forEachRun(runs, skins.size(), [&](qsizetype skin, int first, int count) {
        const auto &values = skins.at(skin).record.*array;
        for (int i = first; i < first + count; ++i)
            write(values[size_t(i)]);
        return true;
    });
}

// A rough size: 1024 bytes for the archive, 4096 for each skin, and each picture's bytes plus 4.
// One skin with 10000 picture bytes gives 15120, plus 4 for each picture.
qsizetype estimatedSize(const QList<ArchiveSkin> &skins)
{
    qsizetype size = 1024;
    for (const ArchiveSkin &skin : skins) {
        size += 4096;
        for (const QByteArray &picture : skin.record.pictures)
            size += picture.size() + 4;
    }
    return size;
}

} // namespace

QByteArray assembleArchive(const QList<ArchiveSkin> &skins, QByteArrayView prompt, QByteArrayView label)
{
    LittleEndianWriter out(estimatedSize(skins));
    // Version, count and kind, in the order readHeader takes them; the header check accepts only 1
    // for version and kind.
    out.writeInt(1);
    out.writeInt(qint32(skins.size()));
    out.writeInt(1);
    out.writeBlock(prompt);
    out.writeBlock(label);
    // These empty blocks hold the two places that readHeader reads and drops. Without them, all
    // later rows would shift.
    out.writeBlock({});
    out.writeBlock({});

    const auto row = [&](auto field) { writeRow(skins, field); };
    row([&](const ArchiveSkin &s) { out.writeBlock(s.name); });
    row([&](const ArchiveSkin &s) { out.writeBlock(s.record.version1); });
    row([&](const ArchiveSkin &s) { out.writeBlock(s.record.version2); });
    row([&](const ArchiveSkin &s) { out.writeBlock(s.record.creditText); });
    row([&](const ArchiveSkin &s) { out.writeBlock(s.record.productIdText); });
    row([&](const ArchiveSkin &s) { out.writeInt(s.record.marker); });
    row([&](const ArchiveSkin &s) { out.writeInt(s.record.transparencyMode); });

    const auto writeInt = [&](qint32 value) { out.writeInt(value); };
    const auto writeBlock = [&](const QByteArray &block) { out.writeBlock(block); };
    writeRuns(skins, metricRuns, &SkinFileRecord::metrics, writeInt);
    writeRuns(skins, textRuns, &SkinFileRecord::texts, writeBlock);
    writeRuns(skins, numberRuns, &SkinFileRecord::numbers, writeInt);
    writeRuns(skins, pictureRuns, &SkinFileRecord::pictures, writeBlock);

    out.writeInt(0);
    out.writeInt(0);
    // Scrambling comes last because it works on whole groups of five over the finished stream:
    // 1003 bytes are zero-filled to 1005.
    return scrambleArchiveBytes(out.take());
}

PackOutcome buildArchive(const QStringList &skinPaths, const QString &prompt, const QString &label)
{
    // Both list checks come before the first file is opened, so a wrong count is reported even if
    // a listed file is missing.
    if (skinPaths.isEmpty())
        return {ArchiveResult::NoSkinFiles, {}};
    if (skinPaths.size() > maxArchiveSkins)
        return {ArchiveResult::TooManySkinFiles, {}};

    QList<ArchiveSkin> skins;
    skins.reserve(skinPaths.size());
    bool modified = false;
    for (const QString &path : skinPaths) {
        const SafeRead read = readFileSafely(path, skinFileMaxBytes);
        if (!read.ok())
            return {ArchiveResult::PackFailed, {}};
        const std::optional<SkinFileRecord> record = parseSkinFile(read.bytes);
        if (!record)
            return {ArchiveResult::PackFailed, {}};
        // A name the unpacker would refuse makes an archive nobody can extract.
        QByteArray name = QFileInfo(path).fileName().toUtf8();
        if (!isPlainSkinName(name))
            return {ArchiveResult::PackFailed, {}};
        // Checking goes on through every skin: a later missing file is still the load error.
        modified = modified || !record->isConsistent();
        skins.append({std::move(name), *record});
    }
    if (modified)
        return {ArchiveResult::ModifiedSkin, {}};
    // The UTF-8 temporaries live until the call returns, so the views that assembleArchive takes
    // of them stay valid throughout.
    QByteArray archive = assembleArchive(skins, prompt.toUtf8(), label.toUtf8());
    // An archive the unpacker would refuse to read is no archive at all.
    if (archive.size() > archiveMaxBytes)
        return {ArchiveResult::PackFailed, {}};
    return {ArchiveResult::Ok, std::move(archive)};
}

ArchiveResult packArchive(const QStringList &skinPaths, const QString &prompt, const QString &label,
                          const QString &archivePath)
{
    const PackOutcome outcome = buildArchive(skinPaths, prompt, label);
    if (outcome.result != ArchiveResult::Ok)
        return outcome.result;
    // A failed save gives the same result as a skin that could not be loaded.
    return writeFileAtomically(archivePath, outcome.archive) ? ArchiveResult::Ok : ArchiveResult::PackFailed;
}

} // namespace hv
