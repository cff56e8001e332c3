#include "editor/preview/previewpictures.h"

#include "common/saferead.h"
#include "editor/document/skinexport.h"
#include "skin/file/skinbitmap.h"

#include <QDir>

namespace hv {

QByteArray readPictureFile(const QString &path)
{
    return readFileSafely(path, documentBitmapMaxBytes).bytes;
}

PreviewPictures::PreviewPictures(FileReader reader)
    : m_reader(std::move(reader))
{
}

PreviewPictures::Update PreviewPictures::update(const SkinDocumentFields &fields, const QString &baseFolder)
{
    const QDir base(baseFolder);
    QHash<QString, std::optional<QImage>> kept;
    Update result;
    for (int i = 0; i < documentPictureCount; ++i) {
        const QString &path = picturePath(fields, i);
        if (path.isEmpty())
            continue;
        const QString file = base.filePath(path);
        auto entry = kept.find(file);
        if (entry == kept.end()) {
            std::optional<QImage> decoded;
            if (const auto known = m_decoded.constFind(file); known != m_decoded.constEnd()) {
                decoded = *known;
            } else if (const QByteArray bytes = m_reader(file); !bytes.isEmpty()) {
                decoded = decodeSkinBitmap(bytes);
            }
            entry = kept.insert(file, decoded);
        }
        result.pictures[size_t(i)] = *entry;
        if (*entry && (*entry)->isNull() && !result.undecodable.contains(path))
            result.undecodable.append(path);
    }
    m_decoded = std::move(kept);
    return result;
}

} // namespace hv
