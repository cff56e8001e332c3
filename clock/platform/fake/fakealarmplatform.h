#pragma once

#include "clock/platform/alarmplatform.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakesessioncontrol.h"
#include "clock/platform/fake/fakeshell.h"
#include "clock/platform/fake/fakewallpaper.h"

namespace hv {

// The alarm doors as fakes that record what they were asked.
struct FakeAlarmPlatform
{
    FakeMediaPlayer player;
    FakeShell shell;
    FakeWallpaper wallpaper;
    FakeSessionControl session;

    AlarmPlatform doors() { return {player, shell, wallpaper, session}; }
};

} // namespace hv
