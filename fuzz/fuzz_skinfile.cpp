#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"

#include <cstdint>

// Any bytes end in a skin, the file's or the built-in one; a record that parses writes back to
// bytes that parse to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView stored(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!hv::loadSkinBytes(stored.toByteArray()))
        __builtin_trap(); // the built-in pictures are always there
    hv::parseSkinFilePreview(stored);
    const std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(stored);
    if (record && hv::parseSkinFile(hv::serializeSkinFile(*record)) != record)
        __builtin_trap();
    // The in-place parse the clock uses agrees with the copying one.
    const hv::SkinParseViewResult view = hv::parseSkinFileView(stored.toByteArray());
    if (view.view.has_value() != record.has_value())
        __builtin_trap();
    if (record) {
        for (size_t i = 0; i < record->pictures.size(); ++i) {
            if (view.view->pictures[i] != record->pictures[i])
                __builtin_trap();
        }
    }
    return 0;
}
