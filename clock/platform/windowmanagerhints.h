#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace hv {

// The states a window manager keeps for a top-level window. They change on the native window
// as it is: a window made anew would be placed anew by the window manager.
class WindowManagerHints
{
public:
    virtual ~WindowManagerHints() = default;
    // Keeps the window above the others, or lets it go.
    virtual void setStaysOnTop(QWindow &window, bool onTop) = 0;
    // Keeps the window below the others, or lets it go.
    virtual void setStaysBelow(QWindow &window, bool below) = 0;
    // Keeps the window out of taskbars and pagers. A window manager forgets the states of a
    // hidden window, so this is asked again each time the window is shown.
    virtual void skipTaskbar(QWindow &window) = 0;
    // Where the window really is on the screen, asked of the window system itself; nothing
    // where it cannot say. A window manager that frames a window can leave Qt with a stale idea.
    virtual std::optional<QPoint> placedAt(const QWindow &window) = 0;
    // A notice of fixed size, not yet shown: its frame is to offer a close button only.
    virtual void markAsNotice(QWindow &window) = 0;
};

} // namespace hv
