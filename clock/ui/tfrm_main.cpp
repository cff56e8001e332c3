#include "clock/ui/tfrm_main.h"

#include "clock/core/clockface.h"
#include "clock/core/filefailures.h"
#include "clock/core/tickpacing.h"
#include "clock/core/windowopacity.h"
#include "clock/core/windowplacement.h"
#include "clock/platform/notifier.h"
#include "clock/platform/pointersource.h"
#include "clock/platform/screeninfo.h"
#include "clock/platform/timesource.h"
#include "clock/platform/windowmanagerhints.h"
#include "clock/ui/launchericons.h" // complete for the destructor
#include "clock/ui/minimisedpresence.h"
#include "clock/ui/tfrm_move.h"
#include "skin/render/framediff.h"
#include "skin/render/windowshape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

#include <utility>

namespace hv {

Tfrm_main::Tfrm_main(const QString &dataDir, const ClockPlatform &platform, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_time(platform.time)
    , m_screens(platform.screens)
    , m_windowHints(platform.windowHints)
    , m_notifier(platform.notifier)
    , m_pointer(platform.pointer)
    , m_shell(platform.alarms.shell)
    , m_previewPlayer(platform.previewPlayer)
    , m_store(dataDir, platform.screens)
    , m_languageLoader(m_settings, QCoreApplication::applicationDirPath())
    , m_tick(platform.time.uptimeMs())
    , m_frm_msg(&platform.windowHints)
    , m_messageDoor(m_frm_msg, [this] { return currentMessageStyle(); })
    , m_commands(*this)
    , m_alarms(AlarmDoors{platform.alarms.player, platform.alarms.shell, platform.alarms.wallpaper,
                          platform.alarms.session, m_messageDoor, m_commands},
               m_settings, m_language, m_tick.reading())
    , m_timers(m_alarms)
    , m_presence(new MinimisedPresence(this))
    , m_clipboard(platform.clipboard, m_settings, dataDir)
    , m_menus(
          [this] {
              refreshLauncherIcons();
              return menuInput();
          },
          [this](const MenuItem &item) { popupMenu1_Click(item); })
{
    setObjectName(QStringLiteral("frm_main"));
    setWindowTitle(applicationTitle.toString());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus); // Shift+F10 and the Menu key open the context menu
    resize(260, 140);

    // Re-armed after every tick: on the 100 ms marks of the wall clock while the pointer is over
    // the clock or it is dragged, otherwise on the half seconds, when an idle frame can change.
    m_timer1.setObjectName(QStringLiteral("timer1"));
    m_timer1.setSingleShot(true);
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &Tfrm_main::timer1_Timer);

    // Armed only while the timer engine is busy; an idle engine runs from the clock tick.
    m_timer2.setObjectName(QStringLiteral("timer2"));
    m_timer2.setSingleShot(true);
    connect(&m_timer2, &QTimer::timeout, this, &Tfrm_main::timer2_Timer);

    // The system's own move ends without telling us; a pause in the moves marks its end.
    m_systemMoveSettled.setSingleShot(true);
    m_systemMoveSettled.setInterval(MoveSession::settleMs);
    connect(&m_systemMoveSettled, &QTimer::timeout, this, &Tfrm_main::pullBackAfterSystemMove);

    connect(m_presence, &MinimisedPresence::restoreRequested, this, &Tfrm_main::trayIcon1_Click);
    connect(&m_frm_msg, &Tfrm_msg::okClicked, this, &Tfrm_main::messageOk);
    m_presence->setTrayMenu(&m_menus.popupMenu1());
    m_menus.setSubmenuFactory(m_clipboard.pictureMenuFactory());
    // The move dialog goes when another application becomes active.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            app_Deactivate();
    });

    frm_Create();
}

Tfrm_main::~Tfrm_main()
{
    // The menus go before the tray icon, a child of this window: the tray lets go of its menu first.
    m_presence->setTrayMenu(nullptr);
}

void Tfrm_main::frm_Create()
{
    LoadedSettings loaded = m_store.loadSettings();
    m_settings = loaded.settings;
    m_lists = std::move(loaded.lists);
    m_launcher = LauncherList::fromLines(m_lists.launcher);
    m_timers.setLists(m_lists);
    m_clipboard.load();
    m_language = m_languageLoader.load();

    loadSkin();
    const QSize size = m_skin.background[0].size();
    setFixedSize(size);
    move(placeAtStart(loaded.storedPosition, size, m_screens, m_settings.taskbarPos));

    m_displayState = DisplayState::Taskbar;
    timer1_Timer();
    applyStayOnTop();
    applyWindowShape();
    applyMainAlpha();
}

bool Tfrm_main::loadSkin()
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

void Tfrm_main::reloadSkin(const QString &path, FailedSkinName failed)
{
    m_settings.skinFileMain = path;
    if (!loadSkin() && failed == FailedSkinName::Forget)
        m_settings.skinFileMain.clear();
    fitToSkin();
}

void Tfrm_main::fitToSkin()
{
    resyncPosition();
    const QSize size = m_skin.background[0].size();
    setFixedSize(size);
    move(placeAfterResize(pos(), size, m_screens));
    applyWindowShape();
    composeFrame();
}

void Tfrm_main::loadLanguage(const QString &path)
{
    m_language = m_languageLoader.load(path);
}

void Tfrm_main::applyWindowShape()
{
    const QImage &background = m_skin.background[0];
    if (m_skin.transparencyMode == 2 || m_skin.transparencyMode == 3)
        setMask(windowShapeRegion(background, m_skin.transparencyMode));
    else
        clearMask(); // the whole rectangle of background 0
}

void Tfrm_main::applyStayOnTop()
{
    const bool onTop = m_settings.frmTopCheck == 1;
    if (onTop == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // QWidget would make a new native window for the new flag, and the window manager would
    // place it anew: the window's own state changes, and the widget's flags only follow it.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
    if (QWindow *native = windowHandle())
        m_windowHints.setStaysOnTop(*native, onTop);
}

void Tfrm_main::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Comes before the window is mapped. A window manager forgets the states of a hidden window,
    // so they are asked for at every show; the taskbar entry is the minimised stand-in's.
    if (QWindow *native = windowHandle()) {
        m_windowHints.setStaysOnTop(*native, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        m_windowHints.skipTaskbar(*native);
    }
    if (m_displayState != DisplayState::Shown)
        restoreFromMinimised();
}

void Tfrm_main::applyMainAlpha()
{
    const qreal opacity = mainWindowOpacity(m_settings);
    if (opacity != m_opacity) {
        m_opacity = opacity;
        setWindowOpacity(opacity);
    }
}

void Tfrm_main::timer1_Timer()
{
    escapeReturn();
    const ClockTick::Outcome outcome = m_tick.tick(m_time, m_settings);
    if (outcome.refreshed) {
        m_presence->applyTitles(titlesOnRefresh(m_displayState, m_settings.titleChange, m_tick.reading()));
        // Inside the alarm code the sleep waits for the next tick, as the alarm still runs.
        if (outcome.sleepExpired && !m_inAlarmCall) {
            m_alarms.stopAlarm(m_timers.alarmState());
            endClock();
            return;
        }
    }
    if (!m_inAlarmCall && m_timers.dueOnClockTick(m_tick.reading()))
        runTimers();
    const FrameInput input = frameInput(currentCursor());
    composeFrame(input);
    if (!m_closing) {
        const TickActivity activity{m_pointerInside, m_move.active(), m_escape.watchesPointer()};
        m_timer1.start(nextTickDelay(m_tick.reading().clockMillisecond, activity, m_skin, input));
    }
}

void Tfrm_main::timer2_Timer()
{
    if (m_inAlarmCall)
        return; // the run that is under way arms the next quarter tick
    runTimers();
    composeFrame();
}

void Tfrm_main::runTimers()
{
    callAlarmCode([this] { m_timers.run(m_tick, m_settings); });
}

void Tfrm_main::callAlarmCode(const std::function<void()> &work)
{
    if (!m_inAlarmCall) {
        {
            const QScopedValueRollback inside(m_inAlarmCall, true);
            work();
        }
        if (std::exchange(m_okWaiting, false))
            messageOk();
    }
    armTimer2();
}

void Tfrm_main::messageOk()
{
    if (m_inAlarmCall) {
        m_okWaiting = true;
        return;
    }
    m_alarms.messageOk(m_timers.alarmState());
    armTimer2();
}

MessageStyle Tfrm_main::currentMessageStyle() const
{
    const QRect frame = frameGeometry();
    return messageStyle(m_language, m_settings, m_screens.displayScale(), frame, m_screens.workAreaAt(frame.center()));
}

void Tfrm_main::armTimer2()
{
    if (const std::optional<int> delay = m_timers.quarterTickDelay(); delay && !m_closing)
        m_timer2.start(*delay);
    else
        m_timer2.stop();
}

void Tfrm_main::tickSoon()
{
    // The pointer came: the next tick should not wait for the half second.
    const int delay = nextTickDelay(m_time.now().time().msec(), true);
    if (!m_closing && (!m_timer1.isActive() || m_timer1.remainingTime() > delay))
        m_timer1.start(delay);
}

QPoint Tfrm_main::currentCursor() const
{
    // Asking the X server for the pointer ten times a second would be the idle clock's largest
    // cost; enter, move and leave events already say where it is.
    return m_pointerInside ? m_lastCursor : QPoint(-1, -1);
}

void Tfrm_main::composeFrame()
{
    composeFrame(currentCursor());
}

FrameInput Tfrm_main::frameInput(QPoint cursor) const
{
    FaceState state;
    state.countdownState = m_timers.countdown().countdownState();
    state.countdownSeconds = m_timers.countdown().remainingSeconds();
    state.cursor = cursor;
    state.pressed = m_presses.pressed();
    return faceInput(m_tick.reading(), m_tick.tickInSecond(), m_settings, state);
}

void Tfrm_main::composeFrame(QPoint cursor)
{
    composeFrame(frameInput(cursor));
}

void Tfrm_main::composeFrame(const FrameInput &input)
{
    // Two frames take turns, so no frame is ever copied: the new one is drawn over the older
    // one and compared with the newer. Only what changed is pushed to the screen: a blinking
    // colon costs its own few pixels rather than the whole window. Painted at once: a posted
    // update would cost the event loop another round per tick.
    Frame &next = m_frames[size_t(1 - m_front)];
    hv::composeFrame(m_skin, input, next);
    if (const QRect changed = changedRect(next, m_frames[size_t(m_front)]); !changed.isEmpty()) {
        m_front = 1 - m_front;
        repaint(changed);
    }
}

void Tfrm_main::paintEvent(QPaintEvent *)
{
    frm_Paint();
}

void Tfrm_main::frm_Paint()
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_frames[size_t(m_front)].image);
    m_shownIndex = m_front;
    ++m_framesPushed;
}

void Tfrm_main::restoreFromMinimised()
{
    m_presence->applyTitles(titlesOnRestore());
    m_presence->hideAll();
    m_displayState = DisplayState::Shown;
    if (!isVisible())
        show();
}

void Tfrm_main::minimiseClock()
{
    if (m_displayState != DisplayState::Shown)
        return;
    const DisplayState target = minimiseTarget(m_settings.miniTasktray, MinimisedPresence::trayAvailable());
    m_presence->applyTitles(titlesOnMinimise(target, m_settings.titleChange, m_tick.reading()));
    hide();
    m_presence->showIn(target);
    m_displayState = target;
}

void Tfrm_main::trayIcon1_Click()
{
    show();
    raise();
    restoreFromMinimised();
}

void Tfrm_main::comeToFront()
{
    resyncPosition();
    if (const std::optional<QPoint> home = m_escape.returnHome(pos(), size()))
        move(*home);
    trayIcon1_Click();
    activateWindow();
}

bool Tfrm_main::saveSettings()
{
    resyncPosition();
    // The place saved is always the window's home, never where it stepped aside to.
    if (const std::optional<QPoint> home = m_escape.returnHome(pos(), size()))
        move(*home);
    m_lists.launcher = m_launcher.toLines();
    const SaveResult result = m_store.saveSettings(m_settings, m_lists, pos());
    // A history file that cannot be written keeps its old content.
    warnOnStandardError(m_clipboard.save());
    // A list that could not be replaced is told as the settings file is: its old content stays.
    if (!result.ok())
        reportSaveFailure(result.error);
    return result.settingsSaved;
}

void Tfrm_main::saveWindowPos()
{
    QString error;
    if (!m_store.saveWindowPos(pos(), &error))
        reportSaveFailure(m_store.filePath(settingsFileName) + QStringLiteral(": ") + error);
}

void Tfrm_main::reportSaveFailure(const QString &error)
{
    m_notifier.notifyFailure(applicationTitle.toString(), m_language.text(u"langMainSettingsNotSave1") + u'\n' + error
                                                              + u'\n' + m_language.text(u"langMainSettingsNotSave3"));
}

void Tfrm_main::endClock()
{
    if (!m_closing)
        close();
}

void Tfrm_main::closeEvent(QCloseEvent *event)
{
    frm_CloseQuery();
    event->accept();
    Q_EMIT terminateRequested();
}

void Tfrm_main::frm_CloseQuery()
{
    if (m_closing)
        return;
    m_closing = true;
    m_timer1.stop();
    m_timer2.stop();
    m_systemMoveSettled.stop();
    saveSettings();
    m_presence->hideAll();
}

} // namespace hv
