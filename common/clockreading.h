#pragma once

namespace hv {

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

} // namespace hv
