/*
 * Tracks a window move from press to end, with separate endings for our own drag and the system's
 * move.
 */
#include "clock/core/window/movesession.h"

namespace hv {

void MoveSession::beginDrag(QPoint grabPoint)
{
    m_kind = Kind::Drag;
    m_grabPoint = grabPoint;
}

void MoveSession::beginSystemMove()
{
    m_kind = Kind::System;
    m_settleWaits = 0;
    m_released = false;
}

bool MoveSession::settleWaitEnded(bool buttonHeld)
{
    if (m_kind != Kind::System)
        return false;
    // Waits count only while the button looks held and no release has come; the twentieth ends the
    // move regardless.
    if (!m_released && buttonHeld && ++m_settleWaits < maxSettleWaits)
        return false;
    m_kind = Kind::None;
    return true;
}

void MoveSession::release()
{
    if (m_kind == Kind::System)
        m_released = true;
    else
        m_kind = Kind::None;
}

} // namespace hv
