/*
 * Turns an image into the bytes of an uncompressed 24-bit BMP and saves them to a file. The
 * encoder lays down both headers through two little-endian helpers and then the pixels, so the
 * bytes do not depend on the host's byte order. The writer opens the target before it encodes, and
 * reports failure through its return value, plus a message if the caller passed a place for one.
 */
#include "bmp.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

void putLe16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void putLe32(QByteArray &out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

} // namespace

QByteArray encodeBmp24(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    // Each row is padded to a multiple of four bytes: w = 5 gives 15 + 3 = 18, masked down to 16,
    // so one zero byte follows the pixels.
    const int stride = (w * 3 + 3) & ~3;
    const quint32 headerSize = 14 + 40;
    const quint32 dataSize = quint32(stride) * quint32(h);

    QByteArray out;
    out.reserve(int(headerSize + dataSize));

    // BITMAPFILEHEADER
    out.append("BM", 2);
    putLe32(out, headerSize + dataSize);
    putLe16(out, 0);
    putLe16(out, 0);
    putLe32(out, headerSize);

    // BITMAPINFOHEADER; 3780 px/m is 96 dpi.
    putLe32(out, 40);
    putLe32(out, quint32(w));
    putLe32(out, quint32(h)); // positive: rows stored bottom-up
    putLe16(out, 1);
    putLe16(out, 24);
    putLe32(out, 0); // BI_RGB
    putLe32(out, dataSize);
    putLe32(out, 3780);
    putLe32(out, 3780);
    putLe32(out, 0);
    putLe32(out, 0);

    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        for (int pad = w * 3; pad < stride; ++pad)
            out.append('\0');
    }
    return out;
}

bool writeBmp24(const QImage &image, const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = u"cannot open %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = encodeBmp24(image);
    // write() may only fill QFile's buffer, so flush() is needed to catch a full disk here; at
    // close the error would go unseen.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace hv::skingen
