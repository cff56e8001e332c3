#pragma once

#include "common/clockreading.h"

#include <QDateTime>
#include <QString>

namespace hv {

struct Settings;

struct TimeDifference
{
    int hours = 0;   // -23..23
    int minutes = 0; // -59..59
    int seconds = 0; // -59..59
};

// A time of day moved by a time difference, one carry per unit: the seconds into the minutes,
// the minutes into the hours and the hours into `days` (-1, 0 or 1). One carry is enough while
// each offset stays within its unit, as TimeDifference's ranges say.
struct ShiftedTime
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int days = 0;
};
ShiftedTime shiftTime(int hour, int minute, int second, const TimeDifference &difference);

int eraYearOf(int year, int month);

// The reading for a local date and time, shifted by the time difference when it is switched on.
ClockReading readClock(const QDateTime &local, const Settings &settings);
ClockReading readClock(const QDateTime &local, const TimeDifference *difference);

// "3/7 9:05:02": month/day hour:minute:second, the last two with two digits.
QString timeText(const ClockReading &reading);

} // namespace hv
