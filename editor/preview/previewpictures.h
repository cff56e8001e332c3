#pragma once

#include "editor/document/skindocument.h"
#include "skin/file/skinloader.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace hv {

// The bytes of a bitmap file as the export takes them: empty when it is missing, not a regular
// file, over documentBitmapMaxBytes or cannot be read.
QByteArray readPictureFile(const QString &path);

// The decoded pictures of the bitmap files a document names. A file is read and decoded again only
// when its size or modification time changed, or when a slot is given a path it did not hold
// before: a preview redrawn on every keystroke does not read 32 files each time, yet shows a
// bitmap the author redrew in another program as soon as it draws again.
class PreviewPictures
{
public:
    using FileReader = std::function<QByteArray(const QString &path)>;

    explicit PreviewPictures(FileReader reader = readPictureFile);

    struct Update
    {
        DecodedSkinPictures pictures; // in skin file order, as a reader of the exported file decodes them
        QStringList undecodable;      // the paths, as the fields give them, of files that do not decode
    };
    // Relative paths are taken from baseFolder. Files no slot names any more are forgotten.
    Update update(const SkinDocumentFields &fields, const QString &baseFolder);

private:
    // What tells one version of a file from the next without reading it.
    struct FileStamp
    {
        qint64 size = -1; // -1: nothing at that path
        QDateTime modified;
        bool operator==(const FileStamp &) const = default;
    };
    struct Entry
    {
        FileStamp stamp; // taken before the file was read
        // Nothing for an unreadable or empty file, a null picture for one that does not decode.
        std::optional<QImage> decoded;
    };
    static FileStamp stampOf(const QString &path);

    FileReader m_reader;
    QHash<QString, Entry> m_entries; // by full path
};

} // namespace hv
