#pragma once

#include <QString>

#include <vector>

namespace hv {

// A file that could not be written or removed, with the system's reason when it gave one.
struct FileFailure
{
    QString path;
    QString reason;

    bool operator==(const FileFailure &) const = default;
};
using FileFailures = std::vector<FileFailure>;

// Failures no window tells of (the clock is ending, or the file only remembers a convenience):
// one line each on standard error, so a terminal or the session's log keeps them.
void warnOnStandardError(const FileFailures &failures);

} // namespace hv
