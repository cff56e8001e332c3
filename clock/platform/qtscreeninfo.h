#pragma once

#include "clock/platform/screeninfo.h"

namespace hv {

// Reads the layout from QGuiApplication; needs a QGuiApplication instance.
class QtScreenInfo final : public ScreenInfo
{
public:
    int monitorCount() const override;
    QRect virtualDesktop() const override;
    QSize screenSize() const override;
    QRect workArea() const override;
    QRect workAreaAt(QPoint point) const override;
    double displayScale() const override;
};

} // namespace hv
