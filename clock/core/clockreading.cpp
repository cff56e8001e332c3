/*
 * Turns a local date and time into the separate fields of a clock reading, optionally moved by a
 * time difference. The settings overload decides whether there is a difference and hands it to the
 * pointer overload, where null means no shift. That one fills the fields, lets the shift carry
 * through them, and derives the 12-hour value last because it depends on the shifted hour.
 */
#include "clock/core/clockreading.h"

#include "clock/core/calendar.h"
#include "clock/core/settingkeys.h"

namespace hv {

namespace {

// One carry per unit, the way the clock always shifted its reading: the offsets are at most
// 23:59:59, so no unit can overflow twice.
void applyDifference(ClockReading &r, const TimeDifference &d)
{
    r.clockHour += d.hours;
    r.clockMinute += d.minutes;
    r.clockSecond += d.seconds;

    // Smallest unit first, as each carry can push the next unit over: 23:59:30 plus 45 seconds
    // gives second 75, then 15, minute 60, then 0, hour 24, then 0, and one day more.
    if (r.clockSecond > 59) {
        r.clockMinute += 1;
        r.clockSecond -= 60;
    } else if (r.clockSecond < 0) {
        r.clockMinute -= 1;
        r.clockSecond += 60;
    }
    if (r.clockMinute > 59) {
        r.clockHour += 1;
        r.clockMinute -= 60;
    } else if (r.clockMinute < 0) {
        r.clockHour -= 1;
        r.clockMinute += 60;
    }
    if (r.clockHour > 23) {
        r.clockWeekday += 1;
        r.clockDay += 1;
        r.clockHour -= 24;
    } else if (r.clockHour < 0) {
        r.clockWeekday -= 1;
        r.clockDay -= 1;
        r.clockHour += 24;
    }
    // The day moved by one at most, so 8 and 0 are the only values to wrap.
    if (r.clockWeekday == 8)
        r.clockWeekday = 1;
    else if (r.clockWeekday == 0)
        r.clockWeekday = 7;

    if (r.clockDay > daysInMonth(r.clockYear, r.clockMonth)) {
        r.clockMonth += 1;
        r.clockDay = 1;
    } else if (r.clockDay < 1) {
        // The month may be 0 here until the year step below, so December is asked for by number.
        r.clockMonth -= 1;
        r.clockDay = daysInMonth(r.clockYear, r.clockMonth == 0 ? 12 : r.clockMonth);
    }
    if (r.clockMonth == 13) {
        r.clockYear += 1;
        r.clockYearShort += 1;
        r.clockMonth = 1;
    } else if (r.clockMonth == 0) {
        r.clockYear -= 1;
        r.clockYearShort -= 1;
        r.clockMonth = 12;
    }
    // The two-digit year wraps by itself: 99 goes to 0, and 0 goes back to 99.
    if (r.clockYearShort == 100)
        r.clockYearShort = 0;
    else if (r.clockYearShort < 0)
        r.clockYearShort = 99;
}

} // namespace

int eraYearOf(int year, int month)
{
    // Years count from 1 in each span: 1988 gives 63, 1989 gives 1, April 2019 gives 31 and May
    // 2019 gives 1.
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
    r.clockWeekday = date.dayOfWeek() % 7 + 1; // Qt counts Monday = 1 .. Sunday = 7
    r.clockDay = date.day();
    r.clockHour = time.hour();
    r.clockMinute = time.minute();
    r.clockSecond = time.second();
    r.clockMillisecond = time.msec();
    r.eraYear = eraYearOf(r.clockYear, r.clockMonth);
    if (difference)
        applyDifference(r, *difference);
    // Runs from 0 to 11, so noon and midnight both give 0.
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
