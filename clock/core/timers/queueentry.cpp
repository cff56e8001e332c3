/*
 * Turns a fired record into one flat line of text for the alarm queue, and such a line back into
 * fields. The of overloads map the record types to common header fields, and toString and
 * fromString both walk the same field table, so writing and reading agree on the layout. Before
 * writing, toString makes the values fit, because the shared formatter refuses a record with one
 * bad field instead of repairing it.
 */
#include "clock/core/timers/queueentry.h"

#include "clock/core/timers/timerrecords.h"

#include <algorithm>

namespace hv {

namespace {

using recordlayout::TextField;

// clang-format off
constexpr recordlayout::Field<QueueEntry> entryFields[] = {
    {u"list tag", 2, &QueueEntry::listTag},
    {u"line", 4, &QueueEntry::line},
    {u"message flag", 1, &QueueEntry::messageFlag},
    {u"action code", 2, &QueueEntry::action},
    {u"time base", 1, &QueueEntry::timeBase},
    {u"parameter length", 4, TextField::ParameterLength},
    {u"message position", 4, TextField::MessagePosition},
    {u"message length", 4, TextField::MessageLength},
    {u"time stamp", 14, &QueueEntry::stamp},
};
// clang-format on

QString digits(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0', true);
}

// Only matching records fire, so their time fields are in range; the clamp keeps a header
// its width whatever comes.
QString twoDigits(int value)
{
    return digits(std::clamp(value, 0, 99), 2);
}

// A code of exactly its width with no line break, whatever the record held.
QString fittedCode(const QString &code, int width)
{
    QString fitted = recordlayout::codeText(QStringView(code).left(width), width);
    // The formatter refuses a code that holds a line break, so each one becomes '*' and the width
    // stays the same.
    for (QChar &c : fitted) {
        if (c == u'\r' || c == u'\n')
            c = recordlayout::missingCharacter;
    }
    return fitted;
}

QChar fittedCharacter(QChar c)
{
    return fittedCode(QString(c), 1).front();
}

} // namespace

// Damaged text is not reported: a line field that is not all digits reads as -1, which toString
// writes as 0000, so a caller that needs to know compares the rewritten entry with the input.
QueueEntry QueueEntry::fromString(QStringView entry)
{
    return recordlayout::parse<QueueEntry>(entry, entryFields, false);
}

QString QueueEntry::toString() const
{
    QueueEntry fitted = *this;
    const int fixed = recordlayout::fixedLength<QueueEntry>(entryFields, false);
    // With the 36-character header the parameter keeps at most 9999 - 36 - 1 = 9962 characters,
    // which puts the message at position 9999, the last that four digits can hold.
    fitted.parameter.truncate(recordlayout::largestFieldNumber - fixed - 1);
    fitted.message.truncate(recordlayout::largestFieldNumber);
    fitted.line = std::clamp(line, 0, recordlayout::largestFieldNumber);
    fitted.listTag = fittedCode(listTag, 2);
    fitted.action = fittedCode(action, 2);
    fitted.stamp = fittedCode(stamp, 14);
    fitted.messageFlag = fittedCharacter(messageFlag);
    fitted.timeBase = fittedCharacter(timeBase);
    fitted.parameter.replace(u'\r', u' ').replace(u'\n', u' ');
    fitted.message.replace(u'\r', u' ').replace(u'\n', u' ');
    const RecordLine written = recordlayout::format<QueueEntry>(fitted, entryFields, false);
    // std::get would throw on a refusal; the cuts, clamps and replacements above rule out each
    // reason the formatter has for one.
    return std::get<QString>(written);
}

QueueEntry QueueEntry::of(const StandardRecord &record, int line)
{
    return {QStringLiteral("tr"),
            line,
            record.messageFlag,
            record.action,
            record.timeBase,
            twoDigits(record.hour) + twoDigits(record.minute) + twoDigits(record.second) + QStringLiteral("00000000"),
            record.parameter,
            record.message};
}

QueueEntry QueueEntry::of(const PeriodicalRecord &record, int line)
{
    return {QStringLiteral("tp"), line,           record.messageFlag, record.action, u'0', QStringLiteral("00000000000000"),
            record.parameter,     record.message};
}

QueueEntry QueueEntry::of(const ScheduleRecord &record, int line)
{
    return {QStringLiteral("ts"),
            line,
            record.messageFlag,
            record.action,
            u'0',
            digits(std::clamp(record.year, 0, 9999), 4) + twoDigits(record.month) + twoDigits(record.day)
                + twoDigits(record.hour) + twoDigits(record.minute) + twoDigits(record.second),
            record.parameter,
            record.message};
}

QueueEntry QueueEntry::of(const CountdownRecord &record)
{
    // Five minutes thirty seconds gives 0005, 30 and eight zeros, fourteen characters; an
    // unreadable -1 in either field becomes zeros.
    return {QStringLiteral("tc"),
            0,
            record.messageFlag,
            record.action,
            u'0',
            digits(std::clamp(record.minutes, 0, 9999), 4) + twoDigits(std::max(record.seconds, 0))
                + QStringLiteral("00000000"),
            record.parameter,
            record.message};
}

} // namespace hv
