#include "clock/core/timers/snoozelist.h"
#include "common/linefile.h"

#include <cstdint>

// Any bytes in the snooze file read as lines that parse or are skipped; what parses is a valid
// time and an entry, and writes back to the very line it came from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &line : hv::parseLines(bytes)) {
        const std::optional<hv::Snooze> snooze = hv::parseSnoozeLine(line);
        if (!snooze)
            continue;
        if (!snooze->due.isValid() || snooze->entry.isEmpty() || snooze->entry.contains(u'\n'))
            __builtin_trap();
        if (hv::snoozeLine(*snooze) != line || hv::parseSnoozeLine(hv::snoozeLine(*snooze)) != snooze)
            __builtin_trap();
    }
    return 0;
}
