#include "skin/render/framediff.h"

#include <cstring>

namespace hv {

namespace {

bool comparable(const QImage &now, const QImage &shown)
{
    return now.size() == shown.size() && now.format() == shown.format() && now.bytesPerLine() == shown.bytesPerLine()
        && now.depth() == 32;
}

// Within `area` of two comparable images.
QRect changedWithin(const QImage &now, const QImage &shown, QRect area)
{
    area &= now.rect();
    if (area.isEmpty())
        return {};
    int top = -1;
    int bottom = -1;
    int left = area.right() + 1;
    int right = area.left() - 1;
    const size_t rowBytes = size_t(area.width()) * sizeof(QRgb);
    const qsizetype stride = now.bytesPerLine(); // the same for both, as comparable() checked
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(now.constBits() + y * stride);
        const auto *b = reinterpret_cast<const QRgb *>(shown.constBits() + y * stride);
        if (std::memcmp(a + area.left(), b + area.left(), rowBytes) == 0)
            continue;
        top = top < 0 ? y : top;
        bottom = y;
        // Only columns outside the rectangle found so far need looking at.
        for (int x = area.left(); x < left; ++x) {
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        }
        for (int x = area.right(); x > right; --x) {
            if (a[x] != b[x]) {
                right = x;
                break;
            }
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect changedRect(const QImage &now, const QImage &shown)
{
    if (!comparable(now, shown))
        return now.rect();
    return changedWithin(now, shown, now.rect());
}

QRect changedRect(const Frame &now, const Frame &shown)
{
    if (now.anywhere || shown.anywhere || now.backgroundKey != shown.backgroundKey)
        return changedRect(now.image, shown.image);
    if (!comparable(now.image, shown.image))
        return now.image.rect();
    // Both hold the same background; outside the cells whose blits differ they are the same.
    QRect changed;
    forEachDifference(now.blits, shown.blits,
                      [&](QRect area) { changed |= changedWithin(now.image, shown.image, area); });
    return changed;
}

} // namespace hv
