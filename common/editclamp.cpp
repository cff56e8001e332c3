#include "common/editclamp.h"

#include <QString>

#include <algorithm>

namespace hv {

int clampEditValue(QStringView text, int minimum, int maximum)
{
    bool ok = false;
    // 64 bits so that a long run of digits clamps to the maximum instead of failing to parse.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return minimum;
    return int(std::clamp<qlonglong>(value, minimum, maximum));
}

} // namespace hv
