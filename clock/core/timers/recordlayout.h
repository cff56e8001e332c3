#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>
#include <variant>

namespace hv {

// A numeric field whose characters are not all digits, or that the line ends before, reads as
// this. No clock, date or run-time value is negative, so such a field never matches.
inline constexpr int unreadableField = -1;

// The weekday characters of a standard or periodical record, Sunday first: '1' fires on that
// day, '0' does not, '2' no day was chosen.
struct WeekdayMask
{
    std::array<QChar, 7> days{u'2', u'2', u'2', u'2', u'2', u'2', u'2'};

    // weekday: 1 = Sunday .. 7 = Saturday.
    bool firesOn(int weekday) const { return weekday >= 1 && weekday <= 7 && days[size_t(weekday - 1)] == u'1'; }
    static WeekdayMask fromText(QStringView text);
    QString text() const { return QString(days.data(), qsizetype(days.size())); }
    bool operator==(const WeekdayMask &) const = default;
};

// Why a record could not be written: a text that would need a fifth digit in a length or
// position field, a line break in a text, or a value that does not fit its field. The reader
// puts it into words (the options dialog: in the user's language).
struct RecordRefusal
{
    enum class Fault { TextTooLong, LineBreak, FieldUnfit };

    Fault fault = Fault::FieldUnfit;
    // The field's name in the record layout ("hour", "repeat count"); "parameter" or "message"
    // for the texts.
    QStringView field;
    QString value;  // FieldUnfit: the value as it would be written
    int length = 0; // TextTooLong: the text's characters
    int limit = 0;  // TextTooLong: the most the text may have; FieldUnfit: the field's width

    bool operator==(const RecordRefusal &) const = default;
};

inline constexpr QStringView parameterTextName = u"parameter";
inline constexpr QStringView messageTextName = u"message";

// A record's line, or why it cannot be written.
using RecordLine = std::variant<QString, RecordRefusal>;

namespace recordlayout {

// The three length fields that locate the free texts after the fixed part.
enum class TextField { ParameterLength, MessagePosition, MessageLength };

// One fixed-width field and where its value lives in the record type R. Numbers are zero-padded
// decimals; characters and codes are taken as they stand.
template <class R>
struct Field
{
    QStringView name;
    int width;
    std::variant<int R::*, QChar R::*, QString R::*, WeekdayMask R::*, TextField> member;
};

// Lengths and positions have four digits.
inline constexpr int largestFieldNumber = 9999;

// Characters of a code field that the line ends before read as '*': a code no record is written
// with, so a flag so cut is not set, a weekday does not fire and an action does nothing.
inline constexpr QChar missingCharacter = u'*';

int readNumber(QStringView text, int width);
QString codeText(QStringView text, int width);
bool holdsLineBreak(QStringView text);

template <class R>
int fixedLength(std::span<const Field<R>> fields, bool separated)
{
    int length = 0;
    for (const Field<R> &field : fields)
        length += field.width + (separated ? 1 : 0);
    return length;
}

// Reads every field by its position, without checking the separators. The parameter text starts
// right after the fixed part; the message text at its stored position. A length or position
// that does not parse gives an empty text, and a text running past the end of the line is cut
// there.
template <class R>
R parse(QStringView line, std::span<const Field<R>> fields, bool separated)
{
    R record;
    qsizetype at = 0;
    int parameterLength = unreadableField;
    int messagePosition = unreadableField;
    int messageLength = unreadableField;
    for (const Field<R> &field : fields) {
        const QStringView text = line.mid(at, field.width);
        at += field.width + (separated ? 1 : 0);
        if (const auto number = std::get_if<int R::*>(&field.member)) {
            record.**number = readNumber(text, field.width);
        } else if (const auto character = std::get_if<QChar R::*>(&field.member)) {
            record.**character = text.isEmpty() ? missingCharacter : text.front();
        } else if (const auto code = std::get_if<QString R::*>(&field.member)) {
            record.**code = codeText(text, field.width);
        } else if (const auto mask = std::get_if<WeekdayMask R::*>(&field.member)) {
            record.**mask = WeekdayMask::fromText(text);
        } else {
            const int value = readNumber(text, field.width);
            switch (std::get<TextField>(field.member)) {
            case TextField::ParameterLength: parameterLength = value; break;
            case TextField::MessagePosition: messagePosition = value; break;
            case TextField::MessageLength: messageLength = value; break;
            }
        }
    }
    record.parameter = parameterLength >= 0 ? line.mid(at, parameterLength).toString() : QString();
    record.message = messagePosition >= 1 && messageLength >= 0
        ? line.mid(messagePosition - 1, messageLength).toString()
        : QString();
    return record;
}

// Writes the fields in order and the texts after them, or refuses what would not read back the
// same.
template <class R>
RecordLine format(const R &record, std::span<const Field<R>> fields, bool separated)
{
    using Fault = RecordRefusal::Fault;
    const int fixed = fixedLength(fields, separated);
    const int parameterLimit = largestFieldNumber - fixed - 1;
    if (record.parameter.size() > parameterLimit)
        return RecordRefusal{Fault::TextTooLong, parameterTextName, {}, int(record.parameter.size()), parameterLimit};
    if (record.message.size() > largestFieldNumber)
        return RecordRefusal{Fault::TextTooLong, messageTextName, {}, int(record.message.size()), largestFieldNumber};
    if (holdsLineBreak(record.parameter))
        return RecordRefusal{Fault::LineBreak, parameterTextName, {}, 0, 0};
    if (holdsLineBreak(record.message))
        return RecordRefusal{Fault::LineBreak, messageTextName, {}, 0, 0};

    QString line;
    line.reserve(fixed + record.parameter.size() + record.message.size());
    for (const Field<R> &field : fields) {
        QString text;
        int number = 0;
        const bool numeric =
            std::holds_alternative<int R::*>(field.member) || std::holds_alternative<TextField>(field.member);
        if (const auto value = std::get_if<int R::*>(&field.member)) {
            number = record.**value;
        } else if (const auto character = std::get_if<QChar R::*>(&field.member)) {
            text = QString(record.**character);
        } else if (const auto code = std::get_if<QString R::*>(&field.member)) {
            text = record.**code;
        } else if (const auto mask = std::get_if<WeekdayMask R::*>(&field.member)) {
            text = (record.**mask).text();
        } else {
            switch (std::get<TextField>(field.member)) {
            case TextField::ParameterLength: number = int(record.parameter.size()); break;
            case TextField::MessagePosition: number = fixed + 1 + int(record.parameter.size()); break;
            case TextField::MessageLength: number = int(record.message.size()); break;
            }
        }
        if (numeric) {
            text = QString::number(number);
            if (number < 0 || text.size() > field.width)
                return RecordRefusal{Fault::FieldUnfit, field.name, text, 0, field.width};
            text = text.rightJustified(field.width, u'0');
        } else if (text.size() != field.width || holdsLineBreak(text)) {
            return RecordRefusal{Fault::FieldUnfit, field.name, text, 0, field.width};
        }
        line += text;
        if (separated)
            line += u'_';
    }
    line += record.parameter;
    line += record.message;
    return line;
}

} // namespace recordlayout

} // namespace hv
