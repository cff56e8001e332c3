#include "clock/platform/systemclipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

#include <optional>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// The hint KDE's and other password managers put beside what they copy.
constexpr auto secretHintFormat = "x-kde-passwordManagerHint"_L1;

bool withinPixels(QSize size, qint64 maxPixels)
{
    return size.isValid() && qint64(size.width()) * size.height() <= maxPixels;
}

// An encoded picture is decoded only once its header says it is small enough: an
// 8000 x 8000 screenshot costs its transfer, not 256 MB and a second of decoding.
std::optional<QImage> decodeEncoded(const QMimeData &mime, qint64 maxPixels)
{
    for (const QString &format : mime.formats()) {
        if (!format.startsWith(u"image/") || QImageReader::imageFormatsForMimeType(format.toLatin1()).isEmpty())
            continue;
        QByteArray bytes = mime.data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid())
            continue; // damaged or unknown: another format may serve
        if (!withinPixels(size, maxPixels))
            return QImage();
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return std::nullopt;
}

} // namespace

SystemClipboard::SystemClipboard(QObject *parent)
    : Clipboard(parent)
    , m_clipboard(*QGuiApplication::clipboard())
{
    connect(&m_clipboard, &QClipboard::dataChanged, this, &Clipboard::changed);
}

bool SystemClipboard::holdsSecret() const
{
    const QMimeData *mime = m_clipboard.mimeData();
    return mime && mime->hasFormat(secretHintFormat) && mime->data(secretHintFormat).trimmed() == "secret";
}

QString SystemClipboard::text() const
{
    const QMimeData *mime = m_clipboard.mimeData();
    return mime && mime->hasText() ? mime->text() : QString();
}

QImage SystemClipboard::picture(qint64 maxPixels) const
{
    const QMimeData *mime = m_clipboard.mimeData();
    if (!mime)
        return {};
    if (std::optional<QImage> encoded = decodeEncoded(*mime, maxPixels))
        return *encoded;
    // A picture this program or the platform holds decoded already (a bitmap on Windows).
    if (!mime->hasImage())
        return {};
    QImage image = qvariant_cast<QImage>(mime->imageData());
    return withinPixels(image.size(), maxPixels) ? image : QImage();
}

void SystemClipboard::setText(const QString &text)
{
    m_clipboard.setText(text);
}

void SystemClipboard::setPicture(const QImage &picture)
{
    m_clipboard.setImage(picture);
}

void SystemClipboard::clear()
{
    m_clipboard.clear();
}

} // namespace hv
