#include "editor/document/skinexport.h"

#include "common/atomicfile.h"
#include "common/saferead.h"
#include "skin/file/skinrecordfields.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <new>

using namespace Qt::StringLiterals;

namespace hv {

// An entry's length is a signed 32-bit count.
static_assert(documentBitmapMaxBytes <= std::numeric_limits<qint32>::max());

namespace {

// Whatever keeps the file from being read is the author's to notice: the entry stays empty.
// Only a regular file within the limit is opened, so a pipe or a device neither blocks the export
// nor fills memory. A mapped file is shown without a copy; one that cannot be mapped is read.
QByteArray mapBitmapFile(const QString &path, std::unique_ptr<QFile> &file)
{
    file = openFileSafely(path, documentBitmapMaxBytes);
    if (!file)
        return {};
    // Measured again on the open file: it may have changed since the check.
    const qint64 size = file->size();
    if (size <= 0 || size > documentBitmapMaxBytes)
        return {};
    if (const uchar *mapped = file->map(0, size))
        return QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
    QByteArray bytes = file->read(size);
    if (file->error() != QFileDevice::NoError)
        return {};
    return bytes;
}

SkinExportResult exportFailure(const QString &detail)
{
    return {false, QString::fromUtf16(skinExportMessage), detail};
}

} // namespace

int documentTransparencyMode(const SkinDocumentFields &fields)
{
    if (fields.backTransparent == 0)
        return 1;
    return fields.backTransparentTopLeft == 1 ? 2 : 3;
}

SkinFileRecord skinRecordFromDocument(const SkinDocumentFields &fields, qint32 marker, const SkinPictureBytes &pictures)
{
    SkinFileRecord record = skinRecordOf(fields, documentTransparencyMode(fields), marker, pictures);
    record.creditText = fields.creditText.toUtf8();
    record.productIdText = fields.productId.toUtf8();
    return record;
}

DocumentPictureFiles::DocumentPictureFiles(const SkinDocumentFields &fields, const QString &baseFolder)
{
    const QDir base(baseFolder);
    for (int i = 0; i < skinFilePictureCount; ++i) {
        if (const QString &path = picturePath(fields, i); !path.isEmpty()) {
            m_bytes[i] = mapBitmapFile(base.filePath(path), m_files[i]);
        }
    }
}

SkinExportResult exportSkinFile(SkinDocument &document, const QString &path, QRandomGenerator &random)
{
    document.skinMarker = qint32(random.generate());
    try {
        const DocumentPictureFiles files(document.fields, document.baseFolder());
        const QByteArray stored =
            serializeSkinFile(skinRecordFromDocument(document.fields, document.skinMarker, files.bytes()));
        QString error;
        if (!writeFileAtomically(path, stored, &error))
            return exportFailure(u"cannot write %1: %2"_s.arg(path, error));
    } catch (const std::bad_alloc &) {
        return exportFailure(u"not enough memory to assemble the skin file"_s);
    }
    return {};
}

} // namespace hv
