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

// Writes every skin of the archive into the folder under its archived name, each atomically,
// replacing a file of that name. Nothing is written unless the whole archive parses; a failed
// write stops there and leaves the skins already written.
ArchiveResult extractArchive(const QString &archivePath, const QString &folder, const QByteArray &userText,
                             const ExtractionProgress &progress = {});

// The unpacker's last step, for the wizard and `hvskin unpack` alike: the folder with every
// missing parent (a failure shows as a failed extraction), then the skins with the user text
// composed of the archive's label and the typed text.
ArchiveResult unpackArchive(const QString &archivePath, const QString &folder, QByteArrayView label,
                            const QString &typed, const ExtractionProgress &progress = {});

} // namespace hv
