/*
 * Gives each of three windows its opacity from its own check and count: 1.0 unless the check is 1,
 * else the clamped count over 255, so that 102 gives 0.4.
 */
#include "clock/core/windowopacity.h"

#include "clock/core/settingkeys.h"

namespace hv {

double mainWindowOpacity(const Settings &settings)
{
    if (settings.transMainCheck != 1)
        return 1.0;
    return clampedSetting(settings, &Settings::transMainCount) / 255.0;
}

double messageWindowOpacity(const Settings &settings)
{
    if (settings.transMsgCheck != 1)
        return 1.0;
    return clampedSetting(settings, &Settings::transMsgCount) / 255.0;
}

double fileChooserOpacity(const Settings &settings)
{
    if (settings.transOpenCheck != 1)
        return 1.0;
    return clampedSetting(settings, &Settings::transOpenCount) / 255.0;
}

} // namespace hv
