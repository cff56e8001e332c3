/*
 * Holds the rows of one timer page as cell texts and carries out the edits made to them. Stored
 * lines become rows on load, panel values become rows through add and drop, and lines() turns the
 * rows back into stored text, setting aside those that are refused. Cells follow the order of the
 * page's columns, so code that needs a certain cell first looks up its column kind in the page's
 * spec. Refusals and warnings go back to the caller as notices. The current row is a plain index,
 * which may stand one past the end after a removal.
 */
#include "clock/core/language/languagemessage.h"
#include "clock/core/options/timerpages/timerfields.h"
#include "clock/core/options/timerpages/timerpage.h"

#include <algorithm>

namespace hv {

namespace {

constexpr int warningIcon = 1;
constexpr int questionIcon = 3;

// Neither a message nor an action: the timer would do nothing to be seen.
Notice nothingToShowNotice(const LanguageTable &language)
{
    return Notice{messageTexts(language, {u"langOptAllTimerNotView", u"21"}), warningIcon};
}

Notice noWeekdayNotice(const LanguageTable &language)
{
    return Notice{messageTexts(language, u"langOptAllTimerNotWeek"), questionIcon};
}

bool showsNothing(const TimerPanel &panel)
{
    return !panel.message && panel.action == u"00";
}

// Gives -1 when the page has no such column. Callers use that both to skip a cell and to learn
// what kind of page they are on.
qsizetype columnOf(const TimerPageSpec &spec, TimerColumn column)
{
    const auto found = std::find(spec.columns.begin(), spec.columns.end(), column);
    return found == spec.columns.end() ? -1 : qsizetype(found - spec.columns.begin());
}

// A new year or month may lack the row's day (29 February 2001 would never fire): the day comes
// back to the month's last. Cells that do not read stay as they are.
void keepDayInMonth(const TimerPageSpec &spec, TimerRow &cells)
{
    const qsizetype year = columnOf(spec, TimerColumn::Year);
    const qsizetype monthDay = columnOf(spec, TimerColumn::MonthDay);
    if (year < 0 || monthDay < 0 || year >= cells.size() || monthDay >= cells.size())
        return;
    TimerFields date;
    readCell(TimerColumn::Year, cells[year], date);
    readCell(TimerColumn::MonthDay, cells[monthDay], date);
    if (date.year == unreadableField || date.month == unreadableField || date.day == unreadableField)
        return;
    // For 31 April the last day is 30, so the cell is rewritten with day 30; a day that fits
    // leaves the cell's text untouched.
    const int last = daysInMonth(date.year, date.month);
    if (date.day > last)
        cells[monthDay] = monthDayText(date.month, last);
}

// Ordinal order of the UTF-16 code units, whatever QString's own comparison does with surrogates.
bool codeUnitsBefore(const QString &a, const QString &b)
{
    // Cells are compared as text, so numbers sort by value only when padded alike: " 9" comes
    // before "10", while "9" would come after it.
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

} // namespace

Notice fullListNotice(TimerPageKind kind, const LanguageTable &language)
{
    return Notice{messageTexts(language, timerPageSpec(kind).fullNotice), warningIcon};
}

Notice textCutNotice(int kept, const LanguageTable &language)
{
    Notice notice{messageTexts(language, u"langOptAllTimerTextCut"), warningIcon};
    // The number is joined to the second line after the texts are made: with kept = 100 that line
    // ends in " 100".
    notice.texts.line2 += u' ' + QString::number(kept);
    return notice;
}

// One path is taken as the parameter. Several cannot share one field and give the countdown page's
// full-list notice, and an empty drop gives neither a path nor a notice.
ParameterDrop dropOnParameter(const QStringList &paths, const LanguageTable &language)
{
    if (paths.size() == 1)
        return {paths.front(), std::nullopt};
    if (paths.size() > 1)
        return {std::nullopt, fullListNotice(TimerPageKind::Countdown, language)};
    return {};
}

TimerRows::TimerRows(TimerPageKind kind)
    : m_kind(kind)
{
}

void TimerRows::load(const QStringList &lines, const LanguageTable &language)
{
    m_rows.clear();
    m_rows.reserve(size_t(lines.size()));
    for (const QString &line : lines)
        m_rows.push_back(rowFromLine(m_kind, line, language));
    m_current = 0;
}

TimerRows::Lines TimerRows::lines() const
{
    Lines result;
    result.lines.reserve(qsizetype(m_rows.size()));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        RecordLine line = lineFromRow(m_kind, m_rows[i]);
        if (QString *written = std::get_if<QString>(&line)) {
            result.lines.append(std::move(*written));
        } else {
            const RecordRefusal &refusal = std::get<RecordRefusal>(line);
            result.refused.push_back({int(i), columnShowing(m_kind, refusal.field), refusal});
        }
    }
    return result;
}

// On a page without a weekday column the enabled flag takes the place of the weekdays; elsewhere
// one ticked day is enough.
bool TimerRows::firesOnSomeDay(const TimerPanel &panel) const
{
    if (columnOf(spec(), TimerColumn::Weekdays) < 0)
        return panel.enabled;
    return std::find(panel.weekdays.begin(), panel.weekdays.end(), true) != panel.weekdays.end();
}

void TimerRows::append(TimerRow row)
{
    m_rows.push_back(std::move(row));
    // The new row goes to the end, but the current row returns to the first.
    m_current = 0;
}

// The second member of the outcome tells whether a row was added. A full list or a panel with
// nothing to show stops the row, while a missing weekday only warns: the row is added and the
// notice comes with it.
TimerRows::Outcome TimerRows::add(const TimerPanel &panel, const LanguageTable &language)
{
    // The test is >= because load takes as many lines as it is given, and a list already over the
    // limit must refuse as well.
    if (qsizetype(m_rows.size()) >= spec().limit)
        return {fullListNotice(m_kind, language), false};
    if (showsNothing(panel))
        return {nothingToShowNotice(language), false};
    TimerRow row = rowFromPanel(m_kind, panel, language);
    std::optional<Notice> notice;
    if (!firesOnSomeDay(panel)) {
        notice = noWeekdayNotice(language);
        // Pages without this column reach this point when the panel is not enabled; they get the
        // notice but have no cell to overwrite.
        if (const qsizetype weekdays = columnOf(spec(), TimerColumn::Weekdays); weekdays >= 0)
            row[weekdays] = QStringLiteral("-------");
    }
    append(std::move(row));
    return {notice, true};
}

void TimerRows::removeCurrent()
{
    if (m_rows.empty())
        return;
    const int last = int(m_rows.size()) - 1;
    // Erasing the last row leaves the index one past the end. With three rows and row 2 current,
    // the first call erases row 2 and keeps the index at 2; the next finds last = 1, removes row 1
    // and sets the index to 1. Repeated calls thus go on removing from the end.
    if (m_current > last) {
        m_rows.pop_back();
        m_current = last;
    } else {
        m_rows.erase(m_rows.begin() + std::max(m_current, 0));
    }
}

void TimerRows::removeAll()
{
    m_rows.clear();
    m_current = 0;
}

void TimerRows::click(int row)
{
    if (row >= 0 && size_t(row) < m_rows.size())
        m_current = row;
}

void TimerRows::sort(int column)
{
    if (column < 0 || size_t(column) >= spec().columns.size())
        return;
    // Stable, so rows with equal cells keep their order and sorting by one column and then another
    // combines the two. The current index is not moved along: afterwards it may name a different
    // row.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const TimerRow &a, const TimerRow &b) {
        return codeUnitsBefore(a.value(column), b.value(column));
    });
}

void TimerRows::setCell(int row, int column, const QString &text)
{
    // The column is checked against the row's own length, and the follow-up below checks again,
    // since the other cell may lie beyond a shorter row.
    if (row < 0 || size_t(row) >= m_rows.size() || column < 0 || column >= m_rows[size_t(row)].size())
        return;
    // A reference into m_rows, valid here because nothing below adds or removes rows.
    TimerRow &cells = m_rows[size_t(row)];
    cells[column] = text;
    const TimerColumn kind = spec().columns[size_t(column)];
    const auto follow = [&](TimerColumn other, const QString &value) {
        if (const qsizetype at = columnOf(spec(), other); at >= 0 && at < cells.size())
            cells[at] = value;
    };
    // The old time may pass the new base's hour bound; the old parameter belonged to the old action.
    if (kind == TimerColumn::TimeBase)
        follow(TimerColumn::Time, QStringLiteral(" 0:00.00"));
    else if (kind == TimerColumn::Action)
        follow(TimerColumn::Parameter, QString());
    else if (kind == TimerColumn::Year || kind == TimerColumn::MonthDay)
        keepDayInMonth(spec(), cells);
}

std::vector<Notice> TimerRows::drop(const QStringList &paths, const TimerPanel &panel, const LanguageTable &language)
{
    // All or nothing: with two places free, three paths add no row and give a single notice.
    if (qsizetype(m_rows.size()) + paths.size() > spec().limit)
        return {fullListNotice(m_kind, language)};
    std::vector<Notice> notices;
    for (const QString &path : paths) {
        // Unlike add, a panel that fires on no day adds no row here. The panel is the same for
        // each path, so each path gives the same notice.
        if (!firesOnSomeDay(panel)) {
            notices.push_back(noWeekdayNotice(language));
        } else if (showsNothing(panel)) {
            notices.push_back(nothingToShowNotice(language));
        } else {
            // Each file gets its own copy of the panel, so the action and path set here do not
            // reach the caller's panel or the next file.
            TimerPanel file = panel;
            file.action = QStringLiteral("04");
            file.parameter = path;
            append(rowFromPanel(m_kind, file, language));
        }
    }
    return notices;
}

} // namespace hv
