#pragma once

#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "skin/model/skinmodel.h"

#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace hv {

// The largest skin file read: the pixels a skin may hold at four bytes each, and room for the rest.
inline constexpr qint64 skinFileMaxBytes = skinMaxTotalPixels * 4 + (qint64(1) << 20);

// Why a skin file was not taken and the built-in skin was used instead.
enum class SkinLoadFault {
    None,
    Missing,
    Unreadable,
    Truncated,
    BadLength,
    TransparencyModeZero,
    MarkerDiffers,
    PictureDoesNotDecode,
    TooManyPixels,
};

struct SkinLoad
{
    SkinModel model;
    SkinLoadFault fault = SkinLoadFault::None;
    QString reason; // empty when the file's skin was taken
};

// The skin of a main skin file, or the built-in skin with the reason the file was refused.
// Nothing only when the built-in skin was needed and its pictures are missing from the program.
std::optional<SkinLoad> loadSkinFile(const QString &path);

// The file's skin as loadSkinFile takes it from the stored bytes (unscrambled in place).
std::optional<SkinLoad> loadSkinBytes(QByteArray stored);

// Each picture slot as a reader decoded it: nothing for an empty slot, a null picture for bytes
// that do not decode.
using DecodedSkinPictures = std::array<std::optional<QImage>, skinFilePictureCount>;

// The skin of a parsed record whose pictures are already decoded, refused and filled in exactly
// as loadSkinBytes does: a reader that keeps its own decoded pictures (the editor's preview)
// gets the clock's skin without writing a file.
std::optional<SkinLoad> loadSkinRecord(const SkinFileRecord &record, const DecodedSkinPictures &pictures);

// What the file chooser shows of a skin: background 0 and the way its window is cut out.
struct SkinPreview
{
    QImage background;
    int transparencyMode = 0;
};

// Reads only as far as background 0 (the placeholder when its slot is empty); nothing when the
// file is missing or damaged before the end of that picture.
std::optional<SkinPreview> readSkinPreview(const QString &path);

} // namespace hv
