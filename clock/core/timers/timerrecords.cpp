/*
 * Reads and writes the timer records' lines from one field table per record type. A table gives
 * each field's name, width and target in line order, and a record's fromLine and toLine pass the
 * same table to the recordlayout templates, so both directions share one layout. The helpers
 * before the tables turn text into a mask, number or code and mark what is missing or unreadable
 * instead of failing.
 */
#include "clock/core/timers/timerrecords.h"

#include <algorithm>

namespace hv {

using recordlayout::TextField;

WeekdayMask WeekdayMask::fromText(QStringView text)
{
    WeekdayMask mask;
    // Filled by position: a three-character text sets days 0 to 2 and the rest become
    // missingCharacter; characters past the last day are ignored.
    for (size_t i = 0; i < mask.days.size(); ++i)
        mask.days[i] = qsizetype(i) < text.size() ? text[qsizetype(i)] : recordlayout::missingCharacter;
    return mask;
}

namespace recordlayout {

int readNumber(QStringView text, int width)
{
    // A field cut short must not pass for a smaller number: "12" at width 4 is unreadable, not 12.
    if (text.size() != width)
        return unreadableField;
    int value = 0;
    for (const QChar c : text) {
        // Signs, spaces and non-ASCII digits fail here too, so one bad character makes the whole
        // field unreadable.
        if (c < u'0' || c > u'9')
            return unreadableField;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString codeText(QStringView text, int width)
{
    QString code = text.toString();
    // Only short text is padded: "7" at width 2 gains one missingCharacter, while longer text is
    // not cut.
    if (code.size() < width)
        code += QString(width - code.size(), missingCharacter);
    return code;
}

// A record takes exactly one line of its list file, so a text holding either character would split
// it in two.
bool holdsLineBreak(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

} // namespace recordlayout

namespace {

// The row order and widths in the tables below are the file format: moving a row or changing a
// width makes saved lines read differently. With a separator after each field, the standard
// record's fixed part is 31 + 11 = 42 characters.
template <class R>
using Field = recordlayout::Field<R>;

// clang-format off
constexpr Field<StandardRecord> standardFields[] = {
    {u"weekday mask", 7, &StandardRecord::weekdays},
    {u"message flag", 1, &StandardRecord::messageFlag},
    {u"hour", 2, &StandardRecord::hour},
    {u"minute", 2, &StandardRecord::minute},
    {u"second", 2, &StandardRecord::second},
    {u"time base", 1, &StandardRecord::timeBase},
    {u"action code", 2, &StandardRecord::action},
    {u"repeat count", 2, &StandardRecord::repeatCount},
    {u"parameter length", 4, TextField::ParameterLength},
    {u"message position", 4, TextField::MessagePosition},
    {u"message length", 4, TextField::MessageLength},
};

constexpr Field<PeriodicalRecord> periodicalFields[] = {
    {u"weekday mask", 7, &PeriodicalRecord::weekdays},
    {u"message flag", 1, &PeriodicalRecord::messageFlag},
    {u"start hour", 2, &PeriodicalRecord::startHour},
    {u"start minute", 2, &PeriodicalRecord::startMinute},
    {u"end hour", 2, &PeriodicalRecord::endHour},
    {u"end minute", 2, &PeriodicalRecord::endMinute},
    {u"period", 4, &PeriodicalRecord::period},
    {u"action code", 2, &PeriodicalRecord::action},
    {u"repeat count", 2, &PeriodicalRecord::repeatCount},
    {u"parameter length", 4, TextField::ParameterLength},
    {u"message position", 4, TextField::MessagePosition},
    {u"message length", 4, TextField::MessageLength},
};

constexpr Field<ScheduleRecord> scheduleFields[] = {
    {u"enabled flag", 1, &ScheduleRecord::enabled},
    {u"message flag", 1, &ScheduleRecord::messageFlag},
    {u"year", 4, &ScheduleRecord::year},
    {u"month", 2, &ScheduleRecord::month},
    {u"day", 2, &ScheduleRecord::day},
    {u"hour", 2, &ScheduleRecord::hour},
    {u"minute", 2, &ScheduleRecord::minute},
    {u"second", 2, &ScheduleRecord::second},
    {u"action code", 2, &ScheduleRecord::action},
    {u"repeat count", 2, &ScheduleRecord::repeatCount},
    {u"parameter length", 4, TextField::ParameterLength},
    {u"message position", 4, TextField::MessagePosition},
    {u"message length", 4, TextField::MessageLength},
};

// Unlike the other tables, this one has no repeat count. Its fixed part is 22 + 8 = 30 characters,
// which is where the four '*' of builtInCountdownRecord begin.
constexpr Field<CountdownRecord> countdownFields[] = {
    {u"enabled flag", 1, &CountdownRecord::enabled},
    {u"message flag", 1, &CountdownRecord::messageFlag},
    {u"minutes", 4, &CountdownRecord::minutes},
    {u"seconds", 2, &CountdownRecord::seconds},
    {u"action code", 2, &CountdownRecord::action},
    {u"parameter length", 4, TextField::ParameterLength},
    {u"message position", 4, TextField::MessagePosition},
    {u"message length", 4, TextField::MessageLength},
};
// clang-format on

} // namespace

StandardRecord StandardRecord::fromLine(QStringView line)
{
    return recordlayout::parse<StandardRecord>(line, standardFields, true);
}

RecordLine StandardRecord::toLine() const
{
    return recordlayout::format<StandardRecord>(*this, standardFields, true);
}

PeriodicalRecord PeriodicalRecord::fromLine(QStringView line)
{
    return recordlayout::parse<PeriodicalRecord>(line, periodicalFields, true);
}

RecordLine PeriodicalRecord::toLine() const
{
    return recordlayout::format<PeriodicalRecord>(*this, periodicalFields, true);
}

ScheduleRecord ScheduleRecord::fromLine(QStringView line)
{
    return recordlayout::parse<ScheduleRecord>(line, scheduleFields, true);
}

RecordLine ScheduleRecord::toLine() const
{
    return recordlayout::format<ScheduleRecord>(*this, scheduleFields, true);
}

CountdownRecord CountdownRecord::fromLine(QStringView line)
{
    return recordlayout::parse<CountdownRecord>(line, countdownFields, true);
}

RecordLine CountdownRecord::toLine() const
{
    return recordlayout::format<CountdownRecord>(*this, countdownFields, true);
}

int CountdownRecord::durationSeconds() const
{
    // Each part is limited on its own, so 2 minutes with unreadable seconds still gives 120.
    // Seconds above 59 are accepted: 1 minute 90 seconds gives 150.
    return std::max(minutes, 0) * 60 + std::max(seconds, 0);
}

} // namespace hv
