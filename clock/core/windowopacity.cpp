#include "clock/core/windowopacity.h"

#include "clock/core/settingkeys.h"

#include <algorithm>

namespace hv {

double mainWindowOpacity(const Settings &settings)
{
    if (settings.transMainCheck != 1)
        return 1.0;
    static const SettingKey &key = *findSettingKey(u"transMainCount");
    return std::clamp(settings.transMainCount, key.minimum, key.maximum) / 255.0;
}

} // namespace hv
