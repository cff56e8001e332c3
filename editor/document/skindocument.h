#pragma once

#include "skin/file/skinfile.h"
#include "skin/model/skinfields.h"

#include <QString>
#include <QStringView>

#include <array>

namespace hv {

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

// The fields of one main skin under edit: the skin's own fields and what only the editor keeps of
// it. Pictures are the paths the author gave, held as typed (relative ones are read from the work
// file's folder), not pictures; the transparency is the two choices of the editor's form.
// A new document starts from the editor's defaults for a new skin; the display sets stay 0 until
// their dialog is first confirmed, which stores at least 1.
struct SkinDocumentFields : SkinFields
{
    std::array<QString, backgroundCount> backgroundPath;
    std::array<QString, glyphSetCount> digitImagePath;
    std::array<QString, glyphSetCount> stringImagePath;
    std::array<QString, handImageCount> handImagePath;
    std::array<QString, buttonImageCount> buttonImagePath; // Move .. End, as ButtonImage
    int backTransparent = 0;
    int backTransparentTopLeft = 1; // 0: the bottom-left pixel gives the transparent colour
    QString creditText;
    QString productId;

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
// sets, then the button pictures; entry counts from 0 and must be below skinFilePictureCount.
QString &picturePath(SkinDocumentFields &fields, int entry);
const QString &picturePath(const SkinDocumentFields &fields, int entry);

// Every field back to its default; the working state, the marker and the work file stay.
void resetDocument(SkinDocument &document);

} // namespace hv
