#pragma once

#include "archive/format/archivereader.h"

#include <QString>

namespace hv {

// Item 8 of every extracted skin.
QByteArray extractedCreatorText();

// Whether the text typed for the unpacker holds more than blanks.
bool isUsableUserText(const QString &typed);
// Item 7 of every extracted skin: the typed text as it is, after the archive's label and a blank
// when the label is not empty.
QByteArray composeUserText(QByteArrayView label, const QString &typed);

// Creates the folder with every missing parent; a failure shows later as a failed extraction.
void createFolderPath(const QString &folder);

// Writes every skin of the archive into the folder under its archived name, each atomically,
// replacing a file of that name. Nothing is written unless the whole archive parses; a failed
// write stops there and leaves the skins already written.
ArchiveResult extractArchive(const QString &archivePath, const QString &folder, const QByteArray &userText,
                             const ExtractionProgress &progress = {});

} // namespace hv
