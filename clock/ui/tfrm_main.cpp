#include "clock/ui/tfrm_main.h"

#include "clock/core/clockface.h"
#include "clock/core/droppedfiles.h"
#include "clock/core/launcher/launching.h"
#include "clock/core/tickpacing.h"
#include "clock/core/windowopacity.h"
#include "clock/core/windowplacement.h"
#include "clock/platform/notifier.h"
#include "clock/platform/pointersource.h"
#include "clock/platform/screeninfo.h"
#include "clock/platform/timesource.h"
#include "clock/platform/windowmanagerhints.h"
#include "clock/ui/launchericons.h"
#include "clock/ui/minimisedpresence.h"
#include "clock/ui/tfrm_move.h"
#include "skin/render/framediff.h"
#include "skin/render/skinbuttons.h"
#include "skin/render/windowshape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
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
    , m_store(dataDir, platform.screens)
    , m_languageLoader(m_settings, QCoreApplication::applicationDirPath())
    , m_tick(platform.time.uptimeMs())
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

void Tfrm_main::app_Deactivate()
{
    if (m_frm_move && m_frm_move->isVisible())
        m_frm_move->close();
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

void Tfrm_main::loadSkin()
{
    // A missing or damaged file already gives the built-in skin and keeps skinFileMain as the
    // user set it; only a built-in picture missing from the program clears it.
    std::optional<FaceSkin> face = loadFaceSkin(m_settings.skinFileMain, m_settings);
    if (!face) {
        m_settings.skinFileMain.clear();
        face = loadFaceSkin({}, m_settings);
    }
    if (face)
        m_skin = std::move(face->skin);
}

void Tfrm_main::reloadSkin(const QString &path)
{
    m_settings.skinFileMain = path;
    loadSkin();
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

void Tfrm_main::escapeReturn()
{
    // The pointer is asked for only here: an idle clock never asks.
    if (!m_escape.watchesPointer() || !isVisible())
        return;
    if (const std::optional<QPoint> to = m_escape.tick(m_pointer.position() - pos(), pos(), size()))
        move(*to);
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

void Tfrm_main::mousePressEvent(QMouseEvent *event)
{
    m_lastCursor = event->position().toPoint();
    frm_MouseDown(m_lastCursor, event->globalPosition().toPoint(), event->button());
}

void Tfrm_main::mouseMoveEvent(QMouseEvent *event)
{
    const bool arrived = !m_pointerInside;
    m_pointerInside = true;
    // Kept after the window followed the drag, so ticks compose with the cursor where it is.
    m_lastCursor = frm_MouseMove(event->position().toPoint());
    if (arrived)
        tickSoon();
}

void Tfrm_main::enterEvent(QEnterEvent *event)
{
    m_pointerInside = true;
    m_lastCursor = event->position().toPoint();
    composeFrame(m_lastCursor);
    tickSoon();
}

void Tfrm_main::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastCursor = event->position().toPoint();
    frm_MouseUp(m_lastCursor);
}

void Tfrm_main::leaveEvent(QEvent *)
{
    m_pointerInside = false;
    composeFrame(QPoint(-1, -1));
}

void Tfrm_main::frm_MouseDown(QPoint cursor, QPoint globalCursor, Qt::MouseButton button)
{
    if (m_presses.press(m_skin, cursor)) {
        composeFrame(cursor);
        return;
    }
    if (button == Qt::RightButton) {
        openPopupMenu1(globalCursor); // the event knows where; Qt's idea of the window may be stale
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (m_settings.cursorEscape == 1)
        m_escape.pressed();
    if (m_settings.frmMoveCheck == 2 && windowHandle() && windowHandle()->startSystemMove()) {
        m_move.beginSystemMove();
        m_systemMoveSettled.start();
        return;
    }
    if (m_settings.frmMoveCheck != 0) { // mode 1, or mode 2 where the platform has no system move
        resyncPosition(); // the drag moves on from where the window really is
        m_move.beginDrag(cursor);
    }
}

QPoint Tfrm_main::frm_MouseMove(QPoint cursor)
{
    if (m_settings.cursorEscape == 1 && !m_move.active()) {
        const QPoint from = pos();
        if (const std::optional<QPoint> to = m_escape.pointerMoved(from, size(), m_screens.virtualDesktop().right() + 1)) {
            move(*to);
            cursor -= *to - from; // the window stepped away from under the cursor
            tickSoon();
        }
    }
    if (m_move.dragging()) {
        const QPoint from = pos();
        const QPoint to = dragTo(from, cursor - m_move.grabPoint(), size(), m_screens, m_settings.taskbarPos);
        if (to != from) {
            move(to);
            cursor -= to - from; // the window moved under the cursor
        }
    }
    composeFrame(cursor);
    return cursor;
}

void Tfrm_main::frm_MouseUp(QPoint cursor)
{
    m_move.release();
    m_escape.released();
    if (m_move.systemMoving())
        m_systemMoveSettled.start();
    if (m_settings.hvSaveLimit == 0)
        m_store.saveWindowPos(pos());
    for (const SkinButton button : m_presses.release(m_skin, cursor))
        runButtonAction(button);
    if (!m_closing)
        composeFrame(cursor);
}

void Tfrm_main::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void Tfrm_main::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    frm_DropFiles(paths);
}

void Tfrm_main::frm_DropFiles(const QStringList &paths)
{
    const DropPlan plan = planDrop(paths, m_launcher.size());
    if (plan.launcherFull) {
        const Notice notice{{m_language.text(u"langMainLauncherNotAddC"), m_language.text(u"langMainLauncherNotAdd1"),
                             m_language.text(u"langMainLauncherNotAdd2"), m_language.text(u"langMainLauncherNotAdd3")},
                            1, false};
        callAlarmCode([this, &notice] { m_alarms.showNotice(notice, m_timers.alarmState()); });
    }
    // A file that cannot be used falls back on its own and the next one is handled.
    for (const DroppedFile &file : plan.files) {
        switch (file.kind) {
        case DropKind::Skin:
            reloadSkin(file.path);
            break;
        case DropKind::Language:
            loadLanguage(file.path);
            break;
        case DropKind::Launcher:
            m_launcher.append(file.path);
            m_launcherIconsStale = true;
            break;
        }
    }
}

void Tfrm_main::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_move.systemMoving())
        m_systemMoveSettled.start();
}

void Tfrm_main::resyncPosition()
{
    // Under some window managers Qt is told of a move to 0,0 when the window is framed, while
    // the window stays where it was: ask the window system before saving or moving on from it.
    if (!windowHandle() || !isVisible())
        return;
    if (const std::optional<QPoint> placed = m_windowHints.placedAt(*windowHandle()); placed && *placed != pos())
        move(*placed);
}

void Tfrm_main::pullBackAfterSystemMove()
{
    if (!m_move.settleWaitEnded(QGuiApplication::mouseButtons() != Qt::NoButton)) {
        if (m_move.systemMoving())
            m_systemMoveSettled.start();
        return;
    }
    resyncPosition();
    if (const std::optional<QRect> limits = placementLimits(m_screens, m_settings.taskbarPos))
        move(keepInside(pos(), size(), *limits));
    if (m_settings.hvSaveLimit == 0)
        m_store.saveWindowPos(pos());
}

void Tfrm_main::runButtonAction(SkinButton button)
{
    switch (button) {
    case SkinButton::Minimum:
        minimiseClock();
        break;
    case SkinButton::Top:
        toggleTop();
        break;
    case SkinButton::Lock:
        cycleLock();
        break;
    case SkinButton::End:
        endClock();
        break;
    case SkinButton::Start:
        callAlarmCode([this] { m_timers.startPauseReleased(m_language); });
        break;
    case SkinButton::Stop:
        callAlarmCode([this] { m_timers.stopReleased(); });
        break;
    case SkinButton::Move:
        openMoveDialog(false);
        break;
    case SkinButton::Launcher:
        resyncPosition();
        m_menus.popupMenu2().exec(mapToGlobal(buttonArea(m_skin, SkinButton::Launcher).topLeft()));
        break;
    case SkinButton::Opt:
        // Opens the options dialog once there is one.
        break;
    }
}

void Tfrm_main::toggleTop()
{
    m_settings.frmTopCheck = m_settings.frmTopCheck == 1 ? 0 : 1;
    applyStayOnTop();
}

void Tfrm_main::cycleLock()
{
    m_settings.frmMoveCheck = nextMoveCheck(m_settings.frmMoveCheck, m_settings.frmMoveWindow);
}

MenuInput Tfrm_main::menuInput() const
{
    return MenuInput{m_settings, m_timers.countdown().countdownState(), m_timers.lists().countdown(), m_launcher.entries(),
                     m_language, m_clipboard.textItems(), m_clipboard.pictureItems()};
}

void Tfrm_main::refreshLauncherIcons()
{
    if (!m_launcherIconsStale)
        return;
    if (!m_fileIcons)
        m_fileIcons = std::make_unique<ShellFileIcons>();
    m_menus.setLauncherIcons(LauncherIcons(*m_fileIcons).build(m_launcher.entries()));
    m_launcherIconsStale = false;
}

void Tfrm_main::openPopupMenu1(QPoint globalPos)
{
    composeFrame();
    m_menus.popupMenu1().exec(globalPos);
    // An escaped window comes back once its menu has closed.
    if (const std::optional<QPoint> to = m_escape.returnHome(pos(), size()))
        move(*to);
}

void Tfrm_main::popupMenu1_Click(const MenuItem &item)
{
    switch (item.command) {
    case MenuCommand::Move:
        openMoveDialog(true);
        break;
    case MenuCommand::Minimum:
        minimiseClock();
        break;
    case MenuCommand::StartCountdown:
        callAlarmCode([this, &item] { m_timers.startCountdown(item.hint, m_language); });
        break;
    case MenuCommand::Pause:
        m_timers.pauseClicked();
        armTimer2();
        break;
    case MenuCommand::Stop:
        m_timers.stopClicked();
        armTimer2();
        break;
    case MenuCommand::Top:
        toggleTop();
        break;
    case MenuCommand::Lock:
        cycleLock();
        break;
    case MenuCommand::Exit:
        endClock();
        return;
    case MenuCommand::Launch:
        launch(item.hint, m_shell);
        break;
    case MenuCommand::ClipClear:
    case MenuCommand::ClipEntry:
    case MenuCommand::ClipPicture:
        m_clipboard.menuCommand(item);
        break;
    case MenuCommand::Option:   // opens the options dialog once there is one
    case MenuCommand::Start:
    case MenuCommand::None:
        break;
    }
    if (!m_closing)
        composeFrame();
}

void Tfrm_main::openMoveDialog(bool modal)
{
    if (!m_frm_move) {
        m_frm_move = std::make_unique<Tfrm_move>(this);
        connect(m_frm_move.get(), &Tfrm_move::moveConfirmed, this, [this](QPoint topLeft) {
            m_moveMemory.lastConfirmed = topLeft;
            move(topLeft); // the size stays
        });
    }
    Tfrm_move &dialog = *m_frm_move;
    if (!dialog.isVisible()) {
        resyncPosition();
        const MoveDialogOpening opening{moveDialogStart(m_settings, m_screens, m_moveMemory, frameGeometry()), pos(),
                                        m_settings.frmTopCheck == 1, m_language.font1(), m_screens.displayScale()};
        dialog.prepare(opening, m_languageLoader);
    }
    if (modal) {
        dialog.exec();
        return;
    }
    dialog.move(moveDialogBesideButton(frameGeometry(), buttonArea(m_skin, SkinButton::Move), dialog.size(),
                                       m_screens.screenSize()));
    dialog.show();
    dialog.raise();
}

void Tfrm_main::keyPressEvent(QKeyEvent *event)
{
    // The keyboard's way to the context menu: the Menu key comes as a context menu event.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        resyncPosition();
        openPopupMenu1(mapToGlobal(QPoint(0, 0)));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tfrm_main::contextMenuEvent(QContextMenuEvent *event)
{
    // A right press has opened the menu already.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        resyncPosition();
        openPopupMenu1(mapToGlobal(QPoint(0, 0)));
    }
    event->accept();
}

bool Tfrm_main::saveSettings()
{
    resyncPosition();
    // The place saved is always the window's home, never where it stepped aside to.
    if (const std::optional<QPoint> home = m_escape.returnHome(pos(), size()))
        move(*home);
    m_lists.launcher = m_launcher.toLines();
    const SaveResult result = m_store.saveSettings(m_settings, m_lists, pos());
    // A history file that cannot be written keeps its old content; nothing to tell.
    m_clipboard.save();
    if (!result.settingsSaved) {
        m_notifier.notifyFailure(applicationTitle.toString(),
                                 tr("The settings could not be saved:\n%1\nThe previous settings file is kept.")
                                     .arg(result.error));
    }
    return result.settingsSaved;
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
