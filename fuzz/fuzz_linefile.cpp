#include "common/linefile.h"

#include <cstdint>

// Any bytes parse; what was parsed writes and parses back to the same records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = hv::parseLines(bytes);
    // A record that itself starts with U+FEFF would be taken for a byte-order mark at file start.
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        return 0;
    if (hv::parseLines(hv::serializeLines(lines)) != lines)
        __builtin_trap();
    return 0;
}
