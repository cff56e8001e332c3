/*
 * Translates between a record's line and the flat TimerFields that the cells work on. Reading
 * parses the line as the page's record type and copies the members out; writing copies them into a
 * new record and lets it produce the line or a refusal.
 */
#include "clock/core/options/timerpages/timerfields.h"

namespace hv {

namespace {

// Copies the members the two types share by name, so that one function serves every record
// kind in both directions.
template <class From, class To>
void copySharedMembers(const From &from, To &to)
{
    // TimerFields has all the members tested here, so the record type decides which branches are
    // compiled. Members it lacks keep the default of the TimerFields being filled.
    if constexpr (requires { to.weekdays = from.weekdays; })
        to.weekdays = from.weekdays;
    if constexpr (requires { to.enabled = from.enabled; })
        to.enabled = from.enabled;
    // Copied without a test, like the action, parameter and message below, so each record type
    // must have these four.
    to.messageFlag = from.messageFlag;
    // One member stands for its group: a type with an hour must also have a minute and a second,
    // or this does not compile.
    if constexpr (requires { to.hour = from.hour; }) {
        to.hour = from.hour;
        to.minute = from.minute;
        to.second = from.second;
    }
    if constexpr (requires { to.timeBase = from.timeBase; })
        to.timeBase = from.timeBase;
    if constexpr (requires { to.period = from.period; }) {
        to.startHour = from.startHour;
        to.startMinute = from.startMinute;
        to.endHour = from.endHour;
        to.endMinute = from.endMinute;
        to.period = from.period;
    }
    if constexpr (requires { to.year = from.year; }) {
        to.year = from.year;
        to.month = from.month;
        to.day = from.day;
    }
    if constexpr (requires { to.minutes = from.minutes; }) {
        to.minutes = from.minutes;
        to.seconds = from.seconds;
    }
    to.action = from.action;
    if constexpr (requires { to.repeatCount = from.repeatCount; })
        to.repeatCount = from.repeatCount;
    to.parameter = from.parameter;
    to.message = from.message;
}

} // namespace

QString singleLineText(QString text)
{
    for (QChar &c : text) {
        // Line feeds, carriage returns and tabs are control characters, but the two Unicode
        // separators have categories of their own and need naming. Replacement is one for one, so
        // the length stays the same.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

TimerFields fieldsFromLine(TimerPageKind kind, QStringView line)
{
    // The lambda is compiled for each record type and must return the same type every time,
    // because withRecordType has a single return type.
    return withRecordType(kind, [line](auto type) {
        using Record = typename decltype(type)::type;
        TimerFields fields;
        copySharedMembers(Record::fromLine(line), fields);
        return fields;
    });
}

RecordLine lineFromFields(TimerPageKind kind, const TimerFields &fields)
{
    return withRecordType(kind, [&fields](auto type) {
        using Record = typename decltype(type)::type;
        Record record;
        copySharedMembers(fields, record);
        return record.toLine();
    });
}

} // namespace hv
