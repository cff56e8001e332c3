#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace hv::guide {

// Lets the event loop run for a while: the window manager maps and frames new windows, the
// programs paint them.
void settle(int ms);
// Runs the event loop until the condition holds, for at most timeoutMs; whether it came to hold.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000);

// Runs `open`, which shows a modal dialog or a menu and returns only once it has closed; `inside`
// runs while it is open (from its own event loop) and must close it.
void whileOpen(const std::function<void()> &open, const std::function<void()> &inside);

// Rejects every modal dialog that is open: a shot that went wrong must not leave the event loop
// of a dialog it did not expect waiting for a user.
void closeModals();

// The screen as it shows the windows, frames included: the bounding box of their frames, widened
// by a margin and cut to the screen. What the window manager draws is what is captured.
QImage grabFrames(const QList<const QWidget *> &windows, int margin = 0);

// Brings a window to the front with the focus, and waits for the window manager to show it so.
void bringToFront(QWidget &window);

} // namespace hv::guide
