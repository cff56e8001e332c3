/*
 * Converts timer data between three forms: the stored line, the row of cell texts and the values
 * of the edit panel. Each conversion passes through TimerFields, and the page's column list
 * decides which fields are shown or read. Time bases and actions appear under names from the
 * language table, and those names are later read back into codes. The naming functions therefore
 * check that a known code survives the round trip and mend a name that would lose it.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerfields.h"

#include <algorithm>
#include <iterator>

namespace hv {

namespace {

struct CodeName
{
    QStringView code;
    LanguageKey key;
};

// Each name begins with its code: "04-Associated file".
constexpr CodeName actionNames[] = {
    {u"00", u"langOptAllTimerFormat00"}, {u"01", u"langOptAllTimerFormat01"}, {u"02", u"langOptAllTimerFormat02"},
    {u"03", u"langOptAllTimerFormat03"}, {u"04", u"langOptAllTimerFormat04"}, {u"11", u"langOptAllTimerFormat11"},
    {u"12", u"langOptAllTimerFormat12"}, {u"13", u"langOptAllTimerFormat13"}, {u"14", u"langOptAllTimerFormat14"},
    {u"21", u"langOptAllTimerFormat21"}, {u"22", u"langOptAllTimerFormat22"}, {u"31", u"langOptAllTimerFormat31"},
    {u"32", u"langOptAllTimerFormat32"}, {u"41", u"langOptAllTimerFormat41"}, {u"42", u"langOptAllTimerFormat42"},
};

// Time bases 0 to 3, and the first character each name must begin with.
constexpr LanguageKey timeBaseNames[] = {u"langOptStandardTimerSort0", u"langOptStandardTimerSort1",
                                         u"langOptStandardTimerSort2", u"langOptStandardTimerSort3"};
// The position in this string is the time base, not the character itself: '2' stands for base 0,
// '1' for base 1, 'H' for 2 and 'W' for 3. It must stay in step with timeBaseNames.
constexpr QStringView timeBaseInitials = u"21HW";

constexpr QChar unknownTimeBase = u'_';
constexpr QStringView unknownAction = u"**";

// Only '0' to '3' give an index. '4' gives 4, which is past the table, and a character below '0'
// gives a negative number; both become -1.
int timeBaseIndex(QChar timeBase)
{
    const int index = timeBase.unicode() - u'0';
    return index >= 0 && index < int(std::size(timeBaseNames)) ? index : -1;
}

// Fields whose column this page does not show keep the defaults of TimerFields.
TimerFields fieldsFromRow(TimerPageKind kind, const TimerRow &row)
{
    TimerFields fields;
    const std::span<const TimerColumn> columns = timerPageSpec(kind).columns;
    for (size_t i = 0; i < columns.size(); ++i)
        readCell(columns[i], row.value(qsizetype(i)), fields);
    return fields;
}

TimerRow rowFromFields(TimerPageKind kind, const TimerFields &fields, const LanguageTable &language)
{
    const std::span<const TimerColumn> columns = timerPageSpec(kind).columns;
    TimerRow row;
    row.reserve(qsizetype(columns.size()));
    for (const TimerColumn column : columns)
        row.append(cellText(column, fields, language));
    return row;
}

QChar flag(bool set)
{
    return set ? u'1' : u'0';
}

// Fills the fields for every kind of page; rowFromFields then shows just the columns its page has.
TimerFields fieldsFromPanel(const TimerPanel &panel)
{
    TimerFields fields;
    // The loop runs over the panel's days, so the field's day array must be at least as long.
    for (size_t i = 0; i < panel.weekdays.size(); ++i)
        fields.weekdays.days[i] = flag(panel.weekdays[i]);
    fields.enabled = flag(panel.enabled);
    fields.messageFlag = flag(panel.message);
    fields.hour = panel.hour;
    fields.minute = panel.minute;
    fields.second = panel.second;
    fields.timeBase = panel.timeBase;
    fields.startHour = panel.startHour;
    fields.startMinute = panel.startMinute;
    fields.endHour = panel.endHour;
    fields.endMinute = panel.endMinute;
    fields.period = panel.period;
    fields.year = panel.year;
    fields.month = panel.month;
    fields.day = panel.day;
    fields.minutes = panel.minutes;
    fields.seconds = panel.seconds;
    fields.action = panel.action;
    fields.repeatCount = panel.repeat;
    fields.parameter = panel.parameter;
    fields.message = panel.messageText;
    return fields;
}

// The panel's edits clamp what they are given; a number that did not read starts them at 0.
int editValue(int value)
{
    return std::max(value, 0);
}

// Fills the panel members one column shows.
void copyToPanel(TimerColumn column, const TimerFields &fields, TimerPanel &panel)
{
    switch (column) {
    case TimerColumn::Weekdays:
        // Any character but '1' leaves the day unticked, so an unreadable mark counts as off.
        for (size_t i = 0; i < panel.weekdays.size(); ++i)
            panel.weekdays[i] = fields.weekdays.days[i] == u'1';
        break;
    case TimerColumn::Enabled: panel.enabled = fields.enabled == u'1'; break;
    case TimerColumn::TimeBase:
        // The panel needs one of the four known bases, so an unknown one is shown as base 0. The
        // row itself is not changed by this.
        panel.timeBase = timeBaseIndex(fields.timeBase) < 0 ? u'0' : fields.timeBase;
        break;
    case TimerColumn::Time:
        panel.hour = editValue(fields.hour);
        panel.minute = editValue(fields.minute);
        panel.second = editValue(fields.second);
        break;
    case TimerColumn::Start:
        panel.startHour = editValue(fields.startHour);
        panel.startMinute = editValue(fields.startMinute);
        break;
    case TimerColumn::End:
        panel.endHour = editValue(fields.endHour);
        panel.endMinute = editValue(fields.endMinute);
        break;
    case TimerColumn::Period: panel.period = editValue(fields.period); break;
    case TimerColumn::Year: panel.year = editValue(fields.year); break;
    case TimerColumn::MonthDay:
        panel.month = editValue(fields.month);
        panel.day = editValue(fields.day);
        break;
    case TimerColumn::Duration:
        panel.minutes = editValue(fields.minutes);
        panel.seconds = editValue(fields.seconds);
        break;
    case TimerColumn::MessageFlag: panel.message = fields.messageFlag == u'1'; break;
    case TimerColumn::Action: panel.action = fields.action; break;
    case TimerColumn::Repeat: panel.repeat = editValue(fields.repeatCount); break;
    case TimerColumn::Parameter: panel.parameter = fields.parameter; break;
    case TimerColumn::Message: panel.messageText = fields.message; break;
    }
}

} // namespace

QString timeBaseName(QChar timeBase, const LanguageTable &language)
{
    const int index = timeBaseIndex(timeBase);
    // An unknown base shows as an empty cell, which timeBaseFromName reads as "_": it stays
    // unknown and does not turn into a valid base.
    if (index < 0)
        return QString();
    // A language file without the name, or with one that does not begin as it must, would turn
    // every record's time base into "_" at OK: the name then gets the initial that reads back.
    const QString name = language.text(timeBaseNames[index]);
    // For base '2' a name "Stunde" starts with no known initial and reads as "_", so it is shown
    // as "HStunde"; 'H' is at position 2 and reads back as '2'.
    return timeBaseFromName(name) == timeBase ? name : timeBaseInitials.at(index) + name;
}

// Only the first character counts, and upper and lower case differ: "Hour" gives '2', "hour" gives
// "_".
QChar timeBaseFromName(QStringView name)
{
    const qsizetype index = name.isEmpty() ? -1 : timeBaseInitials.indexOf(name.front());
    return index < 0 ? unknownTimeBase : QChar(char16_t(u'0' + index));
}

QString actionName(QStringView action, const LanguageTable &language)
{
    const auto found = std::find_if(std::begin(actionNames), std::end(actionNames),
                                    [action](const CodeName &name) { return name.code == action; });
    if (found == std::end(actionNames))
        return QString();
    // As for the time bases: a name that would not read back keeps the record's action.
    const QString name = language.text(found->key);
    // For code "04" a name "Associated file" has no dash in third place and would read as "**", so
    // it is shown as "04-Associated file".
    return actionFromName(name) == action ? name : action.toString() + u'-' + name;
}

// The text must have a known two-character code and then a dash. "04-File" gives "04"; "04",
// "4-File" and "99-File" all give "**".
QString actionFromName(QStringView name)
{
    const bool coded = name.size() >= 3 && name[2] == u'-';
    // first() must not be asked for more characters than the view has, hence the smaller of the
    // two lengths.
    const QStringView code = name.first(std::min<qsizetype>(name.size(), 2));
    const bool known = std::any_of(std::begin(actionNames), std::end(actionNames),
                                   [code](const CodeName &n) { return n.code == code; });
    return (coded && known ? code : unknownAction).toString();
}

TimerRow rowFromLine(TimerPageKind kind, QStringView line, const LanguageTable &language)
{
    return rowFromFields(kind, fieldsFromLine(kind, line), language);
}

// Yields either the stored line or the refusal that tells which field did not fit.
RecordLine lineFromRow(TimerPageKind kind, const TimerRow &row)
{
    TimerFields fields = fieldsFromRow(kind, row);
    // The message-only action always shows its message.
    if (fields.action == u"42")
        fields.messageFlag = u'1';
    return lineFromFields(kind, fields);
}

TimerRow rowFromPanel(TimerPageKind kind, const TimerPanel &panel, const LanguageTable &language)
{
    return rowFromFields(kind, fieldsFromPanel(panel), language);
}

// Starts from the current panel, so members that have no column on this page keep the values the
// user last saw there.
TimerPanel panelFromRow(TimerPageKind kind, const TimerRow &row, const TimerPanel &current)
{
    const TimerFields fields = fieldsFromRow(kind, row);
    TimerPanel panel = current;
    for (const TimerColumn column : timerPageSpec(kind).columns)
        copyToPanel(column, fields, panel);
    return panel;
}

TimerPanel resetPanel(TimerPageKind kind, QDate today)
{
    TimerPanel panel;
    // Only the schedule page carries a date. With an invalid date, or on another page, the panel
    // keeps its default values.
    if (kind == TimerPageKind::Schedule && today.isValid()) {
        panel.year = today.year();
        panel.month = today.month();
        panel.day = today.day();
    }
    return panel;
}

} // namespace hv
