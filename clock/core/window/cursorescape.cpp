/*
 * Works out where the window goes as a small state machine; the caller does the moving.
 * pointerMoved starts an escape from Idle, and tick or returnHome ends it, while pressed and
 * released lead through Held and Released to Idle at the new place.
 */
#include "clock/core/window/cursorescape.h"

namespace hv {

std::optional<QPoint> CursorEscape::pointerMoved(QPoint windowPos, QSize windowSize, int desktopRight)
{
    if (m_state != State::Idle)
        return std::nullopt;
    const int width = windowSize.width();
    // Stepping right needs room for two widths: 100 wide with a desktop right of 1920, x = 1720
    // still goes right to 1820, but 1721 goes left to 1621.
    if (windowPos.x() + width + width > desktopRight) {
        m_hotArea = QRect(0, 0, 2 * width, windowSize.height());
        m_state = State::Left;
        return windowPos - QPoint(width, 0);
    }
    // Relative to the moved window, the old place now lies at negative x.
    m_hotArea = QRect(-width, 0, 2 * width, windowSize.height());
    m_state = State::Right;
    return windowPos + QPoint(width, 0);
}

std::optional<QPoint> CursorEscape::tick(QPoint cursorInWindow, QPoint windowPos, QSize windowSize)
{
    if (m_hotArea.contains(cursorInWindow))
        return std::nullopt;
    // The pointer has left after a held press, so the window stays and may escape again from here.
    if (m_state == State::Released) {
        m_state = State::Idle;
        return std::nullopt;
    }
    return returnHome(windowPos, windowSize);
}

void CursorEscape::pressed()
{
    if (m_state == State::Left || m_state == State::Right)
        m_state = State::Held;
}

void CursorEscape::released()
{
    if (m_state == State::Held)
        m_state = State::Released;
}

std::optional<QPoint> CursorEscape::returnHome(QPoint windowPos, QSize windowSize)
{
    const int width = windowSize.width();
    switch (m_state) {
    case State::Left:
        m_state = State::Idle;
        m_hotArea = QRect(-width, 0, 2 * width, windowSize.height());
        return windowPos + QPoint(width, 0);
    case State::Right:
        m_state = State::Idle;
        m_hotArea = QRect(0, 0, 2 * width, windowSize.height());
        return windowPos - QPoint(width, 0);
    default:
        return std::nullopt;
    }
}

} // namespace hv
