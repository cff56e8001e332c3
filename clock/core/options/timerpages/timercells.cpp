/*
 * Converts single table cells to display text and back, one column at a time. cellText pads
 * numbers to fixed widths and readCell picks them up again by character position, so the widths in
 * one and the offsets in the other must change together. Text columns pass through unchanged,
 * while flags, weekdays, time bases and actions are translated between codes and what the user
 * sees.
 */
#include "clock/core/options/timerpages/timerfields.h"

namespace hv {

namespace {

QString rightAligned(int value, int width)
{
    // Padding never cuts, so a value wider than its field pushes the characters after it out of
    // the positions readCell uses.
    return QString::number(value).rightJustified(width, u' ');
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString flagText(QChar flag)
{
    // Any flag other than "1" shows as "X", and flagFromText turns that into "0".
    return flag == u'1' ? QStringLiteral("O") : QStringLiteral("X");
}

QChar flagFromText(QStringView text)
{
    return text == u"O" ? u'1' : u'0';
}

QString weekdayText(const WeekdayMask &mask)
{
    // Starts with all days off, so only the codes "1" and "2" need handling: "1010000" becomes
    // "OXOXXXX".
    QString text(qsizetype(mask.days.size()), u'X');
    for (size_t i = 0; i < mask.days.size(); ++i) {
        if (mask.days[i] == u'1')
            text[qsizetype(i)] = u'O';
        else if (mask.days[i] == u'2')
            text[qsizetype(i)] = u'-';
    }
    return text;
}

// A pattern of blanks means no day was chosen; otherwise each "O" fires.
WeekdayMask weekdaysFromText(QStringView text)
{
    WeekdayMask mask;
    // Only the full seven dashes leave the mask at its default. A mixed text such as "O------"
    // goes through the loop and gives "1000000".
    if (text == u"-------")
        return mask;
    for (size_t i = 0; i < mask.days.size(); ++i)
        mask.days[i] = qsizetype(i) < text.size() && text[qsizetype(i)] == u'O' ? u'1' : u'0';
    return mask;
}

QString hourMinute(int hour, int minute)
{
    // 9 and 5 give " 9:05": the hour fills positions 0 and 1, and the minute starts at 3.
    return rightAligned(hour, 2) + u':' + twoDigits(minute);
}

// The characters at [from, from + width) as a number, blanks around it allowed.
int numberAt(QStringView text, qsizetype from, qsizetype width)
{
    bool ok = false;
    // A range past the end of the text is empty and a partial number such as "1a" is rejected;
    // both leave ok false and yield unreadableField.
    const int value = text.mid(from, width).trimmed().toInt(&ok);
    return ok ? value : unreadableField;
}

int wholeNumber(QStringView text)
{
    return numberAt(text, 0, text.size());
}

} // namespace

QString cellText(TimerColumn column, const TimerFields &fields, const LanguageTable &language)
{
    switch (column) {
    case TimerColumn::Weekdays: return weekdayText(fields.weekdays);
    case TimerColumn::Enabled: return flagText(fields.enabled);
    case TimerColumn::TimeBase: return timeBaseName(fields.timeBase, language);
    // Gives " 9:05.30", with the seconds at position 6.
    case TimerColumn::Time: return hourMinute(fields.hour, fields.minute) + u'.' + twoDigits(fields.second);
    case TimerColumn::Start: return hourMinute(fields.startHour, fields.startMinute);
    case TimerColumn::End: return hourMinute(fields.endHour, fields.endMinute);
    case TimerColumn::Period: return rightAligned(fields.period, 4);
    case TimerColumn::Year: return QString::number(fields.year);
    case TimerColumn::MonthDay: return monthDayText(fields.month, fields.day);
    case TimerColumn::Duration: return rightAligned(fields.minutes, 4) + u':' + twoDigits(fields.seconds);
    case TimerColumn::MessageFlag: return flagText(fields.messageFlag);
    case TimerColumn::Action: return actionName(fields.action, language);
    case TimerColumn::Repeat: return QString::number(fields.repeatCount);
    case TimerColumn::Parameter: return fields.parameter;
    case TimerColumn::Message: return fields.message;
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration.
    return QString();
}

QString monthDayText(int month, int day)
{
    return rightAligned(month, 2) + u'/' + rightAligned(day, 2);
}

void readCell(TimerColumn column, QStringView text, TimerFields &fields)
{
    // A new column needs a case here as well as in cellText, or edits to its cells would leave the
    // fields unchanged.
    switch (column) {
    case TimerColumn::Weekdays: fields.weekdays = weekdaysFromText(text); break;
    case TimerColumn::Enabled: fields.enabled = flagFromText(text); break;
    case TimerColumn::TimeBase: fields.timeBase = timeBaseFromName(text); break;
    case TimerColumn::Time:
        // The separators at positions 2 and 5 are skipped without being compared, so only the
        // digit positions matter.
        fields.hour = numberAt(text, 0, 2);
        fields.minute = numberAt(text, 3, 2);
        fields.second = numberAt(text, 6, 2);
        break;
    case TimerColumn::Start:
        fields.startHour = numberAt(text, 0, 2);
        fields.startMinute = numberAt(text, 3, 2);
        break;
    case TimerColumn::End:
        fields.endHour = numberAt(text, 0, 2);
        fields.endMinute = numberAt(text, 3, 2);
        break;
    case TimerColumn::Period: fields.period = numberAt(text, 0, 4); break;
    // The year is written without padding, so the whole text is read instead of a fixed range.
    case TimerColumn::Year: fields.year = wholeNumber(text); break;
    case TimerColumn::MonthDay:
        fields.month = numberAt(text, 0, 2);
        fields.day = numberAt(text, 3, 2);
        break;
    case TimerColumn::Duration:
        // "  12:05" has its minutes in positions 0 to 3 and the colon at 4, so the seconds start
        // at 5.
        fields.minutes = numberAt(text, 0, 4);
        fields.seconds = numberAt(text, 5, 2);
        break;
    case TimerColumn::MessageFlag: fields.messageFlag = flagFromText(text); break;
    case TimerColumn::Action: fields.action = actionFromName(text); break;
    case TimerColumn::Repeat: fields.repeatCount = wholeNumber(text); break;
    // The view does not own its characters, so the field takes its own copy.
    case TimerColumn::Parameter: fields.parameter = text.toString(); break;
    case TimerColumn::Message: fields.message = text.toString(); break;
    }
}

} // namespace hv
