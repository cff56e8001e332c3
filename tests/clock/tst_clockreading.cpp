/*
 * Checks how readClock turns a local date and time and the configured time difference into a
 * reading, and how timeText and daysInMonth treat their edge cases. describe() folds a reading
 * into one line, so a single comparison covers date, time, weekday, both year forms and the
 * 12-hour hour. The rows start with an offset of zero and go on to offsets that carry across
 * minutes, days, months and years.
 */
#include "clock/core/face/calendar.h"
#include "clock/core/face/clockreading.h"
#include "clock/core/settings/settings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Year, date, time, weekday (1 = Sunday), short year, era year and 12-hour hour in one line.
QString describe(const hv::ClockReading &r)
{
    // Each arg() fills the lowest place marker still left, so the calls must stay in the order of
    // the numbers. Month, day and time are padded to two digits; the other values are not.
    return u"%1-%2-%3 %4:%5:%6 w%7 y%8 e%9 h12=%10"_s.arg(r.clockYear)
        .arg(r.clockMonth, 2, 10, QLatin1Char('0'))
        .arg(r.clockDay, 2, 10, QLatin1Char('0'))
        .arg(r.clockHour, 2, 10, QLatin1Char('0'))
        .arg(r.clockMinute, 2, 10, QLatin1Char('0'))
        .arg(r.clockSecond, 2, 10, QLatin1Char('0'))
        .arg(r.clockWeekday)
        .arg(r.clockYearShort)
        .arg(r.eraYear)
        .arg(r.clockHour12);
}

QDateTime at(const char *text)
{
    // The text must match this pattern exactly, otherwise the result is an invalid date and time.
    return QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd HH:mm:ss"_s);
}

} // namespace

class TestClockReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void differenceSwitchedOff();
    void millisecondsAndTimeText();
    void daysInMonth_data();
    void daysInMonth();
};

void TestClockReading::reading_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("mn");
    QTest::addColumn<int>("sd");
    QTest::addColumn<QString>("expected");

    // Plain readings: weekday numbering, era years and the 12-hour clock.
    QTest::newRow("Friday") << at("2021-01-01 09:05:02") << 0 << 0 << 0 << "2021-01-01 09:05:02 w6 y21 e3 h12=9";
    // The 12-hour value runs from 0 to 11: noon and midnight both give 0, and 23 gives 11.
    QTest::newRow("noon is 0") << at("2021-01-03 12:00:00") << 0 << 0 << 0 << "2021-01-03 12:00:00 w1 y21 e3 h12=0";
    QTest::newRow("midnight is 0") << at("2021-01-03 00:00:00") << 0 << 0 << 0 << "2021-01-03 00:00:00 w1 y21 e3 h12=0";
    QTest::newRow("23 is 11") << at("2021-01-09 23:00:00") << 0 << 0 << 0 << "2021-01-09 23:00:00 w7 y21 e3 h12=11";
    QTest::newRow("era 1988") << at("1988-06-01 10:00:00") << 0 << 0 << 0 << "1988-06-01 10:00:00 w4 y88 e63 h12=10";
    QTest::newRow("era 1989") << at("1989-01-10 10:00:00") << 0 << 0 << 0 << "1989-01-10 10:00:00 w3 y89 e1 h12=10";
    // The era year changes within 2019: up to 30 April it is 2019 - 1988 = 31, from 1 May 2019 -
    // 2018 = 1. The full date decides, not just the year.
    QTest::newRow("era 30 April 2019") << at("2019-04-30 10:00:00") << 0 << 0 << 0 << "2019-04-30 10:00:00 w3 y19 e31 h12=10";
    QTest::newRow("era 1 May 2019") << at("2019-05-01 10:00:00") << 0 << 0 << 0 << "2019-05-01 10:00:00 w4 y19 e1 h12=10";

    // Carries of the time difference; the era year stays that of the unshifted date.
    QTest::newRow("back over new year") << at("2021-01-01 00:30:00") << -1 << 0 << 0 << "2020-12-31 23:30:00 w5 y20 e3 h12=11";
    // Weekdays wrap with the day: Sunday 1 goes back to 7 here, and Saturday 7 goes on to 1 in the
    // next row.
    QTest::newRow("Sunday back to Saturday") << at("2021-01-03 00:30:00") << -1 << 0 << 0 << "2021-01-02 23:30:00 w7 y21 e3 h12=11";
    QTest::newRow("Saturday on to Sunday") << at("2021-01-02 23:30:00") << 1 << 0 << 0 << "2021-01-03 00:30:00 w1 y21 e3 h12=0";
    QTest::newRow("leap day ahead") << at("2024-02-28 23:30:00") << 1 << 0 << 0 << "2024-02-29 00:30:00 w5 y24 e6 h12=0";
    QTest::newRow("no leap day ahead") << at("2023-02-28 23:30:00") << 1 << 0 << 0 << "2023-03-01 00:30:00 w4 y23 e5 h12=0";
    QTest::newRow("back to leap day") << at("2024-03-01 00:10:00") << -1 << 0 << 0 << "2024-02-29 23:10:00 w5 y24 e6 h12=11";
    QTest::newRow("back to 30th") << at("2023-05-01 00:10:00") << -1 << 0 << 0 << "2023-04-30 23:10:00 w1 y23 e5 h12=11";
    QTest::newRow("month of 31 ahead") << at("2023-01-31 23:10:00") << 1 << 0 << 0 << "2023-02-01 00:10:00 w4 y23 e5 h12=0";
    // The shifted date is in 2021, but the era year is still that of 2020: 2020 - 2018 = 2.
    QTest::newRow("ahead over new year") << at("2020-12-31 23:30:00") << 1 << 0 << 0 << "2021-01-01 00:30:00 w6 y21 e2 h12=0";
    // The short year is the shifted year without its century, so 2000 gives 0, while the era year
    // still counts from 1999: 1999 - 1988 = 11.
    QTest::newRow("short year 99 to 0") << at("1999-12-31 23:30:00") << 1 << 0 << 0 << "2000-01-01 00:30:00 w7 y0 e11 h12=0";
    QTest::newRow("short year 0 to 99") << at("2000-01-01 00:30:00") << -1 << 0 << 0 << "1999-12-31 23:30:00 w6 y99 e12 h12=11";
    // 50 + 15 seconds leave 5 and carry a minute; 59 + 1 minutes leave 0 and carry an hour.
    QTest::newRow("second carries up") << at("2022-06-15 10:59:50") << 0 << 0 << 15 << "2022-06-15 11:00:05 w4 y22 e4 h12=11";
    // 5 - 10 seconds borrow a minute and give 55; minute 0 in turn borrows an hour and gives 59.
    QTest::newRow("second borrows") << at("2022-06-15 10:00:05") << 0 << 0 << -10 << "2022-06-15 09:59:55 w4 y22 e4 h12=9";
    QTest::newRow("all units, across a day") << at("2022-06-15 23:59:59") << 0 << 0 << 1 << "2022-06-16 00:00:00 w5 y22 e4 h12=0";
    QTest::newRow("largest offsets") << at("2022-06-15 00:00:00") << -23 << -59 << -59 << "2022-06-14 00:00:01 w3 y22 e4 h12=0";
    // 100 hours are limited to 23, so noon becomes 11:00 on the next day.
    QTest::newRow("offsets out of range are limited") << at("2022-06-15 12:00:00") << 100 << 0 << 0 << "2022-06-16 11:00:00 w5 y22 e4 h12=11";
    // The limits are 59 and -59: 12:00:00 plus 59 minutes less 59 seconds is 12:58:01.
    QTest::newRow("minutes and seconds out of range are limited") << at("2022-06-15 12:00:00") << 0 << 100 << -100 << "2022-06-15 12:58:01 w4 y22 e4 h12=0";
}

void TestClockReading::reading()
{
    QFETCH(QDateTime, local);
    QFETCH(int, hr);
    QFETCH(int, mn);
    QFETCH(int, sd);
    QFETCH(QString, expected);
    hv::Settings settings;
    // Without this switch the three offsets have no effect, as differenceSwitchedOff() checks.
    settings.timeDiffeCheck = 1;
    settings.timeDiffeHr = hr;
    settings.timeDiffeMn = mn;
    settings.timeDiffeSd = sd;
    QCOMPARE(describe(hv::readClock(local, settings)), expected);
}

void TestClockReading::differenceSwitchedOff()
{
    hv::Settings settings;
    // The same moment and offset as the row "back over new year", but with the switch left at its
    // default: the reading stays in 2021.
    settings.timeDiffeHr = -1;
    QCOMPARE(describe(hv::readClock(at("2021-01-01 00:30:00"), settings)), u"2021-01-01 00:30:00 w6 y21 e3 h12=0"_s);
}

void TestClockReading::millisecondsAndTimeText()
{
    const hv::ClockReading r = hv::readClock(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 730)), hv::Settings());
    QCOMPARE(r.clockMillisecond, 730);
    // Month, day and hour appear without padding, minutes and seconds with two digits, and the
    // milliseconds are left out.
    QCOMPARE(hv::timeText(r), u"3/7 9:05:02"_s);
}

void TestClockReading::daysInMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("leap every 400 years") << 2000 << 2 << 29;
    QTest::newRow("no leap every 100") << 2100 << 2 << 28;
    QTest::newRow("1900 no leap") << 1900 << 2 << 28;
    QTest::newRow("leap every 4") << 2024 << 2 << 29;
    QTest::newRow("common February") << 2023 << 2 << 28;
    QTest::newRow("January") << 2023 << 1 << 31;
    QTest::newRow("April") << 2023 << 4 << 30;
    QTest::newRow("December") << 2023 << 12 << 31;
    // 0 is divisible by 400, so the rule for leap centuries applies to it as well.
    QTest::newRow("year 0 is a leap year") << 0 << 2 << 29;
    // Months outside 1 to 12 give 31 instead of failing.
    QTest::newRow("month 0") << 2023 << 0 << 31;
    QTest::newRow("month 13") << 2023 << 13 << 31;
}

void TestClockReading::daysInMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(hv::daysInMonth(year, month), days);
}

QTEST_GUILESS_MAIN(TestClockReading)
#include "tst_clockreading.moc"
