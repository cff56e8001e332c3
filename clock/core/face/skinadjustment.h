#pragma once

#include "clock/core/settings/settings.h"
#include "skin/render/colourtint.h"
#include "skin/render/framecomposer.h"

namespace hv {

inline ColourAdjustment backgroundAdjustment(const Settings &s)
{
    return {s.baseColorCheck, s.baseColorHLS_H, s.baseColorHLS_S, s.baseColorGray};
}

inline ColourAdjustment characterAdjustment(const Settings &s)
{
    return {s.cstrColorCheck, s.cstrColorHLS_H, s.cstrColorHLS_S, 0};
}

// The settings every frame reads; the clock and hvskin draw the same face from the same settings.
inline void applyFrameSettings(FrameInput &input, const Settings &s)
{
    input.buttons.frmTopCheck = s.frmTopCheck;
    input.buttons.frmMoveCheck = s.frmMoveCheck;
    input.hourHalf = s.hourHalf;
    input.colonFrash = s.colonFrash;
    input.countDrawPos = s.countDrawPos;
    input.handsSmooth = s.handsSmooth;
}

} // namespace hv
