#pragma once

#include "common/clockreading.h"
#include "skin/model/skinmodel.h"
#include "skin/render/blitlist.h"
#include "skin/render/skinbuttons.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QPoint>

#include <array>

namespace hv {

// Everything besides the skin that one frame depends on.
struct FrameInput
{
    ClockReading reading;
    int tickInSecond = 0;
    ButtonContext buttons;
    int countdownSeconds = 0; // remaining whole seconds of the countdown
    // Display settings.
    int hourHalf = 0;
    int colonFrash = 0;
    int countDrawPos = 0;
    int handsSmooth = 0;
    // Cursor in window coordinates; outside the window when the pointer is elsewhere.
    QPoint cursor{-1, -1};
    std::array<int, skinButtonCount> pressed{};
};

struct Frame
{
    QImage image;
    // 1 for each button drawn with its hover or pressed frame.
    std::array<int, skinButtonCount> hover{};
    // The background picture (by its cache key) and what lies over it, so that the next frame
    // composed into this one redraws, and a comparison looks at, only the cells whose blits
    // differ; `anywhere` when something was drawn that the list does not hold (analog hands).
    qint64 backgroundKey = 0;
    BlitList blits;
    bool anywhere = true;
};

// Half seconds since 0:00 of the reading.
int halfSecondCount(const ClockReading &reading, int tickInSecond);
// The background number the schedule shows at that half second (0 when there is no schedule).
int scheduledBackground(const SkinModel &skin, int halfSeconds);

// Builds one whole frame into frame.image, reusing its pixels when the size is unchanged.
void composeFrame(const SkinModel &skin, const FrameInput &input, Frame &frame);

} // namespace hv
