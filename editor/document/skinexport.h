#pragma once

#include "editor/document/skindocument.h"
#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <memory>

namespace hv {

// What the editor shows when a main skin file cannot be made.
inline constexpr char16_t skinExportMessage[] = u"Horvane Skin(Main) Ver1 の保存中にエラーが発生しました。";

// The largest bitmap file the export and the preview take: a 32-bit picture of the most pixels a
// skin may carry, with the largest headers and colour table a bitmap file has. A larger file could
// never be shown by the clock; it is treated as an unreadable one.
inline constexpr qint64 documentBitmapMaxBytes = skinBitmapMaxPixels * 4 + 14 + 124 + 256 * 4;

// The file's transparency mode: 1 rectangular, 2 cut out the top-left colour, 3 the bottom-left.
int documentTransparencyMode(const SkinDocumentFields &fields);

// The main skin file record of the fields, with the marker in all six copies and the given
// bitmap entries (backgrounds, digit, string, hand and button pictures in file order).
SkinFileRecord skinRecordFromDocument(const SkinDocumentFields &fields, qint32 marker,
                                      const SkinPictureBytes &pictures);

// The bytes of each bitmap file the fields name, relative paths taken from baseFolder, for as long
// as this object lives. An empty path, or a file that cannot be read (missing, not a regular file,
// over documentBitmapMaxBytes), gives an empty entry.
// The files are mapped rather than read where the system allows it: the skin file is assembled
// straight from the page cache, without 60 MB of fresh copies for a skin of large backgrounds.
class DocumentPictureFiles
{
public:
    DocumentPictureFiles(const SkinDocumentFields &fields, const QString &baseFolder);
    DocumentPictureFiles(const DocumentPictureFiles &) = delete;
    DocumentPictureFiles &operator=(const DocumentPictureFiles &) = delete;

    const SkinPictureBytes &bytes() const { return m_bytes; }

private:
    std::array<std::unique_ptr<QFile>, skinFilePictureCount> m_files; // keep the mappings alive
    SkinPictureBytes m_bytes; // declared last, so the views go before the mappings they show
};

struct SkinExportResult
{
    bool ok = true;
    QString message; // the editor's message box text; empty on success
    QString detail;  // what went wrong, for people
};

// Draws a new skinMarker, builds the main skin file of the document and replaces the file at
// path with it atomically: on failure no file is left behind and an old one stays as it was.
SkinExportResult exportSkinFile(SkinDocument &document, const QString &path, QRandomGenerator &random);

} // namespace hv
