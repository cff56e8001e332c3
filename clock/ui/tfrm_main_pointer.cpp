// The clock window's pointer: presses, drags, hover, the cursor escape, the system's own move,
// and files dropped on it.
#include "clock/ui/tfrm_main.h"

#include "clock/core/window/windowplacement.h"
#include "clock/platform/pointersource.h"
#include "clock/platform/screeninfo.h"
#include "clock/platform/windowmanagerhints.h"
#include "common/localfiles.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>


namespace hv {

void Tfrm_main::escapeReturn()
{
    // The pointer is asked for only here: an idle clock never asks.
    if (!m_escape.watchesPointer() || !isVisible())
        return;
    if (const std::optional<QPoint> to = m_escape.tick(m_platform.pointer.position() - pos(), pos(), size()))
        move(*to);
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
    const Settings &settings = m_session.settings();
    if (m_presses.press(m_session.skin(), m_picture.zoom().toSkin(cursor))) {
        composeFrame(cursor);
        return;
    }
    if (button == Qt::RightButton) {
        openPopupMenu1(globalCursor); // the event knows where; Qt's idea of the window may be stale
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (settings.cursorEscape == 1)
        m_escape.pressed();
    if (settings.frmMoveCheck == 2 && windowHandle() && windowHandle()->startSystemMove()) {
        m_move.beginSystemMove();
        m_systemMoveSettled.start();
        return;
    }
    if (settings.frmMoveCheck != 0) { // mode 1, or mode 2 where the platform has no system move
        resyncPosition(); // the drag moves on from where the window really is
        m_move.beginDrag(cursor);
    }
}

QPoint Tfrm_main::frm_MouseMove(QPoint cursor)
{
    const Settings &settings = m_session.settings();
    if (settings.cursorEscape == 1 && !m_move.active()) {
        if (m_escape.state() == CursorEscape::State::Idle)
            resyncPosition(); // a stale place would send it, and later its way home, astray
        const QPoint from = pos();
        if (const std::optional<QPoint> to = m_escape.pointerMoved(from, size(), m_platform.screens.virtualDesktop().right() + 1)) {
            move(*to);
            cursor -= *to - from; // the window stepped away from under the cursor
            tickSoon();
        }
    }
    if (m_move.dragging()) {
        const QPoint from = pos();
        const QPoint to = dragTo(from, cursor - m_move.grabPoint(), size(), m_platform.screens, settings.taskbarPos);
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
    if (m_session.settings().hvSaveLimit == 0)
        m_session.saveWindowPos(pos());
    for (const SkinButton button : m_presses.release(m_session.skin(), m_picture.zoom().toSkin(cursor)))
        runButtonAction(button);
    if (!m_closing)
        composeFrame(cursor);
}

void Tfrm_main::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Tfrm_main::dropEvent(QDropEvent *event)
{
    const QStringList paths = localFiles(event->mimeData());
    event->acceptProposedAction();
    m_session.dropFiles(paths, [this](const QString &skin) { reloadSkin(skin); });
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
    if (const std::optional<QPoint> placed = m_platform.windowHints.placedAt(*windowHandle()); placed && *placed != pos())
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
    const Settings &settings = m_session.settings();
    if (const std::optional<QRect> limits = placementLimits(m_platform.screens, settings.taskbarPos))
        move(keepInside(pos(), size(), *limits));
    if (settings.hvSaveLimit == 0)
        m_session.saveWindowPos(pos());
}

} // namespace hv
