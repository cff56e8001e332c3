/*
 * Keeps the decoded bitmaps between updates so that unchanged files are not read again. update
 * walks the picture slots, reuses an entry of m_entries whose stamp still matches, and reads and
 * decodes the file otherwise. The entries it used then replace m_entries.
 */
#include "editor/preview/previewpictures.h"

#include "common/saferead.h"
#include "editor/document/skinexport.h"
#include "skin/file/skinbitmap.h"

#include <QDir>
#include <QFileInfo>

namespace hv {

QByteArray readPictureFile(const QString &path)
{
    return readFileSafely(path, documentBitmapMaxBytes).bytes;
}

PreviewPictures::PreviewPictures(FileReader reader)
    : m_reader(std::move(reader))
{
}

PreviewPictures::FileStamp PreviewPictures::stampOf(const QString &path)
{
    const QFileInfo info(path); // after links, as the reader opens it
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified()};
}

PreviewPictures::Update PreviewPictures::update(const SkinDocumentFields &fields, const QString &baseFolder)
{
    const QDir base(baseFolder);
    QHash<QString, Entry> kept;
    Update result;
    for (int i = 0; i < skinFilePictureCount; ++i) {
        const QString &path = picturePath(fields, i);
        if (path.isEmpty())
            continue;
        // An absolute path comes through unchanged; baseFolder matters only for relative ones.
        const QString file = base.filePath(path);
        // Slots naming the same file share one entry, so it is stamped and read once per update.
        auto entry = kept.find(file);
        if (entry == kept.end()) {
            // Stamped before it is read: a file changed while it is read is read again next time.
            Entry fresh{stampOf(file), std::nullopt};
            const auto known = m_entries.constFind(file);
            if (known != m_entries.constEnd() && known->stamp == fresh.stamp) {
                // An empty result is carried over as well: an unreadable file is tried again only
                // when its stamp changes.
                fresh.decoded = known->decoded;
            } else if (const QByteArray bytes = m_reader(file); !bytes.isEmpty()) {
                fresh.decoded = decodeSkinBitmap(bytes);
            }
            entry = kept.insert(file, std::move(fresh));
        }
        result.pictures[size_t(i)] = entry->decoded;
        // Two slots with the same bad path list it once.
        if (entry->decoded && entry->decoded->isNull() && !result.undecodable.contains(path))
            result.undecodable.append(path);
    }
    m_entries = std::move(kept);
    return result;
}

} // namespace hv
