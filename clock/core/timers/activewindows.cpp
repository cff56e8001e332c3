/*
 * Turns the tmrLimit settings into minutes of the day and tests a time against them. With both
 * windows off, every time is allowed; otherwise one matching window is enough.
 */
#include "clock/core/timers/activewindows.h"

#include "clock/core/settings/settingkeys.h"
#include "clock/core/settings/settings.h"

namespace hv {

namespace {

bool inside(int now, int start, int end)
{
    // Across midnight, one bound moves by a day. For 22:00 to 06:00 (1320 to 360), 23:00 is tested
    // against 1320 to 1800 and 05:00 against -120 to 360; noon moves neither and fails.
    if (end < start) {
        if (now >= start)
            end += 1440;
        else if (end >= now)
            start -= 1440;
    }
    return start <= now && now <= end;
}

} // namespace

ActiveWindows ActiveWindows::fromSettings(const Settings &s)
{
    // Files are not range-checked on load; hours and minutes are kept within the day.
    const auto minutes = [&s](int Settings::*hour, int Settings::*minute) {
        return clampedSetting(s, hour) * 60 + clampedSetting(s, minute);
    };
    return {s.tmrLimitCheck1 == 1,
            minutes(&Settings::tmrLimitOpenHr1, &Settings::tmrLimitOpenMn1),
            minutes(&Settings::tmrLimitEndHr1, &Settings::tmrLimitEndMn1),
            s.tmrLimitCheck2 == 1,
            minutes(&Settings::tmrLimitOpenHr2, &Settings::tmrLimitOpenMn2),
            minutes(&Settings::tmrLimitEndHr2, &Settings::tmrLimitEndMn2)};
}

bool ActiveWindows::allow(int hour, int minute) const
{
    if (!window1 && !window2)
        return true;
    const int now = hour * 60 + minute;
    return (window1 && inside(now, start1, end1)) || (window2 && inside(now, start2, end2));
}

} // namespace hv
