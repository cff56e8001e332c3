/*
 * Decodes the fixed-position digit groups of the hand style strings. The caller tests groupUsed
 * first and then calls the parser for that element with the same start. Each parser cuts out its
 * whole group before reading a field, so the field offsets stay inside it. Numbers are checked to
 * be digits, while design, shape, reverse and picture characters are passed on unchecked for the
 * drawing code to judge.
 */
#include "skin/model/handstyle.h"

namespace hv {

namespace {

// Needs at + 1 to lie inside the group. "07" gives 7; a sign, a space or "_" gives nothing.
std::optional<int> twoDigits(QByteArrayView group, qsizetype at)
{
    const char high = group[at];
    const char low = group[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return std::nullopt;
    return (high - '0') * 10 + (low - '0');
}

std::optional<StyleLength> length(QByteArrayView group, qsizetype at)
{
    const std::optional<int> numerator = twoDigits(group, at);
    const std::optional<int> denominator = twoDigits(group, at + 2);
    // The drawing code divides by the denominator, so zero counts as damage. The fraction may
    // exceed one: "0302" is 3/2.
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return StyleLength{*numerator, *denominator};
}

// The whole group, or nothing when the string ends inside it (its last number is then missing).
std::optional<QByteArrayView> group(QByteArrayView style, qsizetype start, qsizetype size)
{
    if (start + size > style.size())
        return std::nullopt;
    return style.sliced(start, size);
}

} // namespace

bool groupUsed(QByteArrayView style, qsizetype start)
{
    // A string that ends before the flag counts as unused, not as damaged.
    return start < style.size() && style[start] == '1';
}

std::optional<NeedleStyle> parseNeedle(QByteArrayView style, qsizetype start)
{
    const auto g = group(style, start, needleGroupLength);
    if (!g)
        return std::nullopt;
    const auto lineWidth = twoDigits(*g, needleField::lineWidth);
    const auto overallWidth = twoDigits(*g, needleField::overallWidth);
    const auto reach = length(*g, needleField::numerator);
    if (!lineWidth || !overallWidth || !reach)
        return std::nullopt;
    // "11201050910" gives design '1', shape '2', line width 1, overall width 5 and a reach of
    // 9/10.
    return NeedleStyle{(*g)[needleField::design], (*g)[needleField::shape], *lineWidth, *overallWidth, *reach};
}

std::optional<CentreStyle> parseCentre(QByteArrayView style, qsizetype start)
{
    const auto g = group(style, start, centreGroupLength);
    if (!g)
        return std::nullopt;
    const auto width = twoDigits(*g, centreField::width);
    if (!width)
        return std::nullopt;
    return CentreStyle{(*g)[centreField::design], *width};
}

std::optional<ChipStyle> parseChip(QByteArrayView style, qsizetype start)
{
    const auto g = group(style, start, chipGroupLength);
    if (!g)
        return std::nullopt;
    const auto width = twoDigits(*g, chipField::width);
    const auto reach = length(*g, chipField::numerator);
    if (!width || !reach)
        return std::nullopt;
    return ChipStyle{(*g)[chipField::design], (*g)[chipField::shape], (*g)[chipField::reverse], *width, *reach};
}

std::optional<PictureStyle> parsePicture(QByteArrayView style, qsizetype start)
{
    const auto g = group(style, start, pictureGroupLength);
    if (!g)
        return std::nullopt;
    const auto reach = length(*g, pictureField::numerator);
    if (!reach)
        return std::nullopt;
    return PictureStyle{(*g)[pictureField::picture], (*g)[pictureField::reverse], *reach};
}

} // namespace hv
