#pragma once

#include <QPoint>
#include <QString>
#include <QStringView>

#include <array>

namespace hv {

inline constexpr int documentBackgroundCount = 10;
inline constexpr int documentSetCount = 3;          // digit, string and hand picture sets
inline constexpr int documentButtonImageCount = 13;
inline constexpr int documentDigitDisplayCount = 6;
inline constexpr int documentStringDisplayCount = 3;
inline constexpr int documentAnalogCount = 3;
inline constexpr int documentButtonCount = 9;
inline constexpr int documentColourCount = 27; // clock x hand x (red, green, blue)

// Where a component of a colour table lies; clock and hand count from 0.
constexpr int colourIndex(int clock, int hand, int colour)
{
    return (clock * 3 + hand) * 3 + colour;
}

// The range an edit field keeps a value in; the document itself stores whatever it is given.
struct FieldRange
{
    int minimum;
    int maximum;
};

namespace fieldRange {
inline constexpr FieldRange metric{0, 9999};       // glyph and analog clock widths and heights
inline constexpr FieldRange position{0, 9999};
inline constexpr FieldRange backNumber{0, 9};
inline constexpr FieldRange backSpan{0, 172800}; // half seconds: one day
inline constexpr FieldRange pictureSet{1, 3};
inline constexpr FieldRange displayMode{0, 4};
inline constexpr FieldRange countdownMode{0, 2};
inline constexpr FieldRange colour{0, 255};
inline constexpr FieldRange flag{0, 1};
} // namespace fieldRange

using DocumentColours = std::array<int, documentColourCount>;

// Every persistent field of one main skin under edit, with its default. Arrays count from 0
// where the editor numbers from 1 (digit set 1 is digitImagePath[0]); backgrounds from 0 in both.
// Texts and paths are held as the author typed them.
struct SkinDocumentFields
{
    std::array<QString, documentBackgroundCount> backgroundPath;
    std::array<QString, documentSetCount> digitImagePath;
    std::array<QString, documentSetCount> stringImagePath;
    std::array<QString, documentSetCount> handImagePath;
    std::array<QString, documentButtonImageCount> buttonImagePath; // Move .. End, as ButtonImage
    int backTransparent = 0;
    int backTransparentTopLeft = 1; // 0: the bottom-left pixel gives the transparent colour
    QString creditText;
    QString productId;
    std::array<int, documentSetCount> digitWidth{2, 2, 2};
    std::array<int, documentSetCount> slashWidth{2, 2, 2};
    std::array<int, documentSetCount> colonWidth{2, 2, 2};
    std::array<int, documentSetCount> weekWidth{2, 2, 2};
    std::array<int, documentSetCount> symbolWidth{2, 2, 2};
    std::array<int, documentSetCount> digitHeight{2, 2, 2};
    std::array<int, documentSetCount> stringHeight{2, 2, 2};
    std::array<int, documentSetCount> digitSpaceWidth{};
    std::array<int, documentSetCount> stringSpaceWidth{};
    std::array<int, documentAnalogCount> analogWidth{};
    std::array<int, documentAnalogCount> analogHeight{};
    std::array<QString, documentDigitDisplayCount> digitFormat;
    std::array<QString, documentStringDisplayCount> stringFormat;
    std::array<QString, documentAnalogCount> needleStyle;
    std::array<QString, documentAnalogCount> centreStyle;
    std::array<QString, documentAnalogCount> chipStyle;
    std::array<QString, documentAnalogCount> pictureStyle;
    QString countdownFormat;
    std::array<int, documentDigitDisplayCount> digitMode{};
    std::array<int, documentStringDisplayCount> stringMode{};
    std::array<int, documentAnalogCount> analogMode{};
    int countdownMode = 0;
    std::array<int, documentButtonCount> buttonUse{}; // Move .. End, as SkinButton
    std::array<int, documentBackgroundCount> backNumber{};
    // 0 until the owning dialog is first confirmed, which stores at least 1.
    std::array<int, documentDigitDisplayCount> digitSet{};
    std::array<int, documentStringDisplayCount> stringSet{};
    int countdownSet = 0;
    std::array<int, documentBackgroundCount> backSpan{};
    DocumentColours needlePen{};
    DocumentColours needleBrush;
    DocumentColours centrePen{};
    DocumentColours centreBrush;
    DocumentColours chipPen{};
    DocumentColours chipBrush;
    std::array<QPoint, documentDigitDisplayCount> digitPos{};
    std::array<QPoint, documentStringDisplayCount> stringPos{};
    std::array<QPoint, documentAnalogCount> analogPos{};
    QPoint countdownPos;
    std::array<QPoint, documentButtonCount> buttonPos{};

    SkinDocumentFields();
    bool operator==(const SkinDocumentFields &) const = default;
};

// The editor's one document: the skin's fields and the working state of the editor around them.
struct SkinDocument
{
    SkinDocumentFields fields;
    int skinMarker = 0; // drawn anew by each export; never saved
    int clampMin = 0;   // the range clampEdit keeps the field being edited in
    int clampMax = 0;
    int selectedAnalog = 0; // the clock the hands editor edits, 0 while it is closed
    int colorTarget = 0;    // the swatch the colour dialog edits, 0 for none
    // The last work file loaded or saved; relative bitmap paths are read from its folder.
    QString workFilePath;

    bool operator==(const SkinDocument &) const = default;

    // The folder a relative bitmap path is taken from: that of the work file, else the current one.
    QString baseFolder() const;
    // clampEditValue over the working range.
    int clampEdit(QStringView text) const;
};

// The bitmap paths in skin file order: backgrounds 0..9, then the digit, string and hand picture
// sets, then the button pictures; entry counts from 0 and must be below documentPictureCount.
inline constexpr int documentPictureCount = documentBackgroundCount + 3 * documentSetCount + documentButtonImageCount;
QString &picturePath(SkinDocumentFields &fields, int entry);
const QString &picturePath(const SkinDocumentFields &fields, int entry);

// Every field back to its default; the working state, the marker and the work file stay.
void resetDocument(SkinDocument &document);

} // namespace hv
