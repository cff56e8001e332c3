#pragma once

#include "archive/format/archivelayout.h"
#include "archive/format/archiveresult.h"

#include <QList>
#include <QStringList>

namespace hv {

// The stored (scrambled) bytes of an archive of the given skins, in the order given.
QByteArray assembleArchive(const QList<ArchiveSkin> &skins, QByteArrayView prompt, QByteArrayView label);

struct PackOutcome
{
    ArchiveResult result = ArchiveResult::Ok;
    QByteArray archive; // the stored bytes when result is Ok
};

// Loads and checks each listed main skin file and assembles the archive in memory.
PackOutcome buildArchive(const QStringList &skinPaths, const QString &prompt, const QString &label);

// buildArchive, then saves the archive atomically; nothing is written unless every check passed.
ArchiveResult packArchive(const QStringList &skinPaths, const QString &prompt, const QString &label,
                          const QString &archivePath);

} // namespace hv
