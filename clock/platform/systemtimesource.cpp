#include "clock/platform/systemtimesource.h"

#include <QElapsedTimer>

#ifdef Q_OS_LINUX
#include <time.h>
#endif

namespace hv {

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemTimeSource::uptimeMs() const
{
#ifdef Q_OS_LINUX
    // The boot clock keeps counting through suspend, like the system tick count it stands for.
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

} // namespace hv
