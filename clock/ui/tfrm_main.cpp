#include "clock/ui/tfrm_main.h"

#include "clock/core/face/clockface.h"
#include "clock/core/face/tickpacing.h"
#include "clock/core/window/windowopacity.h"
#include "clock/core/window/windowplacement.h"
#include "clock/platform/pointersource.h"
#include "clock/platform/screeninfo.h"
#include "clock/platform/timesource.h"
#include "clock/platform/windowmanagerhints.h"
#include "clock/ui/clippicturemenu.h"
#include "clock/ui/minimisedpresence.h"
#include "clock/ui/tfrm_move.h"
#include "skin/render/framediff.h"
#include "skin/render/windowshape.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

namespace hv {

Tfrm_main::Tfrm_main(const QString &dataDir, const ClockPlatform &platform, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_platform(platform)
    , m_frm_msg(&platform.windowHints)
    , m_messageDoor(m_frm_msg, [this] { return currentMessageStyle(); })
    , m_commands(*this)
    , m_session(dataDir, QCoreApplication::applicationDirPath(), platform, m_messageDoor, m_commands)
    , m_presence(new MinimisedPresence(this))
    , m_menus(
          [this] {
              refreshLauncherIcons();
              return m_session.menuInput();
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
    // The engine's own tick runs only while it is busy; an idle engine runs from the clock tick.
    m_session.setEngineTicked([this] { composeFrame(); });

    // The system's own move ends without telling us; a pause in the moves marks its end.
    m_systemMoveSettled.setSingleShot(true);
    m_systemMoveSettled.setInterval(MoveSession::settleMs);
    connect(&m_systemMoveSettled, &QTimer::timeout, this, &Tfrm_main::pullBackAfterSystemMove);

    connect(m_presence, &MinimisedPresence::restoreRequested, this, &Tfrm_main::trayIcon1_Click);
    connect(&m_frm_msg, &Tfrm_msg::okClicked, this, [this] { m_session.messageOk(); });
    connect(&m_frm_msg, &Tfrm_msg::snoozeClicked, this, [this] { m_session.messageSnooze(); });
    m_presence->setTrayMenu(&m_menus.popupMenu1());
    m_menus.setSubmenuFactory(clipPictureMenuFactory(m_session.clipboardHistory()));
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
    const QPoint stored = m_session.load();
    const QSize size = applySkinZoom();
    setFixedSize(size);
    move(placeAtStart(stored, size, m_platform.screens, m_session.settings().taskbarPos));

    m_displayState = DisplayState::Taskbar;
    timer1_Timer();
    applyWindowLayer();
    applyWindowShape();
    applyMainAlpha();
}

void Tfrm_main::reloadSkin(const QString &path, FailedSkinName failed)
{
    m_session.showSkin(path, failed);
    fitToSkin();
}

void Tfrm_main::fitToSkin()
{
    resyncPosition();
    const QSize size = applySkinZoom();
    setFixedSize(size);
    move(placeAfterResize(pos(), size, m_platform.screens));
    applyWindowShape();
    composeFrame();
}

QSize Tfrm_main::applySkinZoom()
{
    // Made anew for every skin: the next frame is enlarged whole, with the new skin's key colour.
    const SkinModel &skin = m_session.skin();
    m_picture.setZoom(m_session.skinZoom(), shapeKeyColour(skin.background[0], skin.transparencyMode));
    return m_picture.zoom().toScreen(skin.background[0].size());
}

void Tfrm_main::setSkinZoom(int percent)
{
    m_session.setSkinZoom(percent);
    fitToSkin();
}

void Tfrm_main::loadLanguage(const QString &path)
{
    m_session.loadLanguage(path);
}

void Tfrm_main::applyWindowShape()
{
    const SkinModel &skin = m_session.skin();
    if (skin.transparencyMode == 2 || skin.transparencyMode == 3)
        setMask(m_picture.zoom().toScreen(windowShapeRegion(skin.background[0], skin.transparencyMode)));
    else
        clearMask(); // the whole rectangle of background 0
}

void Tfrm_main::applyWindowLayer()
{
    const WindowLayer layer = m_session.windowLayer();
    const Qt::WindowFlags flags = windowFlags()
                                      .setFlag(Qt::WindowStaysOnTopHint, layer == WindowLayer::Top)
                                      .setFlag(Qt::WindowStaysOnBottomHint, layer == WindowLayer::Bottom);
    if (flags == windowFlags())
        return;
    // QWidget would make a new native window for the new flag, and the window manager would
    // place it anew: the window's own state changes, and the widget's flags only follow it.
    overrideWindowFlags(flags);
    if (QWindow *native = windowHandle())
        m_session.applyWindowLayer(*native);
}

void Tfrm_main::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Comes before the window is mapped. A window manager forgets the states of a hidden window,
    // so they are asked for at every show; the taskbar entry is the minimised stand-in's.
    if (QWindow *native = windowHandle()) {
        m_session.applyWindowLayer(*native);
        m_platform.windowHints.skipTaskbar(*native);
    }
    if (m_displayState != DisplayState::Shown)
        restoreFromMinimised();
}

void Tfrm_main::applyMainAlpha()
{
    const qreal opacity = mainWindowOpacity(m_session.settings());
    if (opacity != m_opacity) {
        m_opacity = opacity;
        setWindowOpacity(opacity);
    }
}

void Tfrm_main::timer1_Timer()
{
    escapeReturn();
    const ClockSession::TickOutcome outcome = m_session.tick();
    if (outcome.refreshed)
        m_presence->applyTitles(titlesOnRefresh(m_displayState, m_session.settings().titleChange,
                                                m_session.clockTick().reading()));
    if (outcome.ended) {
        endClock();
        return;
    }
    const FrameInput input = frameInput(currentCursor());
    composeFrame(input);
    if (!m_closing) {
        const TickActivity activity{m_pointerInside, m_move.active(), m_escape.watchesPointer()};
        m_timer1.start(nextTickDelay(m_session.clockTick().reading().clockMillisecond, activity, m_session.skin(), input));
    }
}

void Tfrm_main::timer2_Timer()
{
    m_session.engineTick();
    composeFrame();
}

MessageStyle Tfrm_main::currentMessageStyle() const
{
    const QRect frame = frameGeometry();
    const ScreenInfo &screens = m_platform.screens;
    return messageStyle(m_session.language(), m_session.settings(), screens.displayScale(), frame,
                        screens.workAreaAt(frame.center()));
}

void Tfrm_main::tickSoon()
{
    // The pointer came: the next tick should not wait for the half second.
    const int delay = nextTickDelay(m_platform.time.now().time().msec(), true);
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
    const Countdown &countdown = m_session.timers().countdown();
    FaceState state;
    state.countdownState = countdown.countdownState();
    state.countdownSeconds = countdown.remainingSeconds();
    state.cursor = m_picture.zoom().toSkin(cursor);
    state.pressed = m_presses.pressed();
    const ClockTick &tick = m_session.clockTick();
    return faceInput(tick.reading(), tick.tickInSecond(), m_session.settings(), state);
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
    // update would cost the event loop another round per tick. A zoomed window enlarges only
    // what changed.
    Frame &next = m_frames[size_t(1 - m_front)];
    hv::composeFrame(m_session.skin(), input, next);
    QRect changed = changedRect(next, m_frames[size_t(m_front)]);
    if (m_picture.needsWhole(next.image.size()))
        changed = next.image.rect();
    if (!changed.isEmpty()) {
        m_front = 1 - m_front;
        repaint(m_picture.show(m_frames[size_t(m_front)].image, changed));
    }
}

void Tfrm_main::paintEvent(QPaintEvent *)
{
    frm_Paint();
}

void Tfrm_main::frm_Paint()
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture.picture(m_frames[size_t(m_front)].image));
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
    const DisplayState target = minimiseTarget(m_session.settings().miniTasktray, MinimisedPresence::trayAvailable());
    m_presence->applyTitles(titlesOnMinimise(target, m_session.settings().titleChange, m_session.clockTick().reading()));
    hide();
    m_presence->showIn(target);
    m_displayState = target;
}

void Tfrm_main::trayIcon1_Click()
{
    show();
    // Asked again of the mapped window: Qt puts back the state the window was made with.
    if (QWindow *native = windowHandle())
        m_session.applyWindowLayer(*native);
    raise();
    restoreFromMinimised();
}

void Tfrm_main::comeToFront()
{
    homePosition();
    trayIcon1_Click();
    activateWindow();
}

void Tfrm_main::showHandedSkin(const QString &path)
{
    if (m_optionsOpen) {
        m_skinWaitingForOptions = path;
        return;
    }
    // Home first: the new size is fitted where the clock lives, not where it stepped aside to.
    comeToFront();
    reloadSkin(path);
}

QPoint Tfrm_main::homePosition()
{
    resyncPosition();
    // The place saved is always the window's home, never where it stepped aside to.
    if (const std::optional<QPoint> home = m_escape.returnHome(pos(), size()))
        move(*home);
    return pos();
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
    m_session.end();
    m_systemMoveSettled.stop();
    m_session.save(homePosition());
    m_presence->hideAll();
}

} // namespace hv
