#pragma once

#include "clock/core/window/cursorescape.h"
#include "clock/core/window/displaystate.h"
#include "clock/core/window/movedialog.h"
#include "clock/core/window/movesession.h"
#include "clock/core/session/clocksession.h"
#include "clock/core/window/skinbuttonpresses.h"
#include "clock/platform/clockplatform.h"
#include "clock/ui/alarmwindows.h"
#include "clock/ui/clockpopupmenus.h"
#include "clock/ui/tfrm_msg.h"
#include "skin/render/framecomposer.h"
#include "skin/render/zoomedpicture.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace hv {

class MinimisedPresence;
class Tfrm_move;

// The clock window: a frameless window painted entirely from the skin. The clock's state lives
// in its session and the decisions in the core classes; this class forwards events to them and
// shows what they say.
class Tfrm_main : public QWidget
{
    Q_OBJECT

public:
    Tfrm_main(const QString &dataDir, const ClockPlatform &platform, QWidget *parent = nullptr);
    ~Tfrm_main() override;

    const ClockSession &session() const { return m_session; }
    DisplayState displayState() const { return m_displayState; }
    // The frame composed last, and the one on the screen now.
    const QImage &composedFrame() const { return m_frames[size_t(m_front)].image; }
    const QImage &shownFrame() const { return m_frames[size_t(m_shownIndex)].image; }
    // The shown frame as the window paints it, at the skin's zoom.
    const QImage &shownPicture() const { return m_picture.picture(shownFrame()); }
    int framesPushed() const { return m_framesPushed; }
    // Milliseconds from the last tick to the next one.
    int tickInterval() const { return m_timer1.interval(); }
    const MinimisedPresence &presence() const { return *m_presence; }
    const CursorEscape &cursorEscape() const { return m_escape; }

    void minimiseClock();
    // Shows the skin of another file (empty: the built-in skin) in a window of its size.
    void reloadSkin(const QString &path, FailedSkinName failed = FailedSkinName::Keep);
    // The path becomes langFileName and the language is loaded at once (a dropped ".str" file).
    void loadLanguage(const QString &path);
    // The options dialog, modal; OK's values are taken over before it returns.
    void openOptions();
    void applyMainAlpha();
    void timer1_Timer();
    void trayIcon1_Click();
    // Shown, raised and active, also from the taskbar, the tray or where it stepped aside to.
    void comeToFront();
    // A skin file named by a later start: the clock comes to the front and shows it as a dropped one.
    void showHandedSkin(const QString &path);
    // The context menu at a place on the screen; returns once it has closed.
    void openPopupMenu1(QPoint globalPos);
    // The move dialog: modal from the menu, or beside the Move button and modeless.
    void openMoveDialog(bool modal);
    // Null until the move dialog is first opened.
    const Tfrm_move *moveDialog() const { return m_frm_move.get(); }
    ClockPopupMenus &popupMenus() { return m_menus; }

    // The engine's own quarter-second tick, running only while the engine is busy.
    void timer2_Timer();
    bool timer2Active() const { return m_session.engineTickArmed(); }
    // The one window of alarms and notices.
    const Tfrm_msg &messageWindow() const { return m_frm_msg; }

Q_SIGNALS:
    // The clock asked to end (End button, sleep time); the application quits on it.
    void terminateRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void frm_Create();
    void frm_Paint();
    void frm_MouseDown(QPoint cursor, QPoint globalCursor, Qt::MouseButton button);
    // The cursor in window coordinates once the window has followed it.
    QPoint frm_MouseMove(QPoint cursor);
    void frm_MouseUp(QPoint cursor);
    void frm_CloseQuery();
    // Brings an escaped window back once the pointer has left its old and new place.
    void escapeReturn();

    // The window takes the skin's size at its zoom, pulled back inside a single screen, and its shape.
    void fitToSkin();
    // The settings' zoom for the skin shown now; returns the size the window takes with it.
    QSize applySkinZoom();
    void setSkinZoom(int percent);
    void applyWindowShape();
    // Top, Bottom or neither: the widget's flags follow the session, the native window is asked.
    void applyWindowLayer();
    FrameInput frameInput(QPoint cursor) const;
    void composeFrame();
    void composeFrame(QPoint cursor);
    void composeFrame(const FrameInput &input);
    void tickSoon();
    MessageStyle currentMessageStyle() const;
    QPoint currentCursor() const;
    void runButtonAction(SkinButton button);
    void popupMenu1_Click(const MenuItem &item);
    // Rebuilt at the menus' next opening when the launcher changed: an idle clock reads no icons.
    void refreshLauncherIcons();
    void toggleTop();
    void toggleBottom();
    void app_Deactivate();
    void restoreFromMinimised();
    void pullBackAfterSystemMove();
    void resyncPosition();
    // Where the window is at home: where it really is, or where it stepped aside from.
    QPoint homePosition();
    void endClock();

    const ClockPlatform m_platform; // a set of references, kept by value
    Tfrm_msg m_frm_msg;             // hidden until there is something to say
    MessageWindowDoor m_messageDoor;
    MainWindowCommands m_commands;
    ClockSession m_session;
    int m_launcherIconsRevision = -1;
    // A skin handed over while the options dialog is open waits for it to close, so that its OK
    // does not put the dialog's skin back over it.
    bool m_optionsOpen = false;
    QString m_skinWaitingForOptions;
    DisplayState m_displayState = DisplayState::Taskbar;

    SkinButtonPresses m_presses;
    bool m_pointerInside = false;
    QPoint m_lastCursor;
    MoveSession m_move;
    CursorEscape m_escape;

    std::array<Frame, 2> m_frames; // the newest composed frame and the one before
    int m_front = 0;
    int m_shownIndex = 0;
    ZoomedPicture m_picture; // the front frame as painted; its zoom maps input back to the skin
    int m_framesPushed = 0;
    qreal m_opacity = 1.0;
    bool m_closing = false;

    QTimer m_timer1;
    QTimer m_systemMoveSettled;
    MinimisedPresence *m_presence; // child of this window
    ClockPopupMenus m_menus;
    std::unique_ptr<Tfrm_move> m_frm_move; // made when first opened
    MoveMemory m_moveMemory;               // the place last confirmed in the move dialog
};

} // namespace hv
