#pragma once

#include "clock/core/timers/recordlayout.h"

#include <QString>
#include <QStringView>

namespace hv {

// The four kinds of timer record, one line each in their list files: fixed-width fields, each
// followed by "_", then the parameter text and the message text, located by their lengths and
// the message's stored position (lengths in UTF-16 code units).
//
// Hand-edited lines are read by position and never refused: a numeric field that does not parse
// (short line, a non-digit) holds unreadableField and never matches, so the record never fires;
// code characters the line ends before read as '*'; texts running past the end of the line are
// cut there. Writing (toLine) refuses what would not read back the same.

// Fires at a time of day on chosen weekdays, or at an elapsed time.
struct StandardRecord
{
    static constexpr int maximumRecords = 10000;

    WeekdayMask weekdays;
    QChar messageFlag = u'0';
    int hour = 0;   // 0-23 for time base 0, 0-11 for 1, 0-99 for 2 and 3
    int minute = 0;
    int second = 0;
    // '0' time of day, '1' on the 12-hour clock, '2' since the program started, '3' since the
    // system started; anything else never fires.
    QChar timeBase = u'0';
    QString action = QStringLiteral("00");
    int repeatCount = 1;
    QString parameter;
    QString message;

    static StandardRecord fromLine(QStringView line);
    RecordLine toLine() const;
    bool operator==(const StandardRecord &) const = default;
};

// Fires every `period` minutes from start to end (end included), on chosen weekdays.
struct PeriodicalRecord
{
    static constexpr int maximumRecords = 10000;

    WeekdayMask weekdays;
    QChar messageFlag = u'0';
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int period = 60; // minutes; 0 never fires
    QString action = QStringLiteral("00");
    int repeatCount = 1;
    QString parameter;
    QString message;

    static PeriodicalRecord fromLine(QStringView line);
    RecordLine toLine() const;
    bool operator==(const PeriodicalRecord &) const = default;
};

// Fires once at a calendar date and time.
struct ScheduleRecord
{
    static constexpr int maximumRecords = 10000;

    QChar enabled = u'1';
    QChar messageFlag = u'0';
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QString action = QStringLiteral("00");
    int repeatCount = 1;
    QString parameter;
    QString message;

    static ScheduleRecord fromLine(QStringView line);
    RecordLine toLine() const;
    bool operator==(const ScheduleRecord &) const = default;
};

// A duration the user starts by hand.
struct CountdownRecord
{
    static constexpr int maximumRecords = 100;

    QChar enabled = u'1';
    QChar messageFlag = u'0';
    int minutes = 0;
    int seconds = 0;
    QString action = QStringLiteral("00");
    QString parameter;
    QString message;

    static CountdownRecord fromLine(QStringView line);
    RecordLine toLine() const;
    bool operator==(const CountdownRecord &) const = default;

    bool isEnabled() const { return enabled == u'1'; }
    // The seconds to count down; a duration field that does not parse counts as 0.
    int durationSeconds() const;
};

// Stands for the countdown while the countdown list is empty: not enabled, 0 minutes 10 seconds,
// no action, no texts. The four '*' belong to no field.
inline constexpr QStringView builtInCountdownRecord = u"0_0_0000_10_00_0000_0000_0000_****";

} // namespace hv
