#include "editor/document/skinexport.h"

#include "common/atomicfile.h"
#include "common/saferead.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <new>
#include <span>

using namespace Qt::StringLiterals;

namespace hv {

// An entry's length is a signed 32-bit count.
static_assert(documentBitmapMaxBytes <= std::numeric_limits<qint32>::max());

namespace {

// Each walk visits the fields in the order of the file's items.

template <typename Visit>
void walkMetrics(const SkinDocumentFields &f, Visit visit)
{
    for (const auto *set : {&f.digitWidth, &f.slashWidth, &f.colonWidth, &f.weekWidth, &f.symbolWidth, &f.digitHeight,
                            &f.stringHeight, &f.digitSpaceWidth, &f.stringSpaceWidth, &f.analogWidth, &f.analogHeight}) {
        for (int value : *set)
            visit(value);
    }
}

template <typename Visit>
void walkTexts(const SkinDocumentFields &f, Visit visit)
{
    for (const auto &texts : {std::span<const QString>(f.digitFormat), std::span<const QString>(f.stringFormat),
                              std::span<const QString>(f.needleStyle), std::span<const QString>(f.centreStyle),
                              std::span<const QString>(f.chipStyle), std::span<const QString>(f.pictureStyle)}) {
        for (const QString &text : texts)
            visit(text);
    }
    visit(f.countdownFormat);
}

template <typename Visit>
void walkNumbers(const SkinDocumentFields &f, Visit visit)
{
    const auto all = [&visit](const auto &values) {
        for (int value : values)
            visit(value);
    };
    const auto points = [&visit](const auto &values) {
        for (const QPoint &point : values) {
            visit(point.x());
            visit(point.y());
        }
    };
    all(f.digitMode);
    all(f.stringMode);
    all(f.analogMode);
    visit(f.countdownMode);
    all(f.buttonUse);
    all(f.backNumber);
    all(f.digitSet);
    all(f.stringSet);
    visit(f.countdownSet);
    all(f.backSpan);
    for (const DocumentColours *table :
         {&f.needlePen, &f.needleBrush, &f.centrePen, &f.centreBrush, &f.chipPen, &f.chipBrush})
        all(*table);
    points(f.digitPos);
    points(f.stringPos);
    points(f.analogPos);
    points(std::array{f.countdownPos});
    points(f.buttonPos);
}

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

SkinFileRecord skinRecordFromDocument(const SkinDocumentFields &fields, qint32 marker,
                                      const DocumentPictureBytes &pictures)
{
    SkinFileRecord record;
    record.version1 = "1";
    record.version2 = "1";
    record.marker = marker;
    record.laterMarkers.fill(marker);
    record.creditText = fields.creditText.toUtf8();
    record.productIdText = fields.productId.toUtf8();
    record.transparencyMode = documentTransparencyMode(fields);
    size_t i = 0;
    walkMetrics(fields, [&](int value) { record.metrics[i++] = value; });
    Q_ASSERT(i == record.metrics.size());
    i = 0;
    walkTexts(fields, [&](const QString &text) { record.texts[i++] = text.toUtf8(); });
    Q_ASSERT(i == record.texts.size());
    i = 0;
    walkNumbers(fields, [&](int value) { record.numbers[i++] = value; });
    Q_ASSERT(i == record.numbers.size());
    record.pictures = pictures;
    return record;
}

DocumentPictureFiles::DocumentPictureFiles(const SkinDocumentFields &fields, const QString &baseFolder)
{
    static_assert(documentPictureCount == skinFilePictureCount);
    const QDir base(baseFolder);
    for (int i = 0; i < documentPictureCount; ++i) {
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
