#include "skin/render/blit.h"

#include <cstring>

namespace hv {

void blitOpaque(QImage &dst, QPoint at, const QImage &picture, QRect src)
{
    // Clip the source to the picture, then the target to the frame, moving the other with each.
    const QRect inPicture = src & picture.rect();
    const QRect target(at + (inPicture.topLeft() - src.topLeft()), inPicture.size());
    const QRect clipped = target & dst.rect();
    if (clipped.isEmpty())
        return;
    const QPoint from = inPicture.topLeft() + (clipped.topLeft() - target.topLeft());
    const size_t bytes = size_t(clipped.width()) * sizeof(QRgb);
    for (int row = 0; row < clipped.height(); ++row) {
        const uchar *in = picture.constScanLine(from.y() + row) + size_t(from.x()) * sizeof(QRgb);
        uchar *out = dst.scanLine(clipped.y() + row) + size_t(clipped.x()) * sizeof(QRgb);
        std::memcpy(out, in, bytes);
    }
}

} // namespace hv
