/*
 * Traces a record field that could not be written back to the column that shows it, and words the
 * notice that tells the user why the row was refused. A fixed table turns the field's name into a
 * column kind, and the page's own column list turns that kind into an index, so one field may
 * stand at different indexes on different pages. The caller looks up the caption and cell text
 * itself and hands them over with the refusal.
 */
#include "clock/core/language/languagemessage.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"

#include <algorithm>
#include <iterator>

namespace hv {

namespace {

struct FieldColumn
{
    QStringView field;
    TimerColumn column;
};

// The record fields of the four lists (their names in the record layout) and the columns that
// show them. The length and position fields follow from the texts.
constexpr FieldColumn fieldColumns[] = {
    {u"weekday mask", TimerColumn::Weekdays},
    {u"enabled flag", TimerColumn::Enabled},
    {u"message flag", TimerColumn::MessageFlag},
    {u"time base", TimerColumn::TimeBase},
    {u"hour", TimerColumn::Time},
    {u"minute", TimerColumn::Time},
    {u"second", TimerColumn::Time},
    {u"start hour", TimerColumn::Start},
    {u"start minute", TimerColumn::Start},
    {u"end hour", TimerColumn::End},
    {u"end minute", TimerColumn::End},
    {u"period", TimerColumn::Period},
    {u"year", TimerColumn::Year},
    {u"month", TimerColumn::MonthDay},
    {u"day", TimerColumn::MonthDay},
    {u"minutes", TimerColumn::Duration},
    {u"seconds", TimerColumn::Duration},
    {u"action code", TimerColumn::Action},
    {u"repeat count", TimerColumn::Repeat},
    {parameterTextName, TimerColumn::Parameter},
    {u"parameter length", TimerColumn::Parameter},
    {messageTextName, TimerColumn::Message},
    {u"message position", TimerColumn::Message},
    {u"message length", TimerColumn::Message},
};

constexpr int warningIcon = 1;

} // namespace

// The result is -1 both for a name the table lacks and for a kind this page does not show, so
// check it before using it as an index.
int columnShowing(TimerPageKind kind, QStringView field)
{
    // Names must match exactly: a field renamed in the record layout has to be renamed in the
    // table too, or its refusals lose their column.
    const auto found = std::find_if(std::begin(fieldColumns), std::end(fieldColumns),
                                    [field](const FieldColumn &f) { return f.field == field; });
    if (found == std::end(fieldColumns))
        return -1;
    const std::span<const TimerColumn> columns = timerPageSpec(kind).columns;
    const auto column = std::find(columns.begin(), columns.end(), found->column);
    return column == columns.end() ? -1 : int(column - columns.begin());
}

Notice refusedRowNotice(const RecordRefusal &refusal, const QString &caption, const QString &cell,
                        const LanguageTable &language)
{
    QString why;
    // There is no default: a fault added to the enum without a case here would leave the reason
    // empty in the notice.
    switch (refusal.fault) {
    case RecordRefusal::Fault::TextTooLong:
        why = language.filled(u"langOptAllTimerNotSave21",
                              {caption, QString::number(refusal.length), QString::number(refusal.limit)});
        break;
    case RecordRefusal::Fault::LineBreak:
        why = language.filled(u"langOptAllTimerNotSave22", {caption});
        break;
    case RecordRefusal::Fault::FieldUnfit:
        why = language.filled(u"langOptAllTimerNotSave23", {caption, cell});
        break;
    }
    return Notice{messageTexts(language, u"langOptAllTimerNotSave", why), warningIcon};
}

} // namespace hv
