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

} // namespace hv
