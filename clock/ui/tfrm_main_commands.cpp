// The clock window's commands: skin buttons, the popup menus, the options and move dialogs, the
// keyboard.
#include "clock/ui/tfrm_main.h"

#include "clock/platform/screeninfo.h"
#include "clock/ui/clockoptionshost.h"
#include "clock/ui/launchericons.h"
#include "clock/ui/options/tfrm_opt.h"
#include "clock/ui/tfrm_move.h"
#include "skin/render/skinbuttons.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include <utility>

namespace hv {

// Closing goes through Tfrm_move's closeEvent, which confirms nothing, so the clock window stays
// where it is. The dialog object is only hidden and serves the next opening. m_frm_move is null
// until the first one, hence the test.
void Tfrm_main::app_Deactivate()
{
    if (m_frm_move && m_frm_move->isVisible())
        m_frm_move->close();
}

// Runs what a released skin button stands for. frm_MouseUp calls this for each button that
// m_presses.release hands back and composes a frame after the last one, so the cases need not
// compose for themselves.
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
        m_session.cycleLock();
        break;
    case SkinButton::End:
        endClock();
        break;
    case SkinButton::Start:
        m_session.startPauseReleased();
        break;
    case SkinButton::Stop:
        m_session.stopReleased();
        break;
    case SkinButton::Move:
        openMoveDialog(false);
        break;
    case SkinButton::Launcher: {
        // mapToGlobal below works from Qt's idea of the window's place, so that is corrected
        // first; otherwise the menu could open away from the button.
        resyncPosition();
        // buttonArea is in skin pixels and the zoom turns it into window pixels. The work area is
        // then taken at the button's centre, so a window lying across two screens uses the one
        // that holds the button.
        const QRect inWindow = m_picture.zoom().toScreen(buttonArea(m_session.skin(), SkinButton::Launcher));
        const QRect button(mapToGlobal(inWindow.topLeft()), inWindow.size());
        m_menus.execPopupMenu2(button, m_platform.screens.workAreaAt(button.center()));
        break;
    }
    case SkinButton::Opt:
        openOptions();
        break;
    }
}

// The session changes its own state first, then applyWindowLayer brings the window's flags in line
// with it. Without the second call the change would not reach the window.
void Tfrm_main::toggleTop()
{
    m_session.toggleTop();
    applyWindowLayer();
}

void Tfrm_main::toggleBottom()
{
    m_session.toggleBottom();
    applyWindowLayer();
}

// Icons built at revision 4 are kept while the launcher stays at 4; once it reports 5, the next
// call builds them again and remembers 5.
void Tfrm_main::refreshLauncherIcons()
{
    if (m_launcherIconsRevision == m_session.launcherRevision())
        return;
    m_menus.setLauncherIcons(LauncherIcons(m_platform.fileIcons).build(m_session.launcher().entries()));
    m_launcherIconsRevision = m_session.launcherRevision();
}

void Tfrm_main::openPopupMenu1(QPoint globalPos)
{
    composeFrame();
    m_menus.popupMenu1().exec(globalPos);
    // An escaped window comes back once its menu has closed.
    if (const std::optional<QPoint> to = m_escape.returnHome(pos(), size()))
        move(*to);
}

// Carries out a chosen menu item. The command selects the action, while hint or index says which
// countdown, launcher entry or size is meant. Most cases fall through to the compose at the end,
// so the frame shows the new state.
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
        m_session.startCountdown(item.hint);
        break;
    case MenuCommand::Pause:
        m_session.pauseClicked();
        break;
    case MenuCommand::Stop:
        m_session.stopClicked();
        break;
    case MenuCommand::Top:
        toggleTop();
        break;
    case MenuCommand::Bottom:
        toggleBottom();
        break;
    case MenuCommand::Lock:
        m_session.cycleLock();
        break;
    case MenuCommand::Exit:
        // Returns at once, so nothing more is composed for a clock that is ending.
        endClock();
        return;
    case MenuCommand::Launch:
        m_session.launch(item.hint);
        break;
    case MenuCommand::ClipClear:
    case MenuCommand::ClipEntry:
    case MenuCommand::ClipPicture:
        m_session.clipboardCommand(item);
        break;
    case MenuCommand::Option:
        openOptions();
        break;
    case MenuCommand::CancelSnooze:
        m_session.cancelSnooze();
        break;
    case MenuCommand::Size:
        // The index is used unchecked, so a Size item must carry a position inside
        // SkinZoom::percents.
        setSkinZoom(SkinZoom::percents[size_t(item.index)]);
        break;
    case MenuCommand::Start:
    case MenuCommand::None:
        break;
    }
    // The options and move dialogs run their own event loops, so m_closing is read after the
    // command and not before it.
    if (!m_closing)
        composeFrame();
}

void Tfrm_main::openOptions()
{
    composeFrame();
    const ScreenInfo &screens = m_platform.screens;
    // Declared before the dialog, which uses it, and therefore destroyed after it.
    ClockOptionsHost host(m_session, m_frm_msg, m_platform);
    Tfrm_opt dialog(m_session.optionsOpening(screens.screenSize(), size(), screens.displayScale()), m_session.language(),
                    host, this);
    m_optionsOpen = true;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cleared as soon as exec returns, so that the waiting skin shown below is no longer held back
    // as if the dialog were open.
    m_optionsOpen = false;
    if (accepted) {
        // The session gets the resizing and the position as callbacks, so each runs at the point
        // where it calls them. homePosition gives the place the window stepped aside from, not the
        // one it escaped to.
        m_session.takeOverOptions(
            dialog.result(), [this] { fitToSkin(); }, [this] { return homePosition(); });
        applyMainAlpha();
        applyWindowLayer();
        composeFrame();
    }
    // Runs after Cancel as well as after OK, and after OK's values are in place, so the handed
    // skin is the one that stays. The exchange empties the member before the call, so one skin is
    // not shown twice.
    if (!m_skinWaitingForOptions.isEmpty())
        showHandedSkin(std::exchange(m_skinWaitingForOptions, QString()));
}

void Tfrm_main::openMoveDialog(bool modal)
{
    // The dialog is made and connected once; connecting at every opening would run the move
    // several times for one confirmation.
    if (!m_frm_move) {
        m_frm_move = std::make_unique<Tfrm_move>(this);
        connect(m_frm_move.get(), &Tfrm_move::moveConfirmed, this, [this](QPoint topLeft) {
            m_moveMemory.lastConfirmed = topLeft;
            move(topLeft); // the size stays
        });
    }
    Tfrm_move &dialog = *m_frm_move;
    // A dialog already on the screen is not prepared again, which would overwrite what the user
    // has typed. The position is corrected first because both frameGeometry and pos go into the
    // opening.
    if (!dialog.isVisible()) {
        resyncPosition();
        const Settings &settings = m_session.settings();
        const LanguageTable &language = m_session.language();
        const ScreenInfo &screens = m_platform.screens;
        const MoveDialogOpening opening{moveDialogStart(settings, screens, m_moveMemory, frameGeometry()),
                                        pos(),
                                        opensWindowsOnTop(settings),
                                        language.font1(),
                                        screens.displayScale(),
                                        language.text(u"langMainMoveLeft"),
                                        language.text(u"langMainMoveTop")};
        dialog.prepare(opening, m_session.languageLoader());
    }
    // The result of exec is not needed: a confirmed place has already arrived through
    // moveConfirmed.
    if (modal) {
        dialog.exec();
        return;
    }
    const QRect button = m_picture.zoom().toScreen(buttonArea(m_session.skin(), SkinButton::Move));
    // prepare has activated the layout, so dialog.size() is already right for the new captions and
    // font.
    dialog.move(moveDialogBesideButton(frameGeometry(), button, dialog.size(), m_platform.screens.screenSize()));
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
    // Accepted for a mouse reason too, so the event ends here.
    event->accept();
}

} // namespace hv
