#pragma once

class QWindow;

namespace hv {

struct Settings;
class WindowManagerHints;

// Where the clock window stands among the other windows.
enum class WindowLayer { Normal, Top, Bottom };

// What the settings say: Top (frmTopCheck) wins over Bottom (frmBottomCheck) should both be set.
WindowLayer windowLayer(const Settings &settings);
// Sets both flags for the layer, so that they never hold 1 together.
void chooseWindowLayer(Settings &settings, WindowLayer layer);
// Whether the clock's message window and dialogs stay above the other windows: while the clock
// is Top, so they come up above it, and while it is Bottom, so they never stay behind with it.
bool opensWindowsOnTop(const Settings &settings);

// The clock's two stacking states, Top (always above) and Bottom (always below), which exclude
// each other: choosing one lets the other go. Works on the session's settings and asks the
// window manager for what they say.
class WindowStacking
{
public:
    WindowStacking(Settings &settings, WindowManagerHints &hints);

    WindowLayer layer() const { return windowLayer(m_settings); }
    // Settings read from a file that sets both are read as Top only.
    void settle();
    // Each turns its state on, or off when it is on already.
    void toggleTop();
    void toggleBottom();
    // Asks the window manager to keep the native window in the layer of the settings. The state
    // that goes is let go first: the window is never above and below at once.
    void applyTo(QWindow &window) const;

private:
    void toggle(WindowLayer layer);

    Settings &m_settings;
    WindowManagerHints &m_hints;
};

} // namespace hv
