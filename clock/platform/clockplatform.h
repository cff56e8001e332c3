#pragma once

namespace hv {

class AlarmActions;
class Notifier;
class ScreenInfo;
class TimeSource;
class WindowManagerHints;

// The doors to the outside world the clock window uses: real ones in the program, fakes in tests.
// Each later door (media, shell, session) joins here rather than as another constructor argument.
struct ClockPlatform
{
    const TimeSource &time;
    const ScreenInfo &screens;
    WindowManagerHints &windowHints;
    Notifier &notifier;
    AlarmActions &alarms;
};

} // namespace hv
