#pragma once

#include <QImage>
#include <QtGui/qrgb.h>

namespace hv {

struct SkinModel;

// Hue in degrees [0, 360), lightness and saturation in [0, 100].
struct Hls
{
    double h = 0;
    double l = 0;
    double s = 0;
};

Hls rgbToHls(QRgb rgb);
QRgb hlsToRgb(const Hls &hls);
// k in -100..100: towards full saturation for k > 0, towards grey for k < 0.
double changeSaturation(double s, int k);

// A user's colour adjustment of a group of pictures.
struct ColourAdjustment
{
    int check = 0;      // 1: the adjustment is on
    int hue = 0;        // degrees added, 0..320
    int saturation = 0; // -100..100
    int keepGrey = 0;   // 1: grey pixels keep their saturation (backgrounds only)

    bool active() const { return check == 1 && (hue != 0 || saturation != 0); }
};

// A copy of picture with every pixel's hue shifted and saturation changed; lightness is kept.
QImage tintedImage(const QImage &picture, const ColourAdjustment &adjustment);

// Recolour the tinted copies from the pictures as loaded: backgrounds and button pictures, or
// digit and string sets. Both leave the copies alone when the adjustment is not active.
void applyBackgroundTint(SkinModel &skin, const ColourAdjustment &adjustment);
void applyCharacterTint(SkinModel &skin, const ColourAdjustment &adjustment);

} // namespace hv
