#pragma once

#include <QString>

namespace hv {

// How an archive action ended. The packer, the unpacker and hvskin show the same text for each.
enum class ArchiveResult {
    Ok,
    NoSkinFiles,      // packing an empty list
    TooManySkinFiles, // more than 50 skins
    ModifiedSkin,     // a listed skin has transparency mode 0 or a differing marker copy
    PackFailed,       // a skin could not be loaded or parsed, or the archive not saved
    HeaderRefused,    // not an archive, or its version or kind is not 1
    ExtractFailed,    // a damaged archive, a hostile skin name, or a skin that could not be written
    NoUserText,       // the text typed for the unpacker is empty or only blanks
};

struct ArchiveMessage
{
    enum class Icon { None, Information, Warning, Critical };
    QString text; // empty for Ok
    QString caption;
    Icon icon = Icon::None;
};

ArchiveMessage archiveMessage(ArchiveResult result);
// Shown by the packer when an archive was saved.
ArchiveMessage packedMessage();

inline constexpr int maxArchiveSkins = 50;
// The largest archive read or written; a larger one is refused before a byte is read.
inline constexpr qint64 archiveMaxBytes = qint64(1) << 30;

} // namespace hv

namespace hv {

// The stages of an extraction, shown in the unpacker's title line.
enum class ExtractionStage { Started, ReadingInfo, ReadingParts, ReadingPictures, WritingSkins };
QString extractionStageText(ExtractionStage stage);

} // namespace hv
