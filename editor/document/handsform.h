#pragma once

#include "editor/document/skindocument.h"

#include <QString>

#include <array>
#include <optional>

namespace hv {

// The values the hands editor shows for one analog clock, control by control, and their way to and
// from the clock's four hand style strings. A value type: the editor's pages fill it and read it.

inline constexpr FieldRange handNumberRange{1, 99};
inline constexpr FieldRange handPictureRange{1, 3};
inline constexpr int handDesignCount = 2; // filled, outline only
inline constexpr int handShapeCount = 5;  // needle and chip shapes alike

// A needle or its root.
struct NeedleForm
{
    bool use = false;
    int design = 1; // 1..handDesignCount
    int shape = 1;  // 1..handShapeCount
    int lineWidth = 1;
    int overallWidth = 1;
    int numerator = 1;
    int denominator = 1;

    bool operator==(const NeedleForm &) const = default;
};

struct CentreForm
{
    bool use = false;
    int design = 1;
    int width = 1;

    bool operator==(const CentreForm &) const = default;
};

struct ChipForm
{
    bool use = false;
    int design = 1;
    int shape = 1;
    bool reverse = false;
    int width = 1;
    int numerator = 1;
    int denominator = 1;

    bool operator==(const ChipForm &) const = default;
};

struct PictureForm
{
    bool use = false;
    int picture = 1; // 1..3: which hand picture
    bool reverse = false;
    int numerator = 1;
    int denominator = 1;

    bool operator==(const PictureForm &) const = default;
};

// Everything drawn for one hand.
struct HandForm
{
    NeedleForm needle;
    NeedleForm root;
    CentreForm centre;
    ChipForm chip;
    PictureForm picture;

    bool operator==(const HandForm &) const = default;
};

// The hands of one clock; the defaults are those of a new document: nothing drawn, every number 1.
struct HandsForm
{
    std::array<HandForm, handCount> hands;

    bool operator==(const HandsForm &) const = default;
};

// The four style strings of one clock.
struct HandStyles
{
    QString needle;
    QString centre;
    QString chip;
    QString picture;

    bool operator==(const HandStyles &) const = default;
};

// Reads what the strings hold. The editor only ever writes well-formed strings, but a work file
// may have been edited by hand: whatever character is missing or out of its range leaves that
// control at its default, and a number is read as an edit field would show it (clamped, a text
// that is no number as the minimum).
HandsForm handsFormFromStyles(const HandStyles &styles);
// Always well-formed: every number in range and written with two digits ("07").
HandStyles stylesFromHandsForm(const HandsForm &form);

// The style strings of clock 0..2 in the document, read as the UTF-8 they are stored in.
HandStyles handStylesOf(const SkinDocumentFields &fields, int clock);
void setHandStyles(SkinDocumentFields &fields, int clock, const HandStyles &styles);

// The colour parts of a hand: needle (and root), centre circle, chip. Each has an outline (pen)
// and a fill (brush) table in the document.
enum class HandPart { Needle = 1, Centre = 2, Chip = 3 };
inline constexpr int handPartCount = 3;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb &) const = default;
};

// Outline and fill of one swatch.
struct ColourPair
{
    Rgb pen;
    Rgb brush;

    bool operator==(const ColourPair &) const = default;
};

// A swatch of the hands editor, by its code 10 x part + hand (11..13, 21..23, 31..33).
struct SwatchId
{
    HandPart part;
    int hand; // 0..2

    int code() const { return 10 * int(part) + hand + 1; }
};
// Nothing for a code that names no swatch.
std::optional<SwatchId> swatchFromCode(int code);

// The 54 colour components of one clock, copied out of the six tables so that they can be edited
// and dropped again. Tables in the order needlePen, needleBrush, centrePen, centreBrush, chipPen,
// chipBrush; in each, hour, minute, second red, green, blue.
class ClockColours
{
public:
    static constexpr int tableCount = 6;
    static constexpr int componentCount = tableCount * handCount * 3;

    ClockColours() = default;
    static ClockColours copyOut(const SkinDocumentFields &fields, int clock);
    // Writes the components back to the clock's share of the tables; other clocks stay.
    void copyBack(SkinDocumentFields &fields, int clock) const;

    ColourPair swatch(SwatchId id) const;
    void setSwatch(SwatchId id, const ColourPair &colours);

    bool operator==(const ClockColours &) const = default;

private:
    Rgb rgb(int table, int hand) const;
    void setRgb(int table, int hand, const Rgb &colour);

    std::array<int, componentCount> m_components{};
};

// What the hands editor edits for one clock: its hands and its colours.
struct ClockHands
{
    HandsForm form;
    ClockColours colours;
};

ClockHands clockHandsOf(const SkinDocumentFields &fields, int clock);
// The four strings and the 54 colour components of the clock; nothing else changes.
void storeClockHands(SkinDocumentFields &fields, int clock, const ClockHands &hands);

} // namespace hv
