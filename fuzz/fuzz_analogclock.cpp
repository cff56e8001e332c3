#include "skin/render/analogclock.h"

#include <cstdint>

// Any style strings and any box draw without a crash or a hang. The first bytes place the box
// (signed, so boxes may lie partly or far outside the frame); the rest, split at '|', are the
// needle, centre, chip and picture styles of all three clocks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    hv::SkinModel skin;
    // A set top bit of the fourth byte makes sizes far beyond any window.
    const int scale = (data[3] & 0x80) != 0 ? 1 << 23 : 8;
    const auto box = [&](int i) { return int(int8_t(data[i])) * scale; };
    const QByteArrayList styles = QByteArray(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4)).split('|');
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    picture.setPixel(2, 2, qRgb(200, 0, 0));
    skin.handImage = {picture, QImage(), picture};
    for (int k = 0; k < hv::analogClockCount; ++k) {
        skin.analogMode[size_t(k)] = 1 + k;
        skin.analogPos[size_t(k)] = QPoint(box(0), box(1));
        skin.analogWidth[size_t(k)] = box(2);
        skin.analogHeight[size_t(k)] = box(3);
        skin.needleStyle[size_t(k)] = styles.value(0);
        skin.centreStyle[size_t(k)] = styles.value(1);
        skin.chipStyle[size_t(k)] = styles.value(2);
        skin.pictureStyle[size_t(k)] = styles.value(3);
        for (int hand = 0; hand < hv::handCount; ++hand) {
            skin.needlePen[size_t(hv::colourIndex(k, hand, 0))] = 255; // red
            skin.needleBrush[size_t(hv::colourIndex(k, hand, 1))] = 255; // green
        }
    }
    hv::AnalogInput input;
    input.reading.clockHour = data[0] % 24;
    input.reading.clockMinute = data[1] % 60;
    input.reading.clockSecond = data[2] % 60;
    input.reading.clockMillisecond = data[3] * 3;
    input.handsSmooth = data[3] & 1;
    QImage frame(64, 64, QImage::Format_RGB32);
    frame.fill(0);
    hv::drawAnalogClocks(frame, skin, input);
    return 0;
}
