#pragma once

#include "skin/model/skinfields.h"

#include <QImage>

#include <array>

namespace hv {

// Everything one skin defines: its fields, the way its window is cut out and its pictures.
// Pictures are RGB32; every drawing step reads the tinted copies, the tints read the loaded ones.
struct SkinModel : SkinFields
{
    std::array<QImage, backgroundCount> background;
    std::array<QImage, backgroundCount> backgroundTinted;
    std::array<QImage, glyphSetCount> digitImage;
    std::array<QImage, glyphSetCount> digitImageTinted;
    std::array<QImage, glyphSetCount> stringImage;
    std::array<QImage, glyphSetCount> stringImageTinted;
    std::array<QImage, handImageCount> handImage;
    std::array<QImage, buttonImageCount> buttonImage;
    std::array<QImage, buttonImageCount> buttonImageTinted;

    // 0 rectangular (built-in skin), 1 rectangular, 2 cut out the top-left colour of background 0,
    // 3 cut out its bottom-left colour.
    int transparencyMode = 0;
    int skinMarker = 0;

    bool operator==(const SkinModel &) const = default;

    const QImage &buttonPicture(ButtonImage which) const { return buttonImage[size_t(which)]; }
    const QImage &buttonPictureTinted(ButtonImage which) const { return buttonImageTinted[size_t(which)]; }
};

} // namespace hv
