#pragma once

namespace hv {

class MediaPlayer;
class SessionControl;
class Shell;
class Wallpaper;

// The doors an alarm's action goes through.
struct AlarmPlatform
{
    MediaPlayer &player;
    Shell &shell;
    Wallpaper &wallpaper;
    SessionControl &session;
};

} // namespace hv
