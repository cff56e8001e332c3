#pragma once

#include <QPoint>

namespace hv {

// One press that moves the window: our own drag (the window follows the cursor) or the
// system's move (the window manager moves it and never says when it has finished).
class MoveSession
{
public:
    // Quiet time after the last window move that marks the end of a system move.
    static constexpr int settleMs = 150;
    // Settle waits to sit out while the button still looks held (3 s), in case the release
    // went to the window manager and never reaches us.
    static constexpr int maxSettleWaits = 20;

    void beginDrag(QPoint grabPoint);
    // The settle wait starts at once: a press without motion moves nothing and sends no move.
    void beginSystemMove();

    bool dragging() const { return m_kind == Kind::Drag; }
    bool systemMoving() const { return m_kind == Kind::System; }
    // While a move is under way the face follows the cursor every tick.
    bool active() const { return m_kind != Kind::None; }
    QPoint grabPoint() const { return m_grabPoint; }

    // A settle wait ended. True when the system move is over now (the window is to be pulled
    // back inside and its place saved); false to wait once more.
    bool settleWaitEnded(bool buttonHeld);
    // The release reached us. A drag ends; a system move ends with the next settle wait, since
    // the window manager may still be placing the window.
    void release();

private:
    enum class Kind { None, Drag, System };
    Kind m_kind = Kind::None;
    QPoint m_grabPoint;
    int m_settleWaits = 0;
    bool m_released = false;
};

} // namespace hv
