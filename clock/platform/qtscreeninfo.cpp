/*
 * Answers each layout question from Qt's current screen list and caches nothing, so a changed
 * monitor setup shows in the next answer. Without a primary screen the rectangles and the size
 * come back null and the scale is 1.0.
 */
#include "clock/platform/qtscreeninfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace hv {

int QtScreenInfo::monitorCount() const
{
    return int(QGuiApplication::screens().size());
}

QRect QtScreenInfo::virtualDesktop() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

QSize QtScreenInfo::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QRect QtScreenInfo::workArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect QtScreenInfo::workAreaAt(QPoint point) const
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen->availableGeometry() : workArea();
}

double QtScreenInfo::displayScale() const
{
    // A primary screen at 120 logical dots per inch gives 120 / 96.0 = 1.25.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

} // namespace hv
