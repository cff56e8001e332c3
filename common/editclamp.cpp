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

int wrappedStep(int value, int step, int minimum, int maximum)
{
    // Widened: stepping past the ends of int must wrap like any other end.
    const qint64 next = qint64(value) + step;
    if (next > maximum)
        return minimum;
    if (next < minimum)
        return maximum;
    return int(next);
}

bool editAwaitsDigits(QStringView text, int minimum, int maximum)
{
    // More digits only take a negative number lower: one already below the minimum is done.
    if (minimum >= 0)
        return false;
    if (text == u"-")
        return true;
    if (text.size() < 2 || text.front() != u'-'
        || !std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok, 10);
    return ok && typed > maximum && typed >= minimum;
}

} // namespace hv
