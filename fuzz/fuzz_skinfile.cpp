#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"

#include <cstdint>

// Any bytes end in a skin, the file's or the built-in one; a record that parses writes back to
// bytes that parse to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView stored(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!hv::loadSkinBytes(stored))
        __builtin_trap(); // the built-in pictures are always there
    hv::parseSkinFilePreview(stored);
    if (const std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(stored)) {
        if (hv::parseSkinFile(hv::serializeSkinFile(*record)) != record)
            __builtin_trap();
    }
    return 0;
}
