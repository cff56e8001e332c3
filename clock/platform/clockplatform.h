#pragma once

#include "clock/platform/alarmplatform.h"

namespace hv {

class Clipboard;
class FileIcons;
class MediaPlayer;
class Notifier;
class PointerSource;
class ScreenInfo;
class TimeSource;
class WindowManagerHints;

// The doors to the outside world the clock window uses: real ones in the program, fakes in tests.
// A later door joins here rather than as another constructor argument.
struct ClockPlatform
{
    const TimeSource &time;
    const ScreenInfo &screens;
    WindowManagerHints &windowHints;
    Notifier &notifier;
    AlarmPlatform alarms;
    const PointerSource &pointer;
    Clipboard &clipboard;
    // The file chooser's own player: a preview never cuts into an alarm's sound.
    MediaPlayer &previewPlayer;
    // The launcher's menu and page show the desktop's icons of its files.
    FileIcons &fileIcons;
};

} // namespace hv
