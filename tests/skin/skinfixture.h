#pragma once

#include "skin/model/skinmodel.h"

#include <QImage>

// A skin of solid colours whose frames can be told apart by one pixel.
namespace fixture {

inline QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 48 x 12 button picture with frames coloured base, base + 1, base + 2 (in blue).
inline QImage buttonPicture(QRgb base)
{
    QImage image(48, 12, QImage::Format_RGB32);
    for (int frame = 0; frame < 3; ++frame) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x)
                image.setPixel(frame * 16 + x, y, base + QRgb(frame));
        }
    }
    return image;
}

// One hand's colour in a colour table, as its three stored components.
inline void setHandColour(hv::HandColourTable &table, int clock, int hand, QRgb colour)
{
    table[size_t(hv::colourIndex(clock, hand, 0))] = qRed(colour);
    table[size_t(hv::colourIndex(clock, hand, 1))] = qGreen(colour);
    table[size_t(hv::colourIndex(clock, hand, 2))] = qBlue(colour);
}

// Every hand of one clock in the same colour.
inline void setClockColour(hv::HandColourTable &table, int clock, QRgb colour)
{
    for (int hand = 0; hand < hv::handCount; ++hand)
        setHandColour(table, clock, hand, colour);
}

inline QRgb backgroundColour(int number)
{
    return qRgb(10 * number, 100, 100);
}

inline hv::SkinModel skin()
{
    hv::SkinModel s;
    for (int i = 0; i < hv::backgroundCount; ++i)
        s.background[size_t(i)] = solid(170, 85, backgroundColour(i));
    for (int i = 0; i < hv::buttonImageCount; ++i)
        s.buttonImage[size_t(i)] = buttonPicture(qRgb(i * 16, 200, 0));
    for (int k = 0; k < hv::backgroundCount; ++k)
        s.backNumber[size_t(k)] = k;
    s.backgroundTinted = s.background;
    s.buttonImageTinted = s.buttonImage;
    return s;
}

} // namespace fixture
