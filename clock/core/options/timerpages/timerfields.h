#pragma once

#include "clock/core/options/timerpages/timerpage.h"
#include "clock/core/timers/recordlayout.h"
#include "clock/core/timers/timerrecords.h"

#include <QString>
#include <QStringView>

#include <type_traits>

namespace hv {

// The values of a record of any of the four kinds, as its line holds them: what the cells of a
// row are made from and read back into. Each page uses the members its record has.
struct TimerFields
{
    WeekdayMask weekdays;
    QChar enabled = u'1';
    QChar messageFlag = u'0';
    int hour = 0;
    int minute = 0;
    int second = 0;
    QChar timeBase = u'0';
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int period = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int minutes = 0;
    int seconds = 0;
    QString action = QStringLiteral("00");
    int repeatCount = 1;
    QString parameter;
    QString message;
};

// Calls f with std::type_identity of the page's record type.
template <class F>
decltype(auto) withRecordType(TimerPageKind kind, F &&f)
{
    switch (kind) {
    case TimerPageKind::Standard: return f(std::type_identity<StandardRecord>());
    case TimerPageKind::Periodical: return f(std::type_identity<PeriodicalRecord>());
    case TimerPageKind::Schedule: return f(std::type_identity<ScheduleRecord>());
    case TimerPageKind::Countdown: break;
    }
    return f(std::type_identity<CountdownRecord>());
}

// Through the page's record type, its fromLine and toLine.
// Blanks in place of line breaks and other control characters: a record's parameter and message
// stay on its one line whatever is typed, pasted or dropped.
QString singleLineText(QString text);

TimerFields fieldsFromLine(TimerPageKind kind, QStringView line);
RecordLine lineFromFields(TimerPageKind kind, const TimerFields &fields);

// One cell in display form, and back. Reading a cell sets only the members its column shows; a
// number that does not read becomes unreadableField.
QString cellText(TimerColumn column, const TimerFields &fields, const LanguageTable &language);
void readCell(TimerColumn column, QStringView text, TimerFields &fields);
// The month and day cell, each right-aligned in two characters: " 2/ 9".
QString monthDayText(int month, int day);

} // namespace hv
