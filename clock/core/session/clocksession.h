#pragma once

#include "clock/core/alarms/alarmoperations.h"
#include "clock/core/clipboard/clipboardwatcher.h"
#include "clock/core/face/clocktick.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/launcher/launcherlist.h"
#include "clock/core/menus/clockmenus.h"
#include "clock/core/settings/recordlists.h"
#include "clock/core/settings/settings.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/core/timers/clocktimers.h"
#include "clock/core/timers/snoozelist.h"
#include "clock/core/window/windowstacking.h"
#include "clock/platform/clockplatform.h"
#include "skin/model/skinmodel.h"
#include "skin/render/skinzoom.h"

#include <QTimer>

#include <functional>

namespace hv {

struct OptionsOpening;
struct OptionsResult;

// What becomes of skinFileMain when the file does not load and the built-in skin shows.
enum class FailedSkinName { Keep, Forget };

// The clock apart from its window: settings, lists, language, skin, the timers and their
// alarms, the clipboard history and the launcher; loaded at start, saved at the end. The window
// shows it and hands it what the user does.
//
// Alarm code never runs twice at once: opening a media file waits in a nested event loop, where
// a tick, a button or the message window's OK must not reach the engine again. Whatever may
// reach it goes through runAlarmCode.
//
//     ClockSession session(dataDir, programDir, platform, messageDoor, windowCommands);
//     window.move(session.load());
//     ... session.tick() every tick ...
//     session.save(window.pos());
class ClockSession
{
public:
    // `messages` and `window` are what the alarms ask of the clock window.
    ClockSession(const QString &dataDir, const QString &programDir, const ClockPlatform &platform,
                 MessageWindow &messages, ClockCommands &window);

    // Settings, lists, clipboard history, language and skin; returns the saved window place
    // (0,0 when the monitors changed since).
    QPoint load();
    // Settings, lists and the window's place, then the history. A file that could not be
    // replaced is told and keeps its old content; false when that was the settings file.
    bool save(QPoint windowPos);
    // Rewrites the settings file's "pos" section at once (hvSaveLimit 0).
    void saveWindowPos(QPoint windowPos);

    // Shows the skin of another file (empty: the built-in skin).
    void showSkin(const QString &path, FailedSkinName failed);
    // The path becomes langFileName and the language is loaded at once.
    void loadLanguage(const QString &path);

    struct TickOutcome
    {
        bool refreshed = false; // uptime and run time moved on: titles follow
        bool ended = false;     // the sleep time ran out: the clock ends
    };
    // The clock tick: reads the time, runs the timers when the tick is theirs.
    TickOutcome tick();
    // The engine's own quarter-second tick, armed only while the engine is busy; `ticked` is
    // called after it ran, the face may have changed.
    void setEngineTicked(std::function<void()> ticked) { m_engineTicked = std::move(ticked); }
    void engineTick();
    bool engineTickArmed() const { return m_engineTimer.isActive(); }

    // Runs what may reach the alarm code, unless it is under way already; then arms the
    // engine's tick.
    void runAlarmCode(const std::function<void()> &work);
    // The message window's OK: ends the alarm in progress, at once or when the code running
    // now returns.
    void messageOk();
    // The message window's Snooze: what OK does, and the alarm's entry comes back after
    // snoozeMinutes through the queue.
    void messageSnooze();
    // The context menu's "Cancel snooze": every pending snooze goes.
    void cancelSnooze();
    void stopAlarm();
    void showNotice(const Notice &notice);
    void testAction(const QString &action, const QString &parameter, bool message);

    // The skin buttons' and the context menu's commands.
    void startPauseReleased();
    void stopReleased();
    void startCountdown(const QString &hint);
    void pauseClicked();
    void stopClicked();
    void toggleTop();
    void toggleBottom();
    void cycleLock();
    // The skin's size on the screen; any percent but the zoom's own gives 100 %.
    SkinZoom skinZoom() const { return SkinZoom(m_settings.skinZoom); }
    void setSkinZoom(int percent) { m_settings.skinZoom = SkinZoom(percent).percent(); }
    void launch(const QString &entry);
    void clipboardCommand(const MenuItem &item);
    MenuInput menuInput() const;
    // Files dropped on the clock: `showSkin` gets each skin, a language file loads, anything
    // else joins the launcher; a full launcher is told once.
    void dropFiles(const QStringList &paths, const std::function<void(const QString &)> &showSkin);

    // The options dialog: what it starts from, the services it uses while open, and OK.
    OptionsOpening optionsOpening(QSize screen, QSize window, double displayScale);
    void clearClipboardHistory();
    // The file chooser's two check boxes are kept at once, whatever the dialog's end.
    void storeChooserChecks(int fileMCI, int fileSkin);
    // `fitWindow` fits the window to the skin loaded again; `windowHome` gives the place saved
    // at once when hvSaveLimit is 0.
    void takeOverOptions(const OptionsResult &result, const std::function<void()> &fitWindow,
                         const std::function<QPoint()> &windowHome);

    // The clock ends: the engine's tick stops for good.
    void end();

    // Top, Bottom or neither, as the settings say; the window manager is asked on the window.
    WindowLayer windowLayer() const { return m_stacking.layer(); }
    void applyWindowLayer(QWindow &window) const { m_stacking.applyTo(window); }

    const Settings &settings() const { return m_settings; }
    const LanguageTable &language() const { return m_language; }
    LanguageLoader &languageLoader() { return m_languageLoader; }
    const SkinModel &skin() const { return m_skin; }
    const ClockTick &clockTick() const { return m_tick; }
    const ClockTimers &timers() const { return m_timers; }
    const SnoozeList &snoozes() const { return m_snoozes; }
    const LauncherList &launcher() const { return m_launcher; }
    // Counts the launcher's changes: icons are rebuilt only when it moved on.
    int launcherRevision() const { return m_launcherRevision; }
    const ClipboardWatcher &clipboardHistory() const { return m_clipboard; }
    const QString &dataDir() const { return m_store.dataDir(); }

private:
    // False when the named file gave way to the built-in skin.
    bool loadSkin();
    void armEngineTick();
    void reportSaveFailure(const QString &error);

    const ClockPlatform m_platform; // a set of references, kept by value
    QString m_programDir;
    SettingsStore m_store;
    Settings m_settings;
    LanguageLoader m_languageLoader; // works on m_settings
    WindowStacking m_stacking;       // works on m_settings
    LanguageTable m_language;
    RecordLists m_lists; // the launcher's lines are m_launcher's until saved
    LauncherList m_launcher;
    int m_launcherRevision = 0;
    SkinModel m_skin;
    ClockTick m_tick;
    AlarmOperations m_alarms;
    ClockTimers m_timers;
    SnoozeList m_snoozes;
    ClipboardWatcher m_clipboard;

    bool m_inAlarmCall = false;
    bool m_okWaiting = false; // OK came while inside the alarm code
    bool m_ended = false;
    QTimer m_engineTimer;
    std::function<void()> m_engineTicked;
};

} // namespace hv
