#pragma once

#include "archive/format/archivelayout.h"
#include "archive/format/archiveresult.h"

#include <QList>

#include <functional>

namespace hv {

using ExtractionProgress = std::function<void(ExtractionStage)>;

// The outcome of the unpacker's header check of a chosen file.
struct ArchiveHeaderCheck
{
    enum class Status {
        Accepted,
        Refused,   // not a .hvm file, or version or kind not 1
        Unreadable // missing, unreadable or cut short: the unpacker goes on and fails on extraction
    };
    Status status = Status::Unreadable;
    QByteArray prompt;
    QByteArray label;
};

ArchiveHeaderCheck checkArchiveHeader(const QString &archivePath);
// The same check on stored (scrambled) bytes, whatever the file was called.
ArchiveHeaderCheck checkArchiveHeaderBytes(QByteArrayView stored);

// A skin name from an archive that names a file inside the output folder and nowhere else.
bool isPlainSkinName(QByteArrayView name);

struct ParsedArchive
{
    ArchiveResult result = ArchiveResult::Ok;
    QByteArray prompt;
    QByteArray label;
    // Records as the unpacker rebuilds them: every marker copy equal, no user or creator text.
    QList<ArchiveSkin> skins;
};

// Parses stored (scrambled) archive bytes without writing anything. A damaged archive or one with
// any name that is not a plain file name is refused as a whole.
ParsedArchive parseArchive(QByteArrayView stored, const ExtractionProgress &progress = {});

} // namespace hv
