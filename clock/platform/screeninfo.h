#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace hv {

// The monitor layout as the window placement rules see it.
class ScreenInfo
{
public:
    virtual ~ScreenInfo() = default;
    virtual int monitorCount() const = 0;
    // The union of all monitors.
    virtual QRect virtualDesktop() const = 0;
    // Size of the primary screen.
    virtual QSize screenSize() const = 0;
    // The primary screen without task bars and panels.
    virtual QRect workArea() const = 0;
    // The work area of the monitor that holds the point; the primary one's when none does.
    virtual QRect workAreaAt(QPoint point) const = 0;
    // Logical dots per inch of the primary screen over 96: what dialogs scale fonts and columns
    // by. The device pixel ratio is Qt's own scaling and stays out of it.
    virtual double displayScale() const = 0;
};

} // namespace hv
