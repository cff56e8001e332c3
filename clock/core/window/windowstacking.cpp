/*
 * Keeps the clock's layer in two settings flags and passes it on to the window manager. The
 * toggles change only the settings, so applyTo() has to be called afterwards for a window to
 * follow.
 */
#include "clock/core/window/windowstacking.h"

#include "clock/core/settings/settings.h"
#include "clock/platform/windowmanagerhints.h"

namespace hv {

WindowLayer windowLayer(const Settings &settings)
{
    // Top is the older state: a file that sets both keeps the clock as an older clock shows it.
    if (settings.frmTopCheck == 1)
        return WindowLayer::Top;
    return settings.frmBottomCheck == 1 ? WindowLayer::Bottom : WindowLayer::Normal;
}

void chooseWindowLayer(Settings &settings, WindowLayer layer)
{
    settings.frmTopCheck = layer == WindowLayer::Top ? 1 : 0;
    settings.frmBottomCheck = layer == WindowLayer::Bottom ? 1 : 0;
}

bool opensWindowsOnTop(const Settings &settings)
{
    return windowLayer(settings) != WindowLayer::Normal;
}

WindowStacking::WindowStacking(Settings &settings, WindowManagerHints &hints)
    : m_settings(settings)
    , m_hints(hints)
{
}

void WindowStacking::settle()
{
    // windowLayer() reads such a pair as Top anyway; this also clears the Bottom flag in the
    // settings themselves.
    if (m_settings.frmTopCheck == 1 && m_settings.frmBottomCheck == 1)
        chooseWindowLayer(m_settings, WindowLayer::Top);
}

void WindowStacking::toggleTop()
{
    toggle(WindowLayer::Top);
}

void WindowStacking::toggleBottom()
{
    toggle(WindowLayer::Bottom);
}

void WindowStacking::toggle(WindowLayer layer)
{
    // Compares with the layer as read: toggling Top while Bottom is on goes straight to Top and
    // clears Bottom, and toggling Top once more gives Normal.
    chooseWindowLayer(m_settings, this->layer() == layer ? WindowLayer::Normal : layer);
}

void WindowStacking::applyTo(QWindow &window) const
{
    switch (layer()) {
    case WindowLayer::Top:
        m_hints.setStaysBelow(window, false);
        m_hints.setStaysOnTop(window, true);
        break;
    case WindowLayer::Bottom:
        m_hints.setStaysOnTop(window, false);
        m_hints.setStaysBelow(window, true);
        break;
    case WindowLayer::Normal:
        // Both states are withdrawn, as the settings no longer tell which one was asked for
        // before.
        m_hints.setStaysOnTop(window, false);
        m_hints.setStaysBelow(window, false);
        break;
    }
}

} // namespace hv
