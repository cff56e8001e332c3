#pragma once

namespace hv {

// Days in a month of the Gregorian calendar, its leap rule carried on before year 1 (year 0 is
// a leap year); 31 for a month outside 1-12.
constexpr int daysInMonth(int year, int month)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace hv
