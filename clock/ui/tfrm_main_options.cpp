// The clock window's side of the options dialog: opening it, lending it the clock's services,
// and taking over what OK hands back.
#include "clock/ui/tfrm_main.h"

#include "clock/core/clipboard/clipdeletenotice.h"
#include "clock/core/filefailures.h"
#include "clock/core/windowopacity.h"
#include "clock/platform/screeninfo.h"
#include "clock/platform/timesource.h"
#include "clock/ui/launchericons.h"
#include "clock/ui/options/optionshost.h"
#include "clock/ui/options/tfrm_opt.h"

#include <QCoreApplication>

namespace hv {

// Lends the options dialog the running clock. It keeps references only and reads the window's
// members at each call, so the dialog gets current values. openOptions holds it on the stack for
// as long as the dialog lives.
class ClockOptionsHost final : public OptionsHost
{
public:
    ClockOptionsHost(Tfrm_main &window, MediaPlayer &player) : m_window(window), m_player(player) {}

    ElapsedTime runTime() const override { return m_window.m_tick.runTime(); }
    ElapsedTime uptime() const override { return m_window.m_tick.uptime(); }
    QTime timeOfDay() const override { return m_window.m_time.now().time(); }

    void showNotice(const Notice &notice) override
    {
        // The notice is captured by reference, so callAlarmCode has to run the lambda before it
        // returns. The alarm state is fetched inside the lambda, when the code really runs.
        m_window.callAlarmCode([this, &notice] { m_window.m_alarms.showNotice(notice, m_window.m_timers.alarmState()); });
    }
    void optionsActivated() override
    {
        if (m_window.m_frm_msg.closeOnActivate())
            m_window.m_frm_msg.closeMessage();
    }
    void stopAlarm() override
    {
        m_window.callAlarmCode([this] { m_window.m_alarms.stopAlarm(m_window.m_timers.alarmState()); });
    }
    void clearClipboardHistory() override
    {
        // The history is cleared first, and the outcome decides whether there is anything to tell;
        // without a notice the clearing stays silent.
        if (const std::optional<Notice> notice = clipDeleteNotice(m_window.m_clipboard.clearHistory(), m_window.m_language))
            showNotice(*notice);
    }
    void testAction(const QString &action, const QString &parameter, bool message) override
    {
        m_window.callAlarmCode([&] { m_window.m_alarms.testPlayback(action, parameter, message, m_window.m_timers.alarmState()); });
    }
    void storeChooserChecks(int fileMCI, int fileSkin) override
    {
        // Goes straight into the live settings, so the check boxes keep their state even when the
        // dialog is cancelled.
        m_window.m_settings.fileMCI = fileMCI;
        m_window.m_settings.fileSkin = fileSkin;
    }

    Shell &shell() override { return m_window.m_shell; }
    MediaPlayer &player() override { return m_player; }
    FileIcons &fileIcons() override { return m_window.shellFileIcons(); }

private:
    Tfrm_main &m_window;
    MediaPlayer &m_player;
};

void Tfrm_main::openOptions()
{
    composeFrame();
    // The four timer lists go in as standard, periodical, schedule, countdown. takeOverOptions
    // reads timerLines 0 to 3 in the same order, so the two places must change together.
    const OptionsOpening opening{m_settings,
                                 {m_lists.standard, m_lists.periodical, m_lists.schedule, m_lists.countdown},
                                 m_launcher.entries(),
                                 m_store.dataDir(),
                                 m_languageLoader.resolvePath(),
                                 QCoreApplication::applicationDirPath(),
                                 m_screens.screenSize(),
                                 size(),
                                 m_screens.displayScale()};
    ClockOptionsHost host(*this, m_previewPlayer);
    Tfrm_opt dialog(opening, m_language, host, this);
    // Cancel skips the takeover, but what the dialog did through the host, such as clearing the
    // clipboard history, stays done.
    if (dialog.exec() == QDialog::Accepted)
        takeOverOptions(dialog.result());
}

void Tfrm_main::takeOverOptions(const OptionsResult &result)
{
    // The chooser's check boxes were stored while the dialog was open; the result has them too.
    // The engine reads the new lists at its next run.
    m_lists.standard = result.timerLines[0];
    m_lists.periodical = result.timerLines[1];
    m_lists.schedule = result.timerLines[2];
    m_lists.countdown = result.timerLines[3];
    m_timers.setLists(m_lists);
    // The settings are replaced whole, ahead of the steps below that depend on them: compacting
    // the history, the skin, the language and the save.
    m_settings = result.settings;
    m_clipboard.compact(m_settings.clipRecCount, m_settings.clipRecSize);
    // Every OK loads the skin again; a file that gives way to the built-in skin is forgotten.
    if (!loadSkin())
        m_settings.skinFileMain.clear();
    // Loaded only on a change, and before the frame is composed at the end.
    if (result.languageChanged())
        m_language = m_languageLoader.load();
    m_launcher.setEntries(result.launcher);
    // Only marks the icons as out of date; none are read here.
    m_launcherIconsStale = true;
    // Column widths that cannot be stored give a warning, and the rest of the takeover goes on.
    if (!storeColumnWidths(m_store.dataDir(), result.columnWidths, m_settings.listColumn, result.languageChanged()))
        warnOnStandardError({{m_store.filePath(columnWidthsFileName), {}}});
    fitToSkin();
    // Comes after the skin was loaded, so a skin name cleared above is saved as cleared.
    if (m_settings.hvSaveLimit == 0)
        saveSettings();

    callAlarmCode([this] { m_alarms.stopAlarm(m_timers.alarmState()); });
    applyMainAlpha();
    applyStayOnTop();
    // Composed last, so one frame shows the new skin, language and lists together.
    composeFrame();
}

// The icon reader is made at the first request and kept by the window, so the returned reference
// stays valid between calls.
FileIcons &Tfrm_main::shellFileIcons()
{
    if (!m_fileIcons)
        m_fileIcons = std::make_unique<ShellFileIcons>();
    return *m_fileIcons;
}

} // namespace hv
