#pragma once

#include <QColor>

// One colour scheme for every built-in picture: a graphite body, recessed black LCD
// windows and ice-blue lit segments.
namespace hv::skingen::palette {

// Transparent keys: black for glyph pictures, magenta for chips and menu images.
inline constexpr QRgb glyphKey = 0xff000000;
inline constexpr QRgb chipKey = 0xffff00ff;

// LCD
inline constexpr QRgb lcdLit = 0xff7fdcf6;
inline constexpr QRgb lcdGhost = 0xff09171c; // unlit segments of the large digits, barely there
inline constexpr QRgb lcdDivider = 0xff16313a;

// Face
inline constexpr QRgb faceTop = 0xff41464e;
inline constexpr QRgb faceBottom = 0xff2c3036;
inline constexpr QRgb frameEdge = 0xff0b0c0e;
inline constexpr QRgb frameLight = 0xff6c737d;
inline constexpr QRgb frameShade = 0xff1c1e22;
inline constexpr QRgb recessShade = 0xff15171a;
inline constexpr QRgb recessLight = 0xff5a616b;
inline constexpr QRgb label = 0xff8d97a3;
inline constexpr QRgb labelShade = 0xff202327;

// Icons (chips, menus)
inline constexpr QRgb inkOutline = 0xff2c313b;
inline constexpr QRgb paperTop = 0xfffdfeff;
inline constexpr QRgb paperBottom = 0xffdfe5ec;
inline constexpr QRgb blueTop = 0xff6ab4f2;
inline constexpr QRgb blueBottom = 0xff2670c8;
inline constexpr QRgb blueOutline = 0xff17427e;
inline constexpr QRgb redTop = 0xfff4685c;
inline constexpr QRgb redBottom = 0xffc82a26;
inline constexpr QRgb redOutline = 0xff7a1512;
inline constexpr QRgb greenTop = 0xff74d66a;
inline constexpr QRgb greenBottom = 0xff2f9a37;
inline constexpr QRgb greenOutline = 0xff18561c;
inline constexpr QRgb goldTop = 0xffffdd6a;
inline constexpr QRgb goldBottom = 0xffe3a21f;
inline constexpr QRgb goldOutline = 0xff7e540a;
inline constexpr QRgb metalTop = 0xffe4e8ee;
inline constexpr QRgb metalBottom = 0xff8e98a6;
inline constexpr QRgb metalOutline = 0xff3c424e;

} // namespace hv::skingen::palette
