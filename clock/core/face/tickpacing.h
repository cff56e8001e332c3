#pragma once

#include "skin/model/skinmodel.h"
#include "skin/render/framecomposer.h"

namespace hv {

// What besides the face itself keeps the clock ticking ten times a second.
struct TickActivity
{
    bool pointerInside = false; // hover frames follow the pointer
    bool moving = false;        // a drag or the system's move
    bool escaped = false;       // the window stepped aside and watches for the pointer to leave
};

// Milliseconds from a tick at `millisecond` to the next one for this face: every 100 ms while
// the pointer is over the clock, it moves, a skin button is held or smooth hands turn; else the
// next half second when the face can change then, or the next whole second.
int nextTickDelay(int millisecond, const TickActivity &activity, const SkinModel &skin, const FrameInput &face);

} // namespace hv
