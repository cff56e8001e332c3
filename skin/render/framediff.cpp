#include "skin/render/framediff.h"

#include <cstring>

namespace hv {

QRect changedRect(const QImage &now, const QImage &shown)
{
    if (now.size() != shown.size() || now.format() != shown.format() || now.bytesPerLine() != shown.bytesPerLine()
        || now.depth() != 32)
        return now.rect();
    int top = -1;
    int bottom = -1;
    int left = now.width();
    int right = -1;
    const size_t rowBytes = size_t(now.width()) * sizeof(QRgb);
    for (int y = 0; y < now.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        top = top < 0 ? y : top;
        bottom = y;
        // Only columns outside the rectangle found so far need looking at.
        for (int x = 0; x < left; ++x) {
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        }
        for (int x = now.width() - 1; x > right; --x) {
            if (a[x] != b[x]) {
                right = x;
                break;
            }
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace hv
