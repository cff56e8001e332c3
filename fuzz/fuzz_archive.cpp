#include "archive/format/archivereader.h"
#include "archive/format/archivewriter.h"

#include <cstdint>

// Any bytes are checked and parsed without a crash or a huge allocation. What parses names only
// plain files, passes the header check with the same texts, and packs and parses back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray stored(reinterpret_cast<const char *>(data), qsizetype(size));
    const hv::ArchiveHeaderCheck header = hv::checkArchiveHeaderBytes(stored);
    const hv::ParsedArchive parsed = hv::parseArchive(stored);
    if (parsed.result != hv::ArchiveResult::Ok)
        return 0;
    for (const hv::ArchiveSkin &skin : parsed.skins) {
        if (!hv::isPlainSkinName(skin.name))
            __builtin_trap();
    }
    if (header.status == hv::ArchiveHeaderCheck::Status::Unreadable)
        __builtin_trap();
    if (header.status == hv::ArchiveHeaderCheck::Status::Accepted
        && (header.prompt != parsed.prompt || header.label != parsed.label))
        __builtin_trap();
    const hv::ParsedArchive again = hv::parseArchive(hv::assembleArchive(parsed.skins, parsed.prompt, parsed.label));
    if (again.result != hv::ArchiveResult::Ok || again.skins != parsed.skins)
        __builtin_trap();
    return 0;
}
