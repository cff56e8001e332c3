#include "skin/render/blit.h"

#include <cstring>

namespace hv {

namespace {

// The part of src that lies in both pictures, as a target rectangle and its source origin.
struct BlitArea
{
    QRect target;
    QPoint from;
};

BlitArea clipBlit(const QImage &dst, QPoint at, const QImage &picture, QRect src)
{
    // Clip the source to the picture, then the target to the frame, moving the other with each.
    const QRect inPicture = src & picture.rect();
    const QRect target(at + (inPicture.topLeft() - src.topLeft()), inPicture.size());
    const QRect clipped = target & dst.rect();
    return {clipped, inPicture.topLeft() + (clipped.topLeft() - target.topLeft())};
}

} // namespace

void blitOpaque(QImage &dst, QPoint at, const QImage &picture, QRect src)
{
    const auto [clipped, from] = clipBlit(dst, at, picture, src);
    if (clipped.isEmpty())
        return;
    // Row pointers by stride: scanLine() checks for sharing on every call, a cost per row that
    // outweighs the copy of a glyph's few pixels.
    const size_t bytes = size_t(clipped.width()) * sizeof(QRgb);
    const qsizetype inStride = picture.bytesPerLine();
    const qsizetype outStride = dst.bytesPerLine();
    const uchar *in = picture.constBits() + from.y() * inStride + qsizetype(from.x()) * qsizetype(sizeof(QRgb));
    uchar *out = dst.bits() + clipped.y() * outStride + qsizetype(clipped.x()) * qsizetype(sizeof(QRgb));
    for (int row = 0; row < clipped.height(); ++row, in += inStride, out += outStride)
        std::memcpy(out, in, bytes);
}

void blitKeyed(QImage &dst, QPoint at, const QImage &picture, QRect src, QRgb key)
{
    const auto [clipped, from] = clipBlit(dst, at, picture, src);
    if (clipped.isEmpty())
        return;
    const QRgb keyRgb = key & RGB_MASK;
    const qsizetype inStride = picture.bytesPerLine();
    const qsizetype outStride = dst.bytesPerLine();
    const uchar *inRow = picture.constBits() + from.y() * inStride;
    uchar *outRow = dst.bits() + clipped.y() * outStride;
    for (int row = 0; row < clipped.height(); ++row, inRow += inStride, outRow += outStride) {
        const auto *in = reinterpret_cast<const QRgb *>(inRow) + from.x();
        auto *out = reinterpret_cast<QRgb *>(outRow) + clipped.x();
        for (int x = 0; x < clipped.width(); ++x) {
            if ((in[x] & RGB_MASK) != keyRgb)
                out[x] = in[x];
        }
    }
}

QRgb cellKeyColour(const QImage &picture, QRect cell)
{
    const QPoint bottomLeft(cell.left(), cell.bottom());
    return picture.rect().contains(bottomLeft) ? picture.pixel(bottomLeft) : qRgb(0, 0, 0);
}

QImage keyColourTransparent(const QImage &picture, QRgb key)
{
    if (picture.isNull())
        return {};
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb keyRgb = key & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & RGB_MASK) == keyRgb)
                row[x] = 0;
            else
                row[x] |= 0xFF000000u;
        }
    }
    return image;
}

} // namespace hv
