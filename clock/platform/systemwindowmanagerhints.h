#pragma once

#include "clock/platform/windowmanagerhints.h"

namespace hv {

// The window's _NET_WM_STATE on X11; Qt's window flags elsewhere. Needs a QGuiApplication.
class SystemWindowManagerHints final : public WindowManagerHints
{
public:
    void setStaysOnTop(QWindow &window, bool onTop) override;
    void setStaysBelow(QWindow &window, bool below) override;
    void skipTaskbar(QWindow &window) override;
    std::optional<QPoint> placedAt(const QWindow &window) override;
    void markAsNotice(QWindow &window) override;
};

} // namespace hv
