#pragma once

namespace hv {

struct Settings;

// The two windows of the day outside which no timer fires, no alarm starts or is counted and the
// countdown stands still (the tmrLimit* settings).
struct ActiveWindows
{
    bool window1 = false;
    int start1 = 0; // minutes of the day
    int end1 = 0;
    bool window2 = false;
    int start2 = 0;
    int end2 = 0;

    static ActiveWindows fromSettings(const Settings &settings);
    // Bounds included; a window whose end is before its start runs across midnight.
    bool allow(int hour, int minute) const;
    bool operator==(const ActiveWindows &) const = default;
};

} // namespace hv
