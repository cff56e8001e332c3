#pragma once

#include "common/saferead.h"

#include <QString>

namespace hv {

// An open, read-only handle on a regular file, or the reason there is none.
struct RegularFileOpen
{
    int handle = -1;
    qint64 size = 0;
    ReadFault fault = ReadFault::None;
    QString detail;
};

// Never blocks: a pipe or a device is refused before it is opened, and the open itself cannot
// wait for a writer should the path be swapped in between.
RegularFileOpen openRegularFile(const QString &path);
void closeRegularFile(int handle);

} // namespace hv
