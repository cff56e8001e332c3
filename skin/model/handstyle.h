#pragma once

#include <QByteArrayView>

#include <optional>

namespace hv {

// The four hand style strings of an analog clock: groups of ASCII digits at fixed places, one
// group per element and hand. A group is read only when its use flag is "1"; its numbers must
// then all be there, or the group is damaged (nothing is returned).

// Where the groups start (0-based) within their strings.
inline constexpr qsizetype needleGroupStep = 12, needleGroupCount = 6; // hour, hour root, minute, ...
inline constexpr qsizetype centreGroupStep = 5;                        // hour, minute, second
inline constexpr qsizetype chipGroupStep = 11;
inline constexpr qsizetype pictureGroupStep = 8;

// How long each group is; one "_" separates it from the next.
inline constexpr qsizetype needleGroupLength = 11;
inline constexpr qsizetype centreGroupLength = 4;
inline constexpr qsizetype chipGroupLength = 10;
inline constexpr qsizetype pictureGroupLength = 7;

// Where each field starts within its group (0-based); the use flag is always at 0 and every
// number has two digits.
namespace needleField {
inline constexpr qsizetype use = 0, design = 1, shape = 2, lineWidth = 3, overallWidth = 5, numerator = 7, denominator = 9;
}
namespace centreField {
inline constexpr qsizetype use = 0, design = 1, width = 2;
}
namespace chipField {
inline constexpr qsizetype use = 0, design = 1, shape = 2, reverse = 3, width = 4, numerator = 6, denominator = 8;
}
namespace pictureField {
inline constexpr qsizetype use = 0, picture = 1, reverse = 2, numerator = 3, denominator = 5;
}

// A reach as a fraction of the box's half width and half height.
struct StyleLength
{
    int numerator = 0;
    int denominator = 1; // never 0
};

struct NeedleStyle
{
    char design, shape;
    int lineWidth, overallWidth;
    StyleLength length;
};

struct CentreStyle
{
    char design;
    int width;
};

struct ChipStyle
{
    char design, shape, reverse;
    int width;
    StyleLength length;
};

struct PictureStyle
{
    char picture, reverse;
    StyleLength length;
};

bool groupUsed(QByteArrayView style, qsizetype start);
std::optional<NeedleStyle> parseNeedle(QByteArrayView style, qsizetype start);
std::optional<CentreStyle> parseCentre(QByteArrayView style, qsizetype start);
std::optional<ChipStyle> parseChip(QByteArrayView style, qsizetype start);
std::optional<PictureStyle> parsePicture(QByteArrayView style, qsizetype start);

} // namespace hv
