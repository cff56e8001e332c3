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

int eraYearOf(int year, int month);

// The reading for a local date and time, shifted by the time difference when it is switched on.
ClockReading readClock(const QDateTime &local, const Settings &settings);
ClockReading readClock(const QDateTime &local, const TimeDifference *difference);

// "3/7 9:05:02": month/day hour:minute:second, the last two with two digits.
QString timeText(const ClockReading &reading);

} // namespace hv
