/*
 * Decides from pointer, window, buttons and skin whether the clock needs every tick, then leaves
 * the delay to the three-argument overload.
 */
#include "clock/core/face/tickpacing.h"

#include "clock/core/face/clocktick.h"
#include "skin/render/halfsecond.h"

#include <algorithm>

namespace hv {

int nextTickDelay(int millisecond, const TickActivity &activity, const SkinModel &skin, const FrameInput &face)
{
    const bool buttonHeld = std::any_of(face.pressed.begin(), face.pressed.end(), [](int p) { return p == 1; });
    const bool smoothHands = face.handsSmooth == 1
        && std::any_of(skin.analogMode.begin(), skin.analogMode.end(), [](int mode) { return mode >= 1 && mode <= 4; });
    const bool everyTick = activity.pointerInside || activity.moving || activity.escaped || buttonHeld || smoothHands;
    // With every tick wanted, the half-second question cannot change the delay, so the skin check
    // is skipped.
    return nextTickDelay(millisecond, everyTick, everyTick || secondHalfCanDiffer(skin, face));
}

} // namespace hv
