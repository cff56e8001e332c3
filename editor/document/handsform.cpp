/*
 * Translates a clock's hands between the skin document's fields and a form that can be edited, in
 * both directions. The style strings are cut into groups of fixed layout, and small helpers read
 * or write each field by its position in the group. Colours travel separately in ClockColours, a
 * packed working copy of one clock's entries from the document's colour tables. clockHandsOf takes
 * styles and colours out together, and storeClockHands puts both back.
 */
#include "editor/document/handsform.h"

#include "common/editclamp.h"
#include "skin/model/handstyle.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Reading: each field is looked at on its own, so one bad character spoils one control only.

bool flagAt(QStringView group, qsizetype at)
{
    // Only '1' means on; a missing character reads as off, like every other one.
    return at < group.size() && group[at] == u'1';
}

int choiceAt(QStringView group, qsizetype at, int count, int fallback)
{
    if (at >= group.size())
        return fallback;
    // With a count of 3, '3' is kept, while '4', '0' and a blank (which gives -16) take the
    // fallback.
    const int digit = group[at].unicode() - u'0';
    return digit >= 1 && digit <= count ? digit : fallback;
}

int numberAt(QStringView group, qsizetype at, qsizetype width, FieldRange range, int fallback)
{
    // The fallback is for a field that is missing altogether; one cut short by the end of the
    // group still passes on the characters it has.
    if (at >= group.size())
        return fallback;
    return clampEditValue(group.sliced(at, std::min(width, group.size() - at)), range.minimum, range.maximum);
}

int twoDigitsAt(QStringView group, qsizetype at, int fallback)
{
    return numberAt(group, at, 2, handNumberRange, fallback);
}

// The group at start, cut short where the string ends.
QStringView groupAt(QStringView style, qsizetype start, qsizetype length)
{
    // sliced() needs a range inside the string. An empty group makes flags read as off and the
    // other fields take their fallbacks.
    if (start >= style.size())
        return {};
    return style.sliced(start, std::min(length, style.size() - start));
}

NeedleForm readNeedle(QStringView group)
{
    // A form made with its defaults supplies the fallbacks, so they are not repeated here.
    const NeedleForm d;
    // The values go in by position, so their order has to follow NeedleForm's; the other readers
    // below depend on their types in the same way.
    return {flagAt(group, needleField::use),
            choiceAt(group, needleField::design, handDesignCount, d.design),
            choiceAt(group, needleField::shape, handShapeCount, d.shape),
            twoDigitsAt(group, needleField::lineWidth, d.lineWidth),
            twoDigitsAt(group, needleField::overallWidth, d.overallWidth),
            twoDigitsAt(group, needleField::numerator, d.numerator),
            twoDigitsAt(group, needleField::denominator, d.denominator)};
}

CentreForm readCentre(QStringView group)
{
    const CentreForm d;
    return {flagAt(group, centreField::use), choiceAt(group, centreField::design, handDesignCount, d.design),
            twoDigitsAt(group, centreField::width, d.width)};
}

ChipForm readChip(QStringView group)
{
    const ChipForm d;
    return {flagAt(group, chipField::use),
            choiceAt(group, chipField::design, handDesignCount, d.design),
            choiceAt(group, chipField::shape, handShapeCount, d.shape),
            flagAt(group, chipField::reverse),
            twoDigitsAt(group, chipField::width, d.width),
            twoDigitsAt(group, chipField::numerator, d.numerator),
            twoDigitsAt(group, chipField::denominator, d.denominator)};
}

PictureForm readPicture(QStringView group)
{
    const PictureForm d;
    return {flagAt(group, pictureField::use), numberAt(group, pictureField::picture, 1, handPictureRange, d.picture),
            flagAt(group, pictureField::reverse), twoDigitsAt(group, pictureField::numerator, d.numerator),
            twoDigitsAt(group, pictureField::denominator, d.denominator)};
}

// Writing: every value is brought into range first, so the string always has its layout.

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

QString digit(int value, FieldRange range)
{
    // Nothing is padded, so the field keeps its single character only while the range stays within
    // 0 to 9.
    return QString::number(std::clamp(value, range.minimum, range.maximum));
}

QString twoDigits(int value)
{
    // Padded to two characters, so 7 becomes "07". A range reaching past 99 would shift each field
    // behind it.
    return u"%1"_s.arg(std::clamp(value, handNumberRange.minimum, handNumberRange.maximum), 2, 10, QChar(u'0'));
}

// Designs and shapes count from 1, as choiceAt reads them, so a 0 in the form is written as 1.
constexpr FieldRange designRange{1, handDesignCount};
constexpr FieldRange shapeRange{1, handShapeCount};

QString writeNeedle(const NeedleForm &n)
{
    // The order and widths of the pieces must match the needleField positions that readNeedle
    // uses, or a written string would read back differently. The same bond ties each writer below
    // to its reader.
    return flag(n.use) + digit(n.design, designRange) + digit(n.shape, shapeRange) + twoDigits(n.lineWidth)
           + twoDigits(n.overallWidth) + twoDigits(n.numerator) + twoDigits(n.denominator);
}

QString writeCentre(const CentreForm &c)
{
    return flag(c.use) + digit(c.design, designRange) + twoDigits(c.width);
}

QString writeChip(const ChipForm &c)
{
    return flag(c.use) + digit(c.design, designRange) + digit(c.shape, shapeRange) + flag(c.reverse) + twoDigits(c.width)
           + twoDigits(c.numerator) + twoDigits(c.denominator);
}

QString writePicture(const PictureForm &p)
{
    // The picture number takes one character, matching the width of 1 in readPicture.
    return flag(p.use) + digit(p.picture, handPictureRange) + flag(p.reverse) + twoDigits(p.numerator)
           + twoDigits(p.denominator);
}

// The tables in the order of the working copy, as (pen, brush) per part.
using ColourTable = HandColourTable SkinDocumentFields::*;
// Pointers to members let one loop copy each table. The order matters: swatch() and setSwatch()
// work out a table's index from the part's number, pen first and brush right after it.
constexpr std::array<ColourTable, ClockColours::tableCount> colourTables{
    &SkinDocumentFields::needlePen, &SkinDocumentFields::needleBrush, &SkinDocumentFields::centrePen,
    &SkinDocumentFields::centreBrush, &SkinDocumentFields::chipPen,   &SkinDocumentFields::chipBrush,
};

// Red, green and blue for each hand of a single clock.
constexpr int componentsPerTable = handCount * 3;

} // namespace

HandsForm handsFormFromStyles(const HandStyles &styles)
{
    HandsForm form;
    for (int hand = 0; hand < handCount; ++hand) {
        HandForm &h = form.hands[hand];
        // Each hand has two neighbouring groups in the needle string, the needle's and then the
        // root's: hand 0 uses groups 0 and 1, hand 1 uses 2 and 3.
        h.needle = readNeedle(groupAt(styles.needle, (2 * hand) * needleGroupStep, needleGroupLength));
        h.root = readNeedle(groupAt(styles.needle, (2 * hand + 1) * needleGroupStep, needleGroupLength));
        h.centre = readCentre(groupAt(styles.centre, hand * centreGroupStep, centreGroupLength));
        h.chip = readChip(groupAt(styles.chip, hand * chipGroupStep, chipGroupLength));
        h.picture = readPicture(groupAt(styles.picture, hand * pictureGroupStep, pictureGroupLength));
    }
    return form;
}

HandStyles stylesFromHandsForm(const HandsForm &form)
{
    QStringList needles, centres, chips, pictures;
    for (const HandForm &h : form.hands) {
        // Needle before root, hand by hand, is the order handsFormFromStyles counts on.
        needles << writeNeedle(h.needle) << writeNeedle(h.root);
        centres << writeCentre(h.centre);
        chips << writeChip(h.chip);
        pictures << writePicture(h.picture);
    }
    // The underscore belongs to the distance between groups: a needle group is 11 characters long,
    // so the next one starts at 12, and the group steps used for reading must agree with that.
    return {needles.join(u'_'), centres.join(u'_'), chips.join(u'_'), pictures.join(u'_')};
}

HandStyles handStylesOf(const SkinDocumentFields &fields, int clock)
{
    // The clock is used directly as an index, so the caller must pass one that exists;
    // setHandStyles needs the same.
    return {QString::fromUtf8(fields.needleStyle[clock]), QString::fromUtf8(fields.centreStyle[clock]),
            QString::fromUtf8(fields.chipStyle[clock]), QString::fromUtf8(fields.pictureStyle[clock])};
}

void setHandStyles(SkinDocumentFields &fields, int clock, const HandStyles &styles)
{
    fields.needleStyle[clock] = styles.needle.toUtf8();
    fields.centreStyle[clock] = styles.centre.toUtf8();
    fields.chipStyle[clock] = styles.chip.toUtf8();
    fields.pictureStyle[clock] = styles.picture.toUtf8();
}

std::optional<SwatchId> swatchFromCode(int code)
{
    // The tens give the part and the units the hand, both counted from 1, while SwatchId counts
    // hands from 0: code 21 is part 2, hand index 0. Codes such as 20 (no hand) and 5 (no part)
    // are refused.
    const int part = code / 10;
    const int hand = code % 10;
    if (part < 1 || part > handPartCount || hand < 1 || hand > handCount)
        return std::nullopt;
    return SwatchId{HandPart(part), hand - 1};
}

ClockColours ClockColours::copyOut(const SkinDocumentFields &fields, int clock)
{
    ClockColours colours;
    for (int table = 0; table < tableCount; ++table) {
        const HandColourTable &source = fields.*colourTables[table];
        // i / 3 is the hand and i % 3 the component, so i = 5 is the blue of hand 1. The copy is
        // packed for one clock, while colourIndex finds the place in the document's table.
        for (int i = 0; i < componentsPerTable; ++i)
            colours.m_components[table * componentsPerTable + i] = source[colourIndex(clock, i / 3, i % 3)];
    }
    return colours;
}

void ClockColours::copyBack(SkinDocumentFields &fields, int clock) const
{
    for (int table = 0; table < tableCount; ++table) {
        // Uses the same mapping as copyOut, so an unedited copy returns to the places it came
        // from; a change to one must be made in both.
        HandColourTable &target = fields.*colourTables[table];
        for (int i = 0; i < componentsPerTable; ++i)
            target[colourIndex(clock, i / 3, i % 3)] = m_components[table * componentsPerTable + i];
    }
}

ColourPair ClockColours::swatch(SwatchId id) const
{
    // Parts count from 1 and own two tables each: part 3 has its pen in table 4 and its brush in
    // table 5.
    const int penTable = 2 * (int(id.part) - 1);
    return {rgb(penTable, id.hand), rgb(penTable + 1, id.hand)};
}

void ClockColours::setSwatch(SwatchId id, const ColourPair &colours)
{
    const int penTable = 2 * (int(id.part) - 1);
    setRgb(penTable, id.hand, colours.pen);
    setRgb(penTable + 1, id.hand, colours.brush);
}

Rgb ClockColours::rgb(int table, int hand) const
{
    // The hand must be below handCount; a larger one would land among the next table's components.
    const int at = table * componentsPerTable + hand * 3;
    return {m_components[at], m_components[at + 1], m_components[at + 2]};
}

void ClockColours::setRgb(int table, int hand, const Rgb &colour)
{
    // Has to stay the same offset as in rgb(), which reads these components back.
    const int at = table * componentsPerTable + hand * 3;
    m_components[at] = colour.red;
    m_components[at + 1] = colour.green;
    m_components[at + 2] = colour.blue;
}

ClockHands clockHandsOf(const SkinDocumentFields &fields, int clock)
{
    return {handsFormFromStyles(handStylesOf(fields, clock)), ClockColours::copyOut(fields, clock)};
}

void storeClockHands(SkinDocumentFields &fields, int clock, const ClockHands &hands)
{
    hands.colours.copyBack(fields, clock);
    // The strings are built anew from the form, so characters that could not be read and values
    // out of range are replaced in the document even when nothing was edited.
    setHandStyles(fields, clock, stylesFromHandsForm(hands.form));
}

} // namespace hv
