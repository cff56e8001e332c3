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
