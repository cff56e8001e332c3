#pragma once

#include "skin/model/skinmodel.h"

#include <QImage>

// Pictures and skins the benchmarks share, so their figures measure the same things.
namespace benchskins {

// A photo-like 1920 x 1080 background: smooth gradients with a fine texture, so the colours
// repeat the way they do in drawn skins but not everywhere; different for each seed.
inline QImage wallpaperLike(int seed)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int texture = ((x * 7 + y * 13 + seed) % 5) - 2;
            row[x] = qRgb((x / 8 + seed * 20 + texture) & 0xFF, (y / 5 + texture) & 0xFF, ((x + y) / 12 + seed) & 0xFF);
        }
    }
    return image;
}

// Three analog clocks (400 x 400, 200 x 200, 200 x 150) with every needle, root, centre, chip
// and picture in use, all five needle shapes and all five chip shapes among them. The modes and
// the hand pictures are left to the caller.
inline void useEveryAnalogElement(hv::SkinModel &s)
{
    s.analogPos = {QPoint(0, 0), QPoint(200, 200), QPoint(100, 100)};
    s.analogWidth = {400, 200, 200};
    s.analogHeight = {400, 200, 150};
    s.needleStyle.fill("11402080610_11101010210_11302060810_11501040210_11101010910_11201030310");
    s.centreStyle.fill("1110_1208_1106");
    s.chipStyle = {"1110080710_1120060810_1141050910", "1130080710_1250060810_1110050910",
                   "1140080710_1151060810_1120050910"};
    s.pictureStyle.fill("1100510_1200610_1310710");
    for (int k = 0; k < hv::analogClockCount; ++k) {
        for (int h = 0; h < hv::handCount; ++h) {
            const int colour[] = {60 * h + 40, 200 - 50 * k, 90};
            for (auto *table : {&s.needlePen, &s.needleBrush, &s.centrePen, &s.centreBrush, &s.chipPen, &s.chipBrush}) {
                for (int c = 0; c < 3; ++c)
                    (*table)[size_t(hv::colourIndex(k, h, c))] = colour[c];
            }
        }
    }
}

} // namespace benchskins
