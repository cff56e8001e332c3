/*
 * Turns an archive on disk into separate skin files. A size-limited read feeds parseArchive, which
 * works wholly in memory, and a loop then stamps the user and creator texts on each parsed record
 * and writes it out. A failed read or parse returns before the first write. unpackArchive runs the
 * same path after making the folder and composing the user text.
 */
#include "archive/format/archiveextract.h"

#include "common/atomicfile.h"
#include "common/saferead.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace hv {

QByteArray extractedCreatorText()
{
    return u"Create by 「Horvane Skin Compress!!」\u3000\u3000"_s.toUtf8();
}

bool isUsableUserText(const QString &typed)
{
    return !typed.trimmed().isEmpty();
}

QByteArray composeUserText(QByteArrayView label, const QString &typed)
{
    // The typed text goes in untrimmed; isUsableUserText trims only for its test. Label "To:" and
    // typed "Ann" give "To: Ann", while an empty label gives "Ann" with no leading blank.
    if (label.isEmpty())
        return typed.toUtf8();
    return label.toByteArray() + ' ' + typed.toUtf8();
}

ArchiveResult extractArchive(const QString &archivePath, const QString &folder, const QByteArray &userText,
                             const ExtractionProgress &progress)
{
    if (progress)
        progress(ExtractionStage::Started);
    const SafeRead read = readFileSafely(archivePath, archiveMaxBytes);
    if (!read.ok())
        return ArchiveResult::ExtractFailed;

    // The parser's own result is passed on, so a refused header and a damaged body keep their
    // separate messages.
    ParsedArchive parsed = parseArchive(read.bytes, progress);
    if (parsed.result != ArchiveResult::Ok)
        return parsed.result;

    if (progress)
        progress(ExtractionStage::WritingSkins);
    const QByteArray creator = extractedCreatorText();
    for (ArchiveSkin &skin : parsed.skins) {
        skin.record.reserved = 0;
        skin.record.userText = userText;
        skin.record.creatorText = creator;
        // Joined by hand: QDir::filePath would take some names for absolute paths.
        const QString path = folder + u'/' + QString::fromUtf8(skin.name);
        if (!writeFileAtomically(path, serializeSkinFile(skin.record)))
            return ArchiveResult::ExtractFailed;
    }
    return ArchiveResult::Ok;
}

ArchiveResult unpackArchive(const QString &archivePath, const QString &folder, QByteArrayView label,
                            const QString &typed, const ExtractionProgress &progress)
{
    QDir().mkpath(folder);
    return extractArchive(archivePath, folder, composeUserText(label, typed), progress);
}

} // namespace hv
