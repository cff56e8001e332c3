/*
 * Turns failed file writes and removals into Qt warnings, adding the reason after a colon only
 * when there is one.
 */
#include "clock/core/settings/filefailures.h"

#include <QDebug>
#include <QDir>

namespace hv {

void warnOnStandardError(const FileFailures &failures)
{
    // noquote keeps QDebug from putting the message in quotation marks.
    for (const FileFailure &failure : failures) {
        const QString path = QDir::toNativeSeparators(failure.path);
        if (failure.reason.isEmpty())
            qWarning().noquote() << QStringLiteral("Horvane: %1 could not be saved").arg(path);
        else
            qWarning().noquote() << QStringLiteral("Horvane: %1 could not be saved: %2").arg(path, failure.reason);
    }
}

} // namespace hv
