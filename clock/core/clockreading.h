#pragma once

#include <QDateTime>
#include <QString>

namespace hv {

struct Settings;

// The clock reading every drawing step and the timer engine read; never the system clock.
struct ClockReading
{
    int clockYear = 0;
    int clockYearShort = 0; // 0..99
    int eraYear = 0;        // Japanese era year, of the unshifted date
    int clockMonth = 1;     // 1..12
    int clockWeekday = 1;   // 1 = Sunday .. 7 = Saturday
    int clockDay = 1;
    int clockHour = 0;
    int clockHour12 = 0;    // 0..11
    int clockMinute = 0;
    int clockSecond = 0;
    int clockMillisecond = 0;

    bool operator==(const ClockReading &) const = default;
};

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
