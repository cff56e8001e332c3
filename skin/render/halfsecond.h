#pragma once

#include "skin/render/framecomposer.h"

namespace hv {

// Whether the face may look different in the second half of this second (ticks 5-9) than in its
// first half, everything else equal: a blinking colon on a shown digit display, or a background
// schedule that turns at the half second. Never false when the halves differ; an idle clock
// sleeps through the half seconds for which it is false without composing them ahead.
bool secondHalfCanDiffer(const SkinModel &skin, const FrameInput &input);

} // namespace hv
