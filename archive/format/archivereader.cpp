/*
 * Decodes stored archive bytes into skin records without writing to disk. The bytes are
 * unscrambled first, then one reader moves through them once, so the reads must follow the order
 * in which assembleArchive writes: header, info rows, then the metric, text, number and picture
 * runs. Values are stored row by row across the skins, so the skin list gets its size from the
 * header count before the first row is read. The header check uses the same readHeader and stops
 * after it.
 */
#include "archive/format/archivereader.h"

#include "archive/format/archivebytes.h"
#include "common/littleendian.h"
#include "common/saferead.h"

#include <QFileInfo>

namespace hv {

namespace {

using namespace archiverows;

struct Header
{
    qint32 version = 0;
    qint32 count = 0;
    qint32 kind = 0;
    QByteArray prompt;
    QByteArray label;
};

// H1 to H7; nothing when the bytes end early.
std::optional<Header> readHeader(LittleEndianReader &in)
{
    Header header;
    const std::optional<qint32> version = in.readInt();
    const std::optional<qint32> count = in.readInt();
    const std::optional<qint32> kind = in.readInt();
    if (!version || !count || !kind)
        return std::nullopt;
    header.version = *version;
    header.count = *count;
    header.kind = *kind;
    std::optional<QByteArray> prompt = in.readBlock();
    std::optional<QByteArray> label = in.readBlock();
    // The last two blocks are read only to move past them; the writer leaves both empty. Skipping
    // these reads would make the first skin name start at the wrong place.
    if (!prompt || !label || !in.readBlock() || !in.readBlock())
        return std::nullopt;
    header.prompt = std::move(*prompt);
    header.label = std::move(*label);
    return header;
}

// Reads one value for each skin, so a row ends before the next begins: with two skins, both names
// come before either version1.
template<typename Read>
bool readRow(QList<ArchiveSkin> &skins, Read read)
{
    for (ArchiveSkin &skin : skins) {
        if (!read(skin))
            return false;
    }
    return true;
}

// Fills one array of the record in the order forEachRun gives. For metricRuns, which starts 9, 6,
// and two skins, it reads values 0 to 8 of skin 0, then 0 to 8 of skin 1, then 9 to 14 of skin 0.
// A read that finds no value returns false and ends the walk at once.
template<typename Array, typename Read>
bool readRuns(QList<ArchiveSkin> &skins, std::span<const int> runs, Array SkinFileRecord::*array, Read read)
{
    return forEachRun(runs, skins.size(), [&](qsizetype skin, int first, int count) {
        auto &values = skins[skin].record.*array;
        for (int i = first; i < first + count; ++i) {
            auto value = read();
            if (!value)
                return false;
            values[size_t(i)] = std::move(*value);
        }
        return true;
    });
}

bool readInfoRows(LittleEndianReader &in, QList<ArchiveSkin> &skins)
{
    const auto text = [&](QByteArray &field) {
        std::optional<QByteArray> value = in.readBlock();
        if (value)
            field = std::move(*value);
        return value.has_value();
    };
    const auto number = [&](qint32 &field) {
        const std::optional<qint32> value = in.readInt();
        if (value)
            field = *value;
        return value.has_value();
    };
    // The order of this chain is the order of the rows in the file, and && stops at the first row
    // that is cut short.
    return readRow(skins, [&](ArchiveSkin &s) { return text(s.name); })
        && readRow(skins, [&](ArchiveSkin &s) { return text(s.record.version1); })
        && readRow(skins, [&](ArchiveSkin &s) { return text(s.record.version2); })
        && readRow(skins, [&](ArchiveSkin &s) { return text(s.record.creditText); })
        && readRow(skins, [&](ArchiveSkin &s) { return text(s.record.productIdText); })
        && readRow(skins, [&](ArchiveSkin &s) { return number(s.record.marker); })
        && readRow(skins, [&](ArchiveSkin &s) { return number(s.record.transparencyMode); });
}

ParsedArchive refused(ArchiveResult result)
{
    ParsedArchive parsed;
    parsed.result = result;
    return parsed;
}

} // namespace

ArchiveHeaderCheck checkArchiveHeader(const QString &archivePath)
{
    ArchiveHeaderCheck check;
    // The suffix is tested before the file is read, so a wrongly named file is Refused even when
    // it could not be opened. A failed read below leaves the default status, Unreadable.
    if (QFileInfo(archivePath).suffix().compare(u"hvm", Qt::CaseInsensitive) != 0) {
        check.status = ArchiveHeaderCheck::Status::Refused;
        return check;
    }
    const SafeRead read = readFileSafely(archivePath, archiveMaxBytes);
    if (!read.ok())
        return check;
    return checkArchiveHeaderBytes(read.bytes);
}

ArchiveHeaderCheck checkArchiveHeaderBytes(QByteArrayView stored)
{
    ArchiveHeaderCheck check;
    const QByteArray bytes = unscrambleArchiveBytes(stored.toByteArray());
    LittleEndianReader in(bytes);
    const std::optional<Header> header = readHeader(in);
    if (!header)
        return check;
    if (header->version != 1 || header->kind != 1) {
        check.status = ArchiveHeaderCheck::Status::Refused;
        return check;
    }
    check.status = ArchiveHeaderCheck::Status::Accepted;
    check.prompt = header->prompt;
    check.label = header->label;
    return check;
}

bool isPlainSkinName(QByteArrayView name)
{
    if (name.isEmpty() || name == ".." || name == ".")
        return false;
    // Both slashes are refused on every platform, since either could lead into another folder.
    if (name.contains('/') || name.contains('\\') || name.contains('\0'))
        return false;
    const char first = name.at(0);
    // Qt takes a leading colon for its resources and a drive prefix as absolute on Windows.
    if (first == ':')
        return false;
    const bool driveLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    // The size test comes first so that a one-letter name is not read past its end. "C:a.hm1" is
    // refused here, "C.hm1" passes.
    const bool drivePrefix = name.size() >= 2 && driveLetter && name.at(1) == ':';
    return !drivePrefix;
}

ParsedArchive parseArchive(QByteArrayView stored, const ExtractionProgress &progress)
{
    // Calling an empty std::function throws, and the default progress is empty, hence the test.
    const auto report = [&](ExtractionStage stage) {
        if (progress)
            progress(stage);
    };
    const QByteArray bytes = unscrambleArchiveBytes(stored.toByteArray());
    // A reader of its own looks at the version first. Bytes with a wrong version are then reported
    // as HeaderRefused even if the rest of the header is cut short; with too few bytes for a
    // version, the full header read below fails instead.
    if (const std::optional<qint32> version = LittleEndianReader(bytes).readInt(); version && *version != 1)
        return refused(ArchiveResult::HeaderRefused);
    LittleEndianReader in(bytes);
    const std::optional<Header> header = readHeader(in);
    // The count bounds every allocation that follows; the format holds 1 to 50 skins.
    if (!header || header->count < 1 || header->count > maxArchiveSkins)
        return refused(ArchiveResult::ExtractFailed);

    ParsedArchive parsed;
    parsed.prompt = header->prompt;
    parsed.label = header->label;
    parsed.skins.resize(header->count);

    report(ExtractionStage::ReadingInfo);
    if (!readInfoRows(in, parsed.skins))
        return refused(ArchiveResult::ExtractFailed);
    for (const ArchiveSkin &skin : std::as_const(parsed.skins)) {
        if (!isPlainSkinName(skin.name))
            return refused(ArchiveResult::ExtractFailed);
    }

    report(ExtractionStage::ReadingParts);
    const auto readInt = [&] { return in.readInt(); };
    const auto readBlock = [&] { return in.readBlock(); };
    if (!readRuns(parsed.skins, metricRuns, &SkinFileRecord::metrics, readInt)
        || !readRuns(parsed.skins, textRuns, &SkinFileRecord::texts, readBlock)
        || !readRuns(parsed.skins, numberRuns, &SkinFileRecord::numbers, readInt))
        return refused(ArchiveResult::ExtractFailed);

    report(ExtractionStage::ReadingPictures);
    if (!readRuns(parsed.skins, pictureRuns, &SkinFileRecord::pictures, readBlock))
        return refused(ArchiveResult::ExtractFailed);

    // The archive holds the marker once per skin, in the info rows, so the later copies are
    // rebuilt from it. Bytes after the pictures are left unread: the writer ends with two zero
    // integers, and scrambling may add zero padding.
    for (ArchiveSkin &skin : parsed.skins)
        skin.record.laterMarkers.fill(skin.record.marker);
    return parsed;
}

} // namespace hv
