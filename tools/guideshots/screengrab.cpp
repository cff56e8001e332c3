#include "tools/guideshots/screengrab.h"

#include "clock/platform/systemwindowmanagerhints.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace hv::guide {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    constexpr int step = 50;
    for (int waited = 0; waited < timeoutMs; waited += step) {
        if (condition())
            return true;
        settle(step);
    }
    return condition();
}

void whileOpen(const std::function<void()> &open, const std::function<void()> &inside)
{
    // The timer fires in the event loop the dialog or menu runs.
    QTimer::singleShot(0, inside);
    open();
}

void closeModals()
{
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        settle(50);
        if (QApplication::activeModalWidget() == modal)
            break; // it refused to go; nothing more to do here
    }
}

QImage grabFrames(const QList<const QWidget *> &windows, int margin)
{
    // Qt's idea of where a window is can be stale once the window manager has placed or framed
    // it; the X server knows. The frame's margins are Qt's, from the window manager's extents.
    SystemWindowManagerHints hints;
    QRect area;
    for (const QWidget *window : windows) {
        if (!window || !window->isVisible())
            continue;
        QRect frame = window->frameGeometry();
        if (const QWindow *native = window->windowHandle()) {
            if (const std::optional<QPoint> placed = hints.placedAt(*native))
                frame.moveTopLeft(*placed - (window->geometry().topLeft() - frame.topLeft()));
        }
        area |= frame;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (area.isEmpty() || !screen)
        return {};
    area = area.adjusted(-margin, -margin, margin, margin) & screen->geometry();
    // Window 0 is the whole screen: the frames of the window manager are in the picture.
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void bringToFront(QWidget &window)
{
    window.raise();
    window.activateWindow();
    waitFor([&window] { return window.isActiveWindow(); }, 2000);
    settle(400);
}

} // namespace hv::guide
