#pragma once

#include "clock/core/alarms/alarmoperations.h"
#include "clock/core/clocktick.h"
#include "clock/core/cursorescape.h"
#include "clock/core/displaystate.h"
#include "clock/core/languageloader.h"
#include "clock/core/launcher/launcherlist.h"
#include "clock/core/languagetable.h"
#include "clock/core/movedialog.h"
#include "clock/core/movesession.h"
#include "clock/core/recordlists.h"
#include "clock/core/settings.h"
#include "clock/core/settingsstore.h"
#include "clock/core/skinbuttonpresses.h"
#include "clock/core/timers/clocktimers.h"
#include "clock/platform/clockplatform.h"
#include "clock/ui/alarmwindows.h"
#include "clock/ui/clipboardwatcher.h"
#include "clock/ui/clockpopupmenus.h"
#include "clock/ui/tfrm_msg.h"
#include "skin/model/skinmodel.h"
#include "skin/render/framecomposer.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace hv {

class ClockOptionsHost;
class FileIcons;
class MediaPlayer;
class MinimisedPresence;
struct OptionsResult;
class ShellFileIcons;
class Shell;
class Tfrm_move;
class Notifier;
class ScreenInfo;
class TimeSource;
class WindowManagerHints;

// The clock window: a frameless window painted entirely from the skin. Decisions live in the
// core classes; this class forwards events to them and shows what they say.
class Tfrm_main : public QWidget
{
    Q_OBJECT
    // The options dialog's view of the window.
    friend class ClockOptionsHost;

public:
    Tfrm_main(const QString &dataDir, const ClockPlatform &platform, QWidget *parent = nullptr);
    ~Tfrm_main() override;

    DisplayState displayState() const { return m_displayState; }
    const Settings &settings() const { return m_settings; }
    const SkinModel &skin() const { return m_skin; }
    const ClockTick &clockTick() const { return m_tick; }
    const LanguageTable &language() const { return m_language; }
    // The frame composed last, and the one on the screen now.
    const QImage &composedFrame() const { return m_frames[size_t(m_front)].image; }
    const QImage &shownFrame() const { return m_frames[size_t(m_shownIndex)].image; }
    int framesPushed() const { return m_framesPushed; }
    // Milliseconds from the last tick to the next one.
    int tickInterval() const { return m_timer1.interval(); }
    const MinimisedPresence &presence() const { return *m_presence; }
    const CursorEscape &cursorEscape() const { return m_escape; }
    const LauncherList &launcher() const { return m_launcher; }

    void minimiseClock();
    // What becomes of skinFileMain when the file does not load and the built-in skin shows.
    enum class FailedSkinName { Keep, Forget };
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
    // The context menu at a place on the screen; returns once it has closed.
    void openPopupMenu1(QPoint globalPos);
    // The move dialog: modal from the menu, or beside the Move button and modeless.
    void openMoveDialog(bool modal);
    // Null until the move dialog is first opened.
    const Tfrm_move *moveDialog() const { return m_frm_move.get(); }
    ClockPopupMenus &popupMenus() { return m_menus; }

    const ClockTimers &timers() const { return m_timers; }
    CountdownState countdownState() const { return m_timers.countdown().countdownState(); }
    // The engine's own quarter-second tick, running only while the engine is busy.
    void timer2_Timer();
    bool timer2Active() const { return m_timer2.isActive(); }
    // The one window of alarms and notices.
    const Tfrm_msg &messageWindow() const { return m_frm_msg; }
    const ClipboardWatcher &clipboardHistory() const { return m_clipboard; }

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
    void frm_DropFiles(const QStringList &paths);
    // Brings an escaped window back once the pointer has left its old and new place.
    void escapeReturn();

    // False when the named file gave way to the built-in skin.
    bool loadSkin();
    // The window takes the skin's size, pulled back inside a single screen, and its shape.
    void fitToSkin();
    void takeOverOptions(const OptionsResult &result);
    FileIcons &shellFileIcons();
    void applyWindowShape();
    void applyStayOnTop();
    FrameInput frameInput(QPoint cursor) const;
    void composeFrame(QPoint cursor);
    void composeFrame(const FrameInput &input);
    void tickSoon();
    void runTimers();
    void armTimer2();
    // Runs what may reach the alarm code, unless it is under way already; then arms timer2.
    void callAlarmCode(const std::function<void()> &work);
    // The message window's OK: ends the alarm in progress.
    void messageOk();
    MessageStyle currentMessageStyle() const;
    void composeFrame();
    QPoint currentCursor() const;
    void runButtonAction(SkinButton button);
    void popupMenu1_Click(const MenuItem &item);
    MenuInput menuInput() const;
    // Rebuilt at the menus' next opening when the list changed: an idle clock reads no icons.
    void refreshLauncherIcons();
    void toggleTop();
    void cycleLock();
    void app_Deactivate();
    void restoreFromMinimised();
    void pullBackAfterSystemMove();
    void resyncPosition();
    bool saveSettings();
    // Rewrites the settings file's "pos" section at once (hvSaveLimit 0).
    void saveWindowPos();
    // The user is told that the settings file kept its previous content.
    void reportSaveFailure(const QString &error);
    void endClock();

    const TimeSource &m_time;
    const ScreenInfo &m_screens;
    WindowManagerHints &m_windowHints;
    Notifier &m_notifier;
    const PointerSource &m_pointer;
    Shell &m_shell;
    MediaPlayer &m_previewPlayer;
    SettingsStore m_store;

    Settings m_settings;
    LanguageLoader m_languageLoader; // works on m_settings
    LanguageTable m_language;
    RecordLists m_lists;       // the launcher's lines are m_launcher's until saved
    LauncherList m_launcher;
    bool m_launcherIconsStale = true;
    std::unique_ptr<ShellFileIcons> m_fileIcons; // made at the first icon build
    SkinModel m_skin;
    ClockTick m_tick;
    DisplayState m_displayState = DisplayState::Taskbar;

    SkinButtonPresses m_presses;
    bool m_pointerInside = false;
    QPoint m_lastCursor;
    MoveSession m_move;
    CursorEscape m_escape;

    std::array<Frame, 2> m_frames; // the newest composed frame and the one before
    int m_front = 0;
    int m_shownIndex = 0;
    int m_framesPushed = 0;
    qreal m_opacity = 1.0;
    bool m_closing = false;

    Tfrm_msg m_frm_msg; // hidden until there is something to say
    MessageWindowDoor m_messageDoor;
    MainWindowCommands m_commands;
    AlarmOperations m_alarms;
    ClockTimers m_timers;
    // Set while the engine or a button is inside the alarm code: opening a media file waits
    // in a nested event loop, where the ticks must not start the engine again.
    bool m_inAlarmCall = false;
    bool m_okWaiting = false; // OK came while inside the alarm code

    QTimer m_timer1;
    QTimer m_timer2;
    QTimer m_systemMoveSettled;
    MinimisedPresence *m_presence; // child of this window
    ClipboardWatcher m_clipboard;
    ClockPopupMenus m_menus;
    std::unique_ptr<Tfrm_move> m_frm_move; // made when first opened
    MoveMemory m_moveMemory;               // the place last confirmed in the move dialog
};

} // namespace hv
