#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace hv {

class ScreenInfo;
struct Settings;

// The values the move dialog accepts for the window's left and top edges.
struct MoveRanges
{
    int leftMin = 0;
    int leftMax = 0;
    int topMin = 0;
    int topMax = 0;

    // Each edge limited to its range.
    QPoint clamped(QPoint topLeft) const;

    bool operator==(const MoveRanges &) const = default;
};

// Anywhere on the desktop with at least a few pixels of the window left on it; with exactly one
// monitor and taskbarPos 1, only where the whole window stays inside the work area. A window
// larger than the work area gets the area's left (top) edge alone.
MoveRanges moveRanges(const ScreenInfo &screens, int taskbarPos, QSize windowSize);

// The position last confirmed with OK in this run; the clock window keeps it, the file does not.
struct MoveMemory
{
    std::optional<QPoint> lastConfirmed;
};

// Where the dialog's edits start, by popMoveCount: 0 at 0,0 until a move is confirmed, then at
// the confirmed values; 1 always at 0,0; 2 at the window until a move is confirmed, then at the
// confirmed values; 3 always at the window; 4 always at popMoveLeft, popMoveTop. Unknown codes
// act as 0. Not yet clamped.
QPoint initialMovePosition(int popMoveCount, const MoveMemory &memory, QPoint windowPos, QPoint popMovePos);

// What the dialog opens with: its ranges, and the start values already inside them.
struct MoveDialogStart
{
    MoveRanges ranges;
    QPoint initial;
};

MoveDialogStart moveDialogStart(const Settings &settings, const ScreenInfo &screens, const MoveMemory &memory,
                                QRect window);

// The top-left corner of the dialog opened by the Move skin button: to the right of the button,
// or to its left when it would pass the screen's right edge; level with the button's top, or
// ending level with its bottom when it would pass the screen's bottom. `window` is the clock
// window on the screen, `button` the button's rectangle inside it (w / 3 wide).
QPoint moveDialogBesideButton(QRect window, QRect button, QSize dialog, QSize screen);

} // namespace hv
