/*
 * Checks and converts between Windows bitmap bytes and QImage. Decoding goes through
 * skinBitmapSize first, which works from the header fields and the byte count alone, so a picture
 * that is too large or lacks its rows never reaches Qt's decoder. Passing that check does not
 * promise a picture, since the decoder may still refuse the bytes.
 */
#include "skin/file/skinbitmap.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace hv {

namespace {

constexpr qsizetype fileHeaderSize = 14;
constexpr quint32 compressionRgb = 0;
constexpr quint32 compressionRle8 = 1;
constexpr quint32 compressionRle4 = 2;
constexpr quint32 compressionBitfields = 3;
constexpr quint32 compressionAlphaBitfields = 6;

template <typename T>
T readLe(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

} // namespace

std::optional<QSize> skinBitmapSize(QByteArrayView bytes)
{
    // 26 bytes cover the file header and the 12-byte core header, so the reads of that branch stay
    // in bounds.
    if (bytes.size() < fileHeaderSize + 12 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const quint32 infoSize = readLe<quint32>(bytes, fileHeaderSize);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bitCount = 0;
    quint32 compression = compressionRgb;
    if (infoSize == 12) { // the old core header: 16-bit dimensions
        width = readLe<quint16>(bytes, fileHeaderSize + 4);
        height = readLe<quint16>(bytes, fileHeaderSize + 6);
        bitCount = readLe<quint16>(bytes, fileHeaderSize + 10);
    } else {
        if (infoSize < 40 || bytes.size() < fileHeaderSize + 40)
            return std::nullopt;
        width = readLe<qint32>(bytes, fileHeaderSize + 4);
        // Widened to 64 bits before the sign is dropped, so the smallest 32-bit value does not
        // overflow.
        height = std::llabs(readLe<qint32>(bytes, fileHeaderSize + 8)); // negative: top-down rows
        bitCount = readLe<quint16>(bytes, fileHeaderSize + 14);
        compression = readLe<quint32>(bytes, fileHeaderSize + 16);
    }
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || width * height > skinBitmapMaxPixels)
        return std::nullopt;
    // Signed on purpose: a header size beyond the end gives a negative count, which the checks
    // below refuse. Palette bytes are counted as data too.
    const qint64 dataBytes = bytes.size() - fileHeaderSize - qint64(infoSize);
    if (compression == compressionRgb || compression == compressionBitfields
        || compression == compressionAlphaBitfields) {
        // Uncompressed rows must all be there.
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 * 4 =
        // 12 bytes.
        if (rowBytes * height > dataBytes)
            return std::nullopt;
    } else if (compression == compressionRle8 || compression == compressionRle4) {
        // 1000 data bytes allow at most 128000 pixels.
        if (width * height > std::max<qint64>(dataBytes, 0) * skinBitmapMaxPixelsPerRunByte)
            return std::nullopt;
    } else {
        return std::nullopt; // embedded JPEG or PNG: not a skin picture
    }
    return QSize(int(width), int(height));
}

QImage decodeSkinBitmap(QByteArrayView bytes)
{
    if (!skinBitmapSize(bytes))
        return {};
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray encodeSkinBitmap(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB888 first drops any alpha and makes the result 24-bit whatever format the
    // image had.
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace hv
