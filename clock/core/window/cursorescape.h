#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace hv {

// The window that steps aside from the pointer: when the pointer comes over it, the window moves
// by its own width to the side where it fits, and comes back once the pointer has left both its
// old and new place. A press holds it where it escaped to.
class CursorEscape
{
public:
    enum class State { Idle = 0, Left = 1, Right = 2, Held = 3, Released = 4 };

    // The pointer moved over the window. Returns where the window goes, if it goes.
    // desktopRight: the first x to the right of the desktop.
    std::optional<QPoint> pointerMoved(QPoint windowPos, QSize windowSize, int desktopRight);
    // At the start of each clock tick, with the pointer in window coordinates. Returns where the
    // window goes back to, if it goes.
    std::optional<QPoint> tick(QPoint cursorInWindow, QPoint windowPos, QSize windowSize);
    // A left press on the escaped window holds it; its release lets the next tick decide.
    void pressed();
    void released();
    // An escaped window comes back at once: when the context menu closes, and before its place
    // is saved. A held window stays where it was held.
    std::optional<QPoint> returnHome(QPoint windowPos, QSize windowSize);

    State state() const { return m_state; }
    // The old and new place of the window, in window coordinates.
    QRect hotArea() const { return m_hotArea; }
    // Whether the next tick needs to know where the pointer is: a held window waits for its
    // release, which the window itself is told of.
    bool watchesPointer() const
    {
        return m_state == State::Left || m_state == State::Right || m_state == State::Released;
    }

private:
    State m_state = State::Idle;
    QRect m_hotArea;
};

} // namespace hv
