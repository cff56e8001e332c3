/*
 * Turns a pair of settings, a check and a count, into a window opacity. The public functions
 * differ only in the pair they hand to one shared helper.
 */
#include "clock/core/window/windowopacity.h"

#include "clock/core/settings/settingkeys.h"

namespace hv {

namespace {

double opacity(const Settings &settings, int Settings::*check, int Settings::*count)
{
    // Any check value but 1 means opaque, and the count is not looked at.
    if (settings.*check != 1)
        return 1.0;
    // Dividing by 255 maps a clamped count of 51 to 0.2.
    return clampedSetting(settings, count) / 255.0;
}

} // namespace

double mainWindowOpacity(const Settings &settings)
{
    return opacity(settings, &Settings::transMainCheck, &Settings::transMainCount);
}

double messageWindowOpacity(const Settings &settings)
{
    return opacity(settings, &Settings::transMsgCheck, &Settings::transMsgCount);
}

double optionsWindowOpacity(const Settings &settings)
{
    return opacity(settings, &Settings::transOptCheck, &Settings::transOptCount);
}

double fileChooserOpacity(const Settings &settings)
{
    return opacity(settings, &Settings::transOpenCheck, &Settings::transOpenCount);
}

} // namespace hv
