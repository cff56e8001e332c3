// The clock window's commands: skin buttons, the popup menus, the move dialog, the keyboard.
#include "clock/ui/tfrm_main.h"

#include "clock/core/launcher/launching.h"
#include "clock/platform/screeninfo.h"
#include "clock/ui/launchericons.h"
#include "clock/ui/tfrm_move.h"
#include "skin/render/skinbuttons.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace hv {

void Tfrm_main::app_Deactivate()
{
    if (m_frm_move && m_frm_move->isVisible())
        m_frm_move->close();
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
    case SkinButton::Launcher: {
        resyncPosition();
        const QRect inWindow = buttonArea(m_skin, SkinButton::Launcher);
        const QRect button(mapToGlobal(inWindow.topLeft()), inWindow.size());
        m_menus.execPopupMenu2(button, m_screens.workAreaAt(button.center()));
        break;
    }
    case SkinButton::Opt:
        openOptions();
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
    m_menus.setLauncherIcons(LauncherIcons(shellFileIcons()).build(m_launcher.entries()));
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
    case MenuCommand::Option:
        openOptions();
        break;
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
                                        m_settings.frmTopCheck == 1, m_language.font1(), m_screens.displayScale(),
                                        m_language.text(u"langMainMoveLeft"), m_language.text(u"langMainMoveTop")};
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

} // namespace hv
