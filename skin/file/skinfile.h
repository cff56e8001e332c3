#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace hv {

inline constexpr int skinFileMetricCount = 33;  // the widths and heights, in file order
inline constexpr int skinFileTextCount = 22;    // formats and hand styles, in file order
inline constexpr int skinFileNumberCount = 258; // modes through button positions, in file order
inline constexpr int skinFileLaterMarkerCount = 5;
inline constexpr int skinFilePictureCount = 32; // backgrounds, digits, strings, hands, buttons

// Each picture slot as the raw bytes of its bitmap file; empty for an empty slot.
using SkinPictureBytes = std::array<QByteArray, skinFilePictureCount>;

// The first rule of a skin the clock accepts that a record breaks.
struct SkinInconsistency
{
    enum class Rule { TransparencyModeZero, MarkerDiffers } rule;
    int markerCopy = 0; // for MarkerDiffers: the copy that differs, 2-6 (item 3 is the first)
};

// The items of a main skin file exactly as stored, before any meaning is given to them.
// The packer, the unpacker, the clock and the editor all pass through this one record, so a
// field read by one and written by another is never re-encoded on the way.
struct SkinFileRecord
{
    QByteArray version1 = "1";
    QByteArray version2 = "1";
    qint32 marker = 0;
    QByteArray creditText;
    QByteArray productIdText;
    qint32 reserved = 0;
    QByteArray userText;
    QByteArray creatorText;
    qint32 transparencyMode = 1;
    std::array<qint32, skinFileMetricCount> metrics{};
    std::array<QByteArray, skinFileTextCount> texts;
    std::array<qint32, skinFileNumberCount> numbers{};
    // The marker copies written before the background, digit, string, hand and button pictures.
    std::array<qint32, skinFileLaterMarkerCount> laterMarkers{};
    SkinPictureBytes pictures;

    bool operator==(const SkinFileRecord &) const = default;

    // A skin the clock accepts: a transparency mode and six equal marker copies.
    bool isConsistent() const { return !inconsistency(); }
    // Nothing for a consistent record; the transparency mode is checked before the markers.
    std::optional<SkinInconsistency> inconsistency() const;
};

// The fixed byte permutation of the file, applied to whole groups of three.
QByteArray scrambleSkinBytes(QByteArray stream);   // pads to a multiple of three first
QByteArray unscrambleSkinBytes(QByteArray stored); // a short last group stays as it is

// Why stored bytes do not parse.
enum class SkinParseFault { None, Truncated, BadLength };

struct SkinParseResult
{
    std::optional<SkinFileRecord> record;
    SkinParseFault fault = SkinParseFault::None;
    QString message; // which item and byte, for people
};

// As parseSkinFile, telling a file that ends early from a length that cannot be right.
SkinParseResult parseSkinFileChecked(QByteArrayView stored);

struct SkinParseViewResult;
// As parseSkinFileChecked, taking the stored bytes over and unscrambling them in place.
SkinParseViewResult parseSkinFileView(QByteArray stored);

// A parsed file whose pictures stay in its own unscrambled bytes: a reader that only decodes
// them (the clock) never copies a picture first. Movable, not copyable, so the views stay valid.
class SkinFileView
{
public:
    SkinFileView() = default;
    SkinFileView(SkinFileView &&) = default;
    SkinFileView &operator=(SkinFileView &&) = default;
    SkinFileView(const SkinFileView &) = delete;
    SkinFileView &operator=(const SkinFileView &) = delete;

    SkinFileRecord record; // every item; its pictures are left empty
    std::array<QByteArrayView, skinFilePictureCount> pictures;

private:
    friend SkinParseViewResult parseSkinFileView(QByteArray stored);
    QByteArray m_plain;
};

struct SkinParseViewResult
{
    std::optional<SkinFileView> view;
    SkinParseFault fault = SkinParseFault::None;
    QString message;
};

// Parses stored (scrambled) file bytes. Returns nothing and sets *error when the bytes end early
// or a length is negative or runs past the end; inconsistent content still parses.
std::optional<SkinFileRecord> parseSkinFile(QByteArrayView stored, QString *error = nullptr);
// Items 1-7 of a main skin file, the head the options dialog sums up.
struct SkinFileHead
{
    QByteArray version1;
    QByteArray version2;
    qint32 marker = 0;
    QByteArray creditText;
    QByteArray productIdText;
    qint32 reserved = 0;
    QByteArray userText;
    int itemsRead = 0; // 7 when the whole head was there

    bool operator==(const SkinFileHead &) const = default;
};

// Reads items 1-7 as far as the bytes hold them: reading stops at the first item that ends early
// or has a bad length, and that item and those after it stay empty (0). Nothing after item 7 is
// looked at.
SkinFileHead parseSkinFileHead(QByteArrayView stored);

// The part of a file the file chooser previews.
struct SkinFilePreview
{
    qint32 transparencyMode = 0;
    QByteArray background0; // the raw bitmap file; empty for an empty slot
};

// Reads items 1-9, skips the numbers and texts by their sizes and takes background 0; whatever
// follows is neither unscrambled nor looked at.
std::optional<SkinFilePreview> parseSkinFilePreview(QByteArrayView stored);

// The stored bytes of a record: items in file order, the zero trailer, padding, scrambling.
QByteArray serializeSkinFile(const SkinFileRecord &record);

} // namespace hv
