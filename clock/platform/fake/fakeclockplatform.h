/*
 * Bundles a fake for each door of the clock window, so that a test can set up and inspect them
 * while the window sees only the interfaces. The struct owns the fakes and platform() hands out
 * references into it, so it must outlive whatever uses them.
 */
#pragma once

#include "clock/platform/clockplatform.h"
#include "clock/platform/fake/fakealarmplatform.h"
#include "clock/platform/fake/fakeclipboard.h"
#include "clock/platform/fake/fakefileicons.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakenotifier.h"
#include "clock/platform/fake/fakepointersource.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "clock/platform/fake/faketimesource.h"
#include "clock/platform/fake/fakewindowmanagerhints.h"

#include <QDateTime>

// The clock window's doors as fakes, for the window's tests: a Sunday morning in 2021, one
// 1920 x 1080 monitor, the pointer far away.
struct FakeClockPlatform
{
    // The wall time is 9:05:02.300 and the uptime 10 seconds.
    hv::FakeTimeSource time{QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 10'000};
    hv::FakeScreenInfo screens;
    hv::FakeWindowManagerHints windowHints;
    hv::FakeNotifier notifier;
    hv::FakeAlarmPlatform alarms;
    hv::FakePointerSource pointer;
    hv::FakeClipboard clipboard;
    hv::FakeMediaPlayer previewPlayer;
    hv::FakeFileIcons fileIcons;

    hv::ClockPlatform platform()
    {
        // Aggregate initialisation: the order must follow the members of ClockPlatform.
        return {time, screens, windowHints, notifier, alarms.doors(), pointer, clipboard, previewPlayer, fileIcons};
    }
};
