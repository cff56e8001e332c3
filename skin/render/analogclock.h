#pragma once

#include "common/clockreading.h"
#include "skin/model/skinmodel.h"

#include <QImage>
#include <QPainter>

namespace hv {

// Everything besides the skin that the analog clocks of one frame depend on.
struct AnalogInput
{
    ClockReading reading;
    bool handsSmooth = false;
    bool countdownActive = false; // countdown started, running or paused
};

// Whether analog clock `clock` (0-based) is drawn at all: mode 1-4, and modes 3 and 4 only while
// no countdown is active.
bool analogClockShown(const SkinModel &skin, int clock, bool countdownActive);

// Draws analog clock `clock` (0-based, 0..2) with `painter`, which is active on the frame image
// with antialiasing on. Returns false when a used style group is damaged (a missing or
// non-numeric number, a length denominator of 00): the elements drawn before it stay, the rest
// of this clock is left out and the caller draws no later clock in this frame.
bool drawAnalogClock(QPainter &painter, const SkinModel &skin, int clock, const AnalogInput &input);

// Draws clocks 1-3 in order onto frame, stopping at the first damaged one. No painter is made
// unless some clock is shown, so skins without analog clocks cost nothing here.
void drawAnalogClocks(QImage &frame, const SkinModel &skin, const AnalogInput &input);

} // namespace hv
