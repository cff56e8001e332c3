/*
 * Feeds arbitrary bytes to the work file parser and traps when a fault has no text or a line out
 * of range, or when parsed fields do not survive being written and read again.
 */
#include "editor/document/workfile.h"

#include <cstdint>

// Any bytes either load or name the line at fault; what loads saves and loads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto parsed = hv::parseWorkFile(bytes);
    if (const auto *fault = std::get_if<hv::WorkFileFault>(&parsed)) {
        if (fault->line < 0 || fault->line > hv::workFileLineCount || fault->detail.isEmpty())
            __builtin_trap();
        return 0;
    }
    const hv::SkinDocumentFields &fields = std::get<hv::SkinDocumentFields>(parsed);
    const QStringList lines = hv::workFileLines(fields);
    if (lines.size() != hv::workFileLineCount)
        __builtin_trap();
    // The fields are compared, not the text, so the input need not match the written lines.
    const auto again = hv::parseWorkFileLines(lines);
    const auto *reread = std::get_if<hv::SkinDocumentFields>(&again);
    if (!reread || !(*reread == fields))
        __builtin_trap();
    return 0;
}
