#include "skin/render/windowshape.h"

#include <vector>

namespace hv {

namespace {

// The runs of one row as (x1, x2) pairs, x2 exclusive.
void rowRuns(const QRgb *row, int width, QRgb key, std::vector<int> &runs)
{
    runs.clear();
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] & 0xFFFFFF) == key)
            ++x;
        if (x == width)
            break;
        const int start = x;
        while (x < width && (row[x] & 0xFFFFFF) != key)
            ++x;
        runs.push_back(start);
        runs.push_back(x);
    }
}

} // namespace

std::optional<QRgb> shapeKeyColour(const QImage &background, int transparencyMode)
{
    if (background.isNull() || (transparencyMode != 2 && transparencyMode != 3))
        return std::nullopt;
    return background.pixel(0, transparencyMode == 2 ? 0 : background.height() - 1) & 0xFFFFFF;
}

QRegion windowShapeRegion(const QImage &background, int transparencyMode)
{
    if (background.isNull())
        return {};
    if (transparencyMode != 2 && transparencyMode != 3)
        return QRegion(background.rect());

    const QImage image = background.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const QRgb key = *shapeKeyColour(image, transparencyMode);

    // Rows with the same runs as the row above extend its band instead of adding rectangles:
    // setRects wants y-x banded rectangles, and merged bands keep the region small.
    std::vector<QRect> rects;
    std::vector<int> runs;
    std::vector<int> bandRuns;
    size_t bandStart = 0;
    for (int y = 0; y < height; ++y) {
        rowRuns(reinterpret_cast<const QRgb *>(image.constScanLine(y)), width, key, runs);
        if (y > 0 && runs == bandRuns) {
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
            continue;
        }
        bandStart = rects.size();
        for (size_t i = 0; i < runs.size(); i += 2)
            rects.emplace_back(QPoint(runs[i], y), QPoint(runs[i + 1] - 1, y));
        bandRuns.swap(runs);
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace hv
