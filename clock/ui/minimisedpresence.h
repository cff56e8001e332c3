#pragma once

#include "clock/core/window/displaystate.h"

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace hv {

class TaskbarForm;

// Where the clock shows while its window is hidden: the tray icon or the taskbar stand-in,
// and the three title texts (taskbar button, window caption, tray tip).
class MinimisedPresence : public QObject
{
    Q_OBJECT

public:
    // window: the clock window, whose caption the titles include.
    explicit MinimisedPresence(QWidget *window);
    ~MinimisedPresence() override;

    static bool trayAvailable();

    // The tray icon's context menu, or none; it stays the caller's, who takes it back before
    // the menu goes.
    void setTrayMenu(QMenu *menu);

    void showIn(DisplayState state);
    void hideAll();
    void applyTitles(const TitleUpdate &update);

    QString applicationTitle() const;
    QString trayTip() const;
    bool trayIconVisible() const;

Q_SIGNALS:
    // The user asked for the clock back: a click on the tray icon or the taskbar button.
    void restoreRequested();

private:
    QWidget *m_window;
    std::unique_ptr<TaskbarForm> m_taskbarForm;
    QSystemTrayIcon *m_trayIcon1; // child of this object
};

} // namespace hv
