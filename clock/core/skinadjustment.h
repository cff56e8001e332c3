/*
 * Packs the baseColor and cstrColor settings, unclamped, into tint adjustments; cstrColor has no
 * gray setting, so characterAdjustment passes 0.
 */
#pragma once

#include "clock/core/settings.h"
#include "skin/render/colourtint.h"

namespace hv {

inline ColourAdjustment backgroundAdjustment(const Settings &s)
{
    return {s.baseColorCheck, s.baseColorHLS_H, s.baseColorHLS_S, s.baseColorGray};
}

inline ColourAdjustment characterAdjustment(const Settings &s)
{
    return {s.cstrColorCheck, s.cstrColorHLS_H, s.cstrColorHLS_S, 0};
}

} // namespace hv
