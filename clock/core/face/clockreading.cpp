/*
 * Produces the clock's reading from a local date and time, with an optional time difference. The
 * time of day is shifted on its own first and reports how many days it crossed; that count then
 * moves weekday, day, month and year. Callers holding settings go through the overload that builds
 * the difference, and both overloads end in the same filling code.
 */
#include "clock/core/face/clockreading.h"

#include "clock/core/face/calendar.h"
#include "clock/core/settings/settingkeys.h"

namespace hv {

namespace {

// One carry step, the way the clock always shifted its reading: the offsets are at most
// 23:59:59, so no unit can overflow twice.
void carry(int &value, int &next, int unit)
{
    // A single correction suffices even with a borrow coming in: minute 0 with offset -59 and a
    // borrowed minute is -60, which becomes 0 and takes one hour.
    if (value >= unit) {
        value -= unit;
        ++next;
    } else if (value < 0) {
        value += unit;
        --next;
    }
}

void applyDifference(ClockReading &r, const TimeDifference &d)
{
    const ShiftedTime time = shiftTime(r.clockHour, r.clockMinute, r.clockSecond, d);
    r.clockHour = time.hour;
    r.clockMinute = time.minute;
    r.clockSecond = time.second;
    // The day count is -1, 0 or 1, which is why the tests below look only one step outside each
    // range.
    r.clockWeekday += time.days;
    r.clockDay += time.days;
    if (r.clockWeekday == 8)
        r.clockWeekday = 1;
    else if (r.clockWeekday == 0)
        r.clockWeekday = 7;

    // The month's length is looked up before month and year change: 31 January plus a day is 32,
    // so 1 February; 1 March minus a day is 0, so the last of February, 28 or 29 by the year.
    if (r.clockDay > daysInMonth(r.clockYear, r.clockMonth)) {
        r.clockMonth += 1;
        r.clockDay = 1;
    } else if (r.clockDay < 1) {
        r.clockMonth -= 1;
        r.clockDay = daysInMonth(r.clockYear, r.clockMonth == 0 ? 12 : r.clockMonth);
    }
    // Only now does the year follow, from 31 December to 1 January or back.
    if (r.clockMonth == 13) {
        r.clockYear += 1;
        r.clockYearShort += 1;
        r.clockMonth = 1;
    } else if (r.clockMonth == 0) {
        r.clockYear -= 1;
        r.clockYearShort -= 1;
        r.clockMonth = 12;
    }
    if (r.clockYearShort == 100)
        r.clockYearShort = 0;
    else if (r.clockYearShort < 0)
        r.clockYearShort = 99;
}

} // namespace

ShiftedTime shiftTime(int hour, int minute, int second, const TimeDifference &difference)
{
    ShiftedTime t{hour + difference.hours, minute + difference.minutes, second + difference.seconds, 0};
    // The order matters: 0:00:10 minus 20 seconds gives second 50, then minute 59, then hour 23
    // and days -1.
    carry(t.second, t.minute, 60);
    carry(t.minute, t.hour, 60);
    carry(t.hour, t.days, 24);
    return t;
}

int eraYearOf(int year, int month)
{
    if (year <= 1988)
        return year - 1925;
    if (year < 2019 || (year == 2019 && month <= 4))
        return year - 1988;
    return year - 2018;
}

ClockReading readClock(const QDateTime &local, const TimeDifference *difference)
{
    const QDate date = local.date();
    const QTime time = local.time();
    ClockReading r;
    r.clockYear = date.year();
    r.clockYearShort = date.year() % 100;
    r.clockMonth = date.month();
    // The remainder turns Sunday's 7 into 0, so the week runs from Sunday = 1 to Saturday = 7.
    r.clockWeekday = date.dayOfWeek() % 7 + 1; // Qt counts Monday = 1 .. Sunday = 7
    r.clockDay = date.day();
    r.clockHour = time.hour();
    r.clockMinute = time.minute();
    r.clockSecond = time.second();
    r.clockMillisecond = time.msec();
    r.eraYear = eraYearOf(r.clockYear, r.clockMonth);
    if (difference)
        applyDifference(r, *difference);
    // Taken after the shift, so 11:30 moved by one hour gives 0, not 11.
    r.clockHour12 = r.clockHour > 11 ? r.clockHour - 12 : r.clockHour;
    return r;
}

ClockReading readClock(const QDateTime &local, const Settings &settings)
{
    if (settings.timeDiffeCheck != 1)
        return readClock(local, nullptr);
    // One carry per unit needs the offsets within their ranges.
    const TimeDifference difference{clampedSetting(settings, &Settings::timeDiffeHr),
                                    clampedSetting(settings, &Settings::timeDiffeMn),
                                    clampedSetting(settings, &Settings::timeDiffeSd)};
    return readClock(local, &difference);
}

QString timeText(const ClockReading &r)
{
    return QStringLiteral("%1/%2 %3:%4:%5")
        .arg(r.clockMonth)
        .arg(r.clockDay)
        .arg(r.clockHour)
        .arg(r.clockMinute, 2, 10, QLatin1Char('0'))
        .arg(r.clockSecond, 2, 10, QLatin1Char('0'));
}

} // namespace hv
