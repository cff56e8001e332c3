/*
 * Ties the clock's parts together and decides when each of them may run. Loading fills the
 * settings first, because the language, the skin, the snoozes and the window stacking are worked
 * out from them. The clock tick and a single-shot engine timer both lead to the timers' run, and
 * one flag keeps a second call out while the first is still inside. An OK that arrives in between
 * is remembered and carried out when that call returns. After such a run the engine timer is armed
 * again or stopped, as the timers ask.
 */
#include "clock/core/session/clocksession.h"

#include "clock/core/clipboard/clipdeletenotice.h"
#include "clock/core/face/clockface.h"
#include "clock/core/settings/columnwidths.h"
#include "clock/core/window/displaystate.h"
#include "clock/core/window/droppedfiles.h"
#include "clock/core/settings/filefailures.h"
#include "clock/core/settings/settingkeys.h"
#include "clock/core/face/clockreading.h"
#include "clock/core/language/languagemessage.h"
#include "clock/core/launcher/launching.h"
#include "clock/core/options/optionsexchange.h"
#include "clock/platform/notifier.h"
#include "clock/platform/timesource.h"

#include <QScopedValueRollback>

#include <utility>

namespace hv {

// Members are built in the order the class declares them, not the order written here. m_settings,
// m_language and m_tick must stay declared before the members that are handed them.
ClockSession::ClockSession(const QString &dataDir, const QString &programDir, const ClockPlatform &platform,
                           MessageWindow &messages, ClockCommands &window)
    : m_platform(platform)
    , m_programDir(programDir)
    , m_store(dataDir, platform.screens)
    , m_languageLoader(m_settings, programDir)
    , m_stacking(m_settings, platform.windowHints)
    , m_tick(platform.time.uptimeMs())
    , m_alarms(AlarmDoors{platform.alarms.player, platform.alarms.shell, platform.alarms.wallpaper,
                          platform.alarms.session, messages, window},
               m_settings, m_language, m_tick.reading())
    , m_timers(m_alarms)
    , m_snoozes(dataDir)
    , m_clipboard(platform.clipboard, m_settings, dataDir)
{
    m_engineTimer.setObjectName(QStringLiteral("timer2"));
    // Single shot, as the delay is asked anew after each run; armEngineTick starts the next one.
    m_engineTimer.setSingleShot(true);
    QObject::connect(&m_engineTimer, &QTimer::timeout, [this] {
        engineTick();
        if (m_engineTicked)
            m_engineTicked();
    });
}

QPoint ClockSession::load()
{
    LoadedSettings loaded = m_store.loadSettings();
    m_settings = loaded.settings;
    // The stacking works on m_settings, so it has to settle again whenever the settings are
    // replaced as a whole; takeOverOptions does the same.
    m_stacking.settle();
    m_lists = std::move(loaded.lists);
    m_launcher = LauncherList::fromLines(m_lists.launcher);
    ++m_launcherRevision;
    m_timers.setLists(m_lists);
    m_snoozes.load(readingDateTime(readClock(m_platform.time.now(), m_settings)),
                   clampedSetting(m_settings, &Settings::snoozeMinutes));
    m_clipboard.load();
    m_language = m_languageLoader.load();
    loadSkin();
    return loaded.storedPosition;
}

bool ClockSession::save(QPoint windowPos)
{
    // Dropped files and the options dialog change m_launcher alone, so its lines are brought into
    // the lists just before they are written.
    m_lists.launcher = m_launcher.toLines();
    const SaveResult result = m_store.saveSettings(m_settings, m_lists, windowPos);
    // A history file that cannot be written keeps its old content.
    warnOnStandardError(m_clipboard.save());
    // A list that could not be replaced is told as the settings file is: its old content stays.
    if (!result.ok())
        reportSaveFailure(result.error);
    // True even when a list failed, as long as the settings file was written; the user has been
    // told of the list above.
    return result.settingsSaved;
}

void ClockSession::saveWindowPos(QPoint windowPos)
{
    QString error;
    if (!m_store.saveWindowPos(windowPos, &error))
        reportSaveFailure(m_store.filePath(settingsFileName) + QStringLiteral(": ") + error);
}

void ClockSession::reportSaveFailure(const QString &error)
{
    m_platform.notifier.notifyFailure(applicationTitle.toString(),
                                      messageLines(messageTexts(m_language, u"langMainSettingsNotSave", error)));
}

// False has two meanings: either no skin could be made at all and m_skin keeps what it had, or the
// named file was refused and m_skin already holds the skin that replaced it.
bool ClockSession::loadSkin()
{
    // A missing or damaged file already gives the built-in skin and keeps skinFileMain as the
    // user set it; only a built-in picture missing from the program clears it.
    std::optional<FaceSkin> face = loadFaceSkin(m_settings.skinFileMain, m_settings);
    if (!face) {
        m_settings.skinFileMain.clear();
        face = loadFaceSkin({}, m_settings);
    }
    if (!face)
        return false;
    const bool taken = face->refusal.isEmpty();
    m_skin = std::move(face->skin);
    return taken;
}

void ClockSession::showSkin(const QString &path, FailedSkinName failed)
{
    // Set before loading, because loadSkin takes the path from the settings. With Keep, a refused
    // path stays there and is tried again at the next load.
    m_settings.skinFileMain = path;
    if (!loadSkin() && failed == FailedSkinName::Forget)
        m_settings.skinFileMain.clear();
}

void ClockSession::loadLanguage(const QString &path)
{
    m_language = m_languageLoader.load(path);
}

ClockSession::TickOutcome ClockSession::tick()
{
    // The time is read even while alarm code is under way, so the face and titles go on during a
    // slow media start.
    const ClockTick::Outcome outcome = m_tick.tick(m_platform.time, m_settings);
    // Inside the alarm code the sleep waits for the next tick, as the alarm still runs.
    if (outcome.refreshed && outcome.sleepExpired && !m_inAlarmCall) {
        // Returns before the timers get their turn, so no new alarm starts in the tick that ends
        // the clock.
        m_alarms.stopAlarm(m_timers.alarmState());
        return {true, true};
    }
    if (!m_inAlarmCall && m_timers.dueOnClockTick(m_tick.reading()))
        runAlarmCode([this] { m_timers.run(m_tick, m_settings, &m_snoozes); });
    return {outcome.refreshed, false};
}

void ClockSession::engineTick()
{
    if (m_inAlarmCall)
        return; // the run that is under way arms the next quarter tick
    runAlarmCode([this] { m_timers.run(m_tick, m_settings, &m_snoozes); });
}

// Work that arrives while another call is under way is dropped, not queued; only an OK leaves a
// mark that is acted on later. The engine timer is set in both cases.
void ClockSession::runAlarmCode(const std::function<void()> &work)
{
    if (!m_inAlarmCall) {
        {
            // The inner block matters: the flag must be back to false before the waiting OK is
            // handled. Otherwise messageOk would see it still set, put the OK off once more and
            // leave the alarm running. The rollback also resets the flag if the work throws.
            const QScopedValueRollback inside(m_inAlarmCall, true);
            work();
        }
        // The mark is cleared as it is read, so one OK is carried out once.
        if (std::exchange(m_okWaiting, false))
            messageOk();
    }
    armEngineTick();
}

void ClockSession::messageOk()
{
    if (m_inAlarmCall) {
        m_okWaiting = true;
        return;
    }
    m_alarms.messageOk(m_timers.alarmState());
    armEngineTick();
}

void ClockSession::messageSnooze()
{
    // Taken before OK closes the window, which forgets it.
    const QString entry = m_alarms.snoozeEntry();
    if (!entry.isEmpty()) {
        // Widened before multiplying. A setting of 10 minutes gives 600 seconds, counted from the
        // reading of the last clock tick and not from a fresh one.
        const qint64 delay = qint64(clampedSetting(m_settings, &Settings::snoozeMinutes)) * 60;
        m_snoozes.add(entry, readingDateTime(m_tick.reading()).addSecs(delay));
    }
    messageOk();
}

void ClockSession::cancelSnooze()
{
    m_snoozes.cancelAll();
}

void ClockSession::armEngineTick()
{
    // No delay means the engine is idle. Starting a timer that is already running restarts it with
    // the new delay, so repeated calls do not pile up ticks.
    if (const std::optional<int> delay = m_timers.quarterTickDelay(); delay && !m_ended)
        m_engineTimer.start(*delay);
    else
        m_engineTimer.stop();
}

void ClockSession::stopAlarm()
{
    runAlarmCode([this] { m_alarms.stopAlarm(m_timers.alarmState()); });
}

void ClockSession::showNotice(const Notice &notice)
{
    // The notice can be captured by reference because runAlarmCode either calls the work before it
    // returns or drops it.
    runAlarmCode([this, &notice] { m_alarms.showNotice(notice, m_timers.alarmState()); });
}

void ClockSession::testAction(const QString &action, const QString &parameter, bool message)
{
    runAlarmCode([&] { m_alarms.testPlayback(action, parameter, message, m_timers.alarmState()); });
}

void ClockSession::startPauseReleased()
{
    runAlarmCode([this] { m_timers.startPauseReleased(m_language); });
}

void ClockSession::stopReleased()
{
    runAlarmCode([this] { m_timers.stopReleased(); });
}

void ClockSession::startCountdown(const QString &hint)
{
    runAlarmCode([this, &hint] { m_timers.startCountdown(hint, m_language); });
}

// Does not go through runAlarmCode, so a pause takes effect even while alarm code is under way.
// The timer is then set anew, as the pause may change whether the engine needs its tick.
void ClockSession::pauseClicked()
{
    m_timers.pauseClicked();
    armEngineTick();
}

void ClockSession::stopClicked()
{
    m_timers.stopClicked();
    armEngineTick();
}

void ClockSession::toggleTop()
{
    m_stacking.toggleTop();
}

void ClockSession::toggleBottom()
{
    m_stacking.toggleBottom();
}

void ClockSession::cycleLock()
{
    m_settings.frmMoveCheck = nextMoveCheck(m_settings.frmMoveCheck, m_settings.frmMoveWindow);
}

void ClockSession::launch(const QString &entry)
{
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function that takes the shell.
    hv::launch(entry, m_platform.alarms.shell);
}

void ClockSession::clipboardCommand(const MenuItem &item)
{
    m_clipboard.menuCommand(item);
}

MenuInput ClockSession::menuInput() const
{
    MenuInput input{m_settings,        m_timers.countdown().countdownState(), m_timers.lists().countdown(),
                    m_launcher.entries(), m_language,                          m_clipboard.textItems(),
                    m_clipboard.pictureItems()};
    input.snoozePending = m_snoozes.pending();
    return input;
}

void ClockSession::dropFiles(const QStringList &paths, const std::function<void(const QString &)> &showSkin)
{
    // The plan is made from the launcher's size before anything is added, so the full-launcher
    // notice comes before the files are handled.
    const DropPlan plan = planDrop(paths, m_launcher.size());
    if (plan.launcherFull) {
        showNotice({messageTexts(m_language, u"langMainLauncherNotAdd"), 1, false});
    }
    // A file that cannot be used falls back on its own and the next one is handled.
    for (const DroppedFile &file : plan.files) {
        switch (file.kind) {
        case DropKind::Skin:
            // This calls the caller's function, which hides the member of the same name.
            showSkin(file.path);
            break;
        case DropKind::Language:
            loadLanguage(file.path);
            break;
        case DropKind::Launcher:
            m_launcher.append(file.path);
            // Raised with each change to the entries, or the window would go on showing the old
            // icons.
            ++m_launcherRevision;
            break;
        }
    }
}

OptionsOpening ClockSession::optionsOpening(QSize screen, QSize window, double displayScale)
{
    // The values are matched by position. The four timer lists stand in the same order in which
    // takeOverOptions reads timerLines: standard, periodical, schedule, countdown.
    return OptionsOpening{m_settings,
                          {m_lists.standard, m_lists.periodical, m_lists.schedule, m_lists.countdown},
                          m_launcher.entries(),
                          m_store.dataDir(),
                          m_languageLoader.resolvePath(),
                          m_programDir,
                          screen,
                          window,
                          displayScale};
}

void ClockSession::clearClipboardHistory()
{
    if (const std::optional<Notice> notice = clipDeleteNotice(m_clipboard.clearHistory(), m_language))
        showNotice(*notice);
}

void ClockSession::storeChooserChecks(int fileMCI, int fileSkin)
{
    m_settings.fileMCI = fileMCI;
    m_settings.fileSkin = fileSkin;
}

// The order matters: the settings are replaced before anything that reads them, and saving waits
// until lists, skin, language and launcher are all up to date.
void ClockSession::takeOverOptions(const OptionsResult &result, const std::function<void()> &fitWindow,
                                   const std::function<QPoint()> &windowHome)
{
    // The chooser's check boxes were stored while the dialog was open; the result has them too.
    // The engine reads the new lists at its next run.
    m_lists.standard = result.timerLines[0];
    m_lists.periodical = result.timerLines[1];
    m_lists.schedule = result.timerLines[2];
    m_lists.countdown = result.timerLines[3];
    m_timers.setLists(m_lists);
    m_settings = result.settings;
    m_stacking.settle();
    // Uses the new limits, so a history that has become too long for them is cut down now.
    m_clipboard.compact(m_settings.clipRecCount, m_settings.clipRecSize);
    // Every OK loads the skin again; a file that gives way to the built-in skin is forgotten.
    if (!loadSkin())
        m_settings.skinFileMain.clear();
    if (result.languageChanged())
        m_language = m_languageLoader.load();
    m_launcher.setEntries(result.launcher);
    ++m_launcherRevision;
    // A failure here goes to standard error only and does not stop the rest of the OK.
    if (!storeColumnWidths(m_store.dataDir(), result.columnWidths, m_settings.listColumn, result.languageChanged()))
        warnOnStandardError({{m_store.filePath(columnWidthsFileName), {}}});
    // Before the save, so that the place windowHome gives belongs to the window in its new size.
    fitWindow();
    if (m_settings.hvSaveLimit == 0)
        save(windowHome());
    // Comes last and goes through runAlarmCode, which also sets the engine timer for the new
    // lists.
    stopAlarm();
}

void ClockSession::end()
{
    // Stopping the timer is not enough: a call that returns later would arm it again, and
    // armEngineTick checks this flag to prevent that.
    m_ended = true;
    m_engineTimer.stop();
}

} // namespace hv
