#include "skin/render/blit.h"

#include <algorithm>
#include <cstring>

namespace hv {

namespace {

// The part of a copy that lies in both pictures: where it starts in each, and how much of it.
struct BlitArea
{
    QPoint from;
    QPoint to;
    QSize size;
};

struct AxisCut
{
    int from = 0;
    int to = 0;
    int length = 0;
};

// One axis of a copy of `length` pixels from `from` in the picture to `to` in the frame, cut to
// both, the other end moving with each cut. In 64 bits: a rectangle near the ends of int has
// edges, sizes and differences that int cannot hold.
AxisCut cutAxis(qint64 from, qint64 to, qint64 length, qint64 pictureLength, qint64 frameLength)
{
    const qint64 skip = std::max({qint64(0), -from, -to});
    const qint64 end = std::min({length, pictureLength - from, frameLength - to});
    if (end <= skip)
        return {};
    return {int(from + skip), int(to + skip), int(end - skip)};
}

BlitArea clipBlit(const QImage &dst, QPoint at, const QImage &picture, QRect src)
{
    // Edges rather than width(), which overflows for a rectangle spanning most of int.
    const AxisCut x = cutAxis(src.left(), at.x(), qint64(src.right()) - src.left() + 1, picture.width(), dst.width());
    const AxisCut y = cutAxis(src.top(), at.y(), qint64(src.bottom()) - src.top() + 1, picture.height(), dst.height());
    return {{x.from, y.from}, {x.to, y.to}, {x.length, y.length}};
}

} // namespace

void blitOpaque(QImage &dst, QPoint at, const QImage &picture, QRect src)
{
    const auto [from, to, size] = clipBlit(dst, at, picture, src);
    if (size.isEmpty())
        return;
    // Row pointers by stride: scanLine() checks for sharing on every call, a cost per row that
    // outweighs the copy of a glyph's few pixels.
    const size_t bytes = size_t(size.width()) * sizeof(QRgb);
    const qsizetype inStride = picture.bytesPerLine();
    const qsizetype outStride = dst.bytesPerLine();
    const uchar *in = picture.constBits() + from.y() * inStride + qsizetype(from.x()) * qsizetype(sizeof(QRgb));
    uchar *out = dst.bits() + to.y() * outStride + qsizetype(to.x()) * qsizetype(sizeof(QRgb));
    for (int row = 0; row < size.height(); ++row, in += inStride, out += outStride)
        std::memcpy(out, in, bytes);
}

void blitKeyed(QImage &dst, QPoint at, const QImage &picture, QRect src, QRgb key)
{
    const auto [from, to, size] = clipBlit(dst, at, picture, src);
    if (size.isEmpty())
        return;
    const QRgb keyRgb = key & RGB_MASK;
    const qsizetype inStride = picture.bytesPerLine();
    const qsizetype outStride = dst.bytesPerLine();
    const uchar *inRow = picture.constBits() + from.y() * inStride;
    uchar *outRow = dst.bits() + to.y() * outStride;
    for (int row = 0; row < size.height(); ++row, inRow += inStride, outRow += outStride) {
        const auto *in = reinterpret_cast<const QRgb *>(inRow) + from.x();
        auto *out = reinterpret_cast<QRgb *>(outRow) + to.x();
        for (int x = 0; x < size.width(); ++x) {
            if ((in[x] & RGB_MASK) != keyRgb)
                out[x] = in[x];
        }
    }
}

QRgb cellKeyColour(const QImage &picture, QRect cell)
{
    return cellKeyColour(picture, cell.left(), cell.bottom());
}

QRgb cellKeyColour(const QImage &picture, qint64 left, qint64 bottom)
{
    const bool inside = left >= 0 && left < picture.width() && bottom >= 0 && bottom < picture.height();
    return inside ? picture.pixel(int(left), int(bottom)) : qRgb(0, 0, 0);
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
