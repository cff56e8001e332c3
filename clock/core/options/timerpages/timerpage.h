#pragma once

#include "clock/core/face/calendar.h"
#include "clock/core/options/timerpages/timerpagetable.h"
#include "clock/core/timers/alarmstate.h"
#include "clock/core/timers/recordlayout.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace hv {

class LanguageTable;

// A row of display texts, one per column.
using TimerRow = QStringList;

// The input panel's values; each page uses the fields its columns name.
struct TimerPanel
{
    std::array<bool, 7> weekdays{true, true, true, true, true, true, true}; // Sunday first
    bool enabled = true;
    QChar timeBase = u'0';
    int hour = 0;
    int minute = 0;
    int second = 0;
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int period = 10;
    int year = 2000;
    int month = 1;
    int day = 1;
    int minutes = 0; // countdown
    int seconds = 10;
    bool message = true;
    QString action = QStringLiteral("00");
    int repeat = 1;
    QString parameter{};
    QString messageText{};

    bool operator==(const TimerPanel &) const = default;
};

// The panel after its Reset button: the schedule page starts at `today`.
TimerPanel resetPanel(TimerPageKind kind, QDate today);

// Rows from the list file's lines and back (OK rebuilds the list in display order). Names of
// time bases and actions come from the language; a name that does not start as the language
// file must have it start gives "_" or "**", and a code with no name shows an empty name. A
// field a damaged line leaves unreadable shows as -1, and a cell whose number does not read
// (edited out of its form) is unreadable too: the record's line then refuses it, with the reason.
TimerRow rowFromLine(TimerPageKind kind, QStringView line, const LanguageTable &language);
RecordLine lineFromRow(TimerPageKind kind, const TimerRow &row);

// The panel's values in display form: the row Add appends (Add shows "-------" instead when no
// weekday is ticked), and the form an in-place editor writes into its cell. A clicked row fills
// the fields of `current` that the page's columns name; a time base that fits none counts as 0.
TimerRow rowFromPanel(TimerPageKind kind, const TimerPanel &panel, const LanguageTable &language);
TimerPanel panelFromRow(TimerPageKind kind, const TimerRow &row, const TimerPanel &current);

// Names shown in the time base and action columns.
QString timeBaseName(QChar timeBase, const LanguageTable &language);
QString actionName(QStringView action, const LanguageTable &language);
// The codes back from names, by their first characters: "_" and "**" for names that fit none.
QChar timeBaseFromName(QStringView name);
QString actionFromName(QStringView name);

// The hour's upper bound for a time base: 23, 11, or 99 for the elapsed times.
int hourBound(QChar timeBase);
// Actions whose parameter is a file chosen in the file chooser, and the chooser's filter (empty
// for the other actions).
bool isFileAction(QStringView action);
QString fileFilter(QStringView action);
// Whether the test button can play the action: 01 and 02, and 04 with a media file.
bool isTestable(QStringView action, const QString &parameter);
// The longest parameter and message texts a record of the page can hold: the parameter's limit
// is what the length and position fields leave after the fixed part of the line.
int parameterLimit(TimerPageKind kind);
inline constexpr int messageLimit = 9999;

// The notice of a full list, with the page's keys.
Notice fullListNotice(TimerPageKind kind, const LanguageTable &language);
// The notice of a pasted or dropped text cut at its edit's limit: the second line ends in the
// number of characters kept.
Notice textCutNotice(int kept, const LanguageTable &language);

// The page's column that shows a field of its record (by the field's name in the record
// layout), or -1.
int columnShowing(TimerPageKind kind, QStringView field);
// What OK tells the user about a row it cannot save: the column by its caption, and the cell's
// text when its value does not fit.
Notice refusedRowNotice(const RecordRefusal &refusal, const QString &caption, const QString &cell,
                        const LanguageTable &language);

// Files dropped on the countdown page's parameter edit: exactly one becomes the parameter (and
// the page's action 04); several give the countdown's full-list notice; none does nothing.
struct ParameterDrop
{
    std::optional<QString> parameter;
    std::optional<Notice> notice;
};
ParameterDrop dropOnParameter(const QStringList &paths, const LanguageTable &language);

// The page's rows while the dialog is open, and what its buttons do to them. Operations that
// refuse say which notice to show.
class TimerRows
{
public:
    explicit TimerRows(TimerPageKind kind);

    TimerPageKind kind() const { return m_kind; }
    const std::vector<TimerRow> &rows() const { return m_rows; }
    int current() const { return m_current; }

    // Every line becomes a row, also past the limit (Add then refuses); the index becomes 0.
    void load(const QStringList &lines, const LanguageTable &language);

    // The list's lines in display order. A row whose record refuses to be written (a field a
    // damaged line left unreadable, or a cell edited out of its form) is left out and reported
    // with its index, the column at fault and why, so that OK can tell the user instead of
    // losing it unseen.
    struct RefusedRow
    {
        int row = 0;
        int column = -1; // the column that shows the field at fault
        RecordRefusal refusal;
        bool operator==(const RefusedRow &) const = default;
    };
    struct Lines
    {
        QStringList lines;
        std::vector<RefusedRow> refused;
    };
    Lines lines() const;

    // Add: the notice, if any, and whether the row was added (a row without weekdays is added
    // with "-------" and a notice).
    struct Outcome
    {
        std::optional<Notice> notice;
        bool added = false;
    };
    Outcome add(const TimerPanel &panel, const LanguageTable &language);
    // The current row, or the last one (and the index moves back by one) when the index lies
    // past it.
    void removeCurrent();
    void removeAll();
    // A click on a row makes it current; a click outside the rows changes nothing.
    void click(int row);
    // Ascending by the column's text, UTF-16 code units, stable; every call sorts ascending.
    void sort(int column);
    // An in-place edit: the cell takes the text; a new time base resets the time, a new action
    // empties the parameter, and a new year or month brings the day back into the month. A cell
    // outside the rows changes nothing.
    void setCell(int row, int column, const QString &text);
    // Files dropped on the list: none when they would pass the limit (the full-list notice);
    // otherwise each a row with action 04 and the file as parameter, as by Add, except that a
    // file is refused with the notice Add gives without weekdays (not enabled, on the pages
    // without weekdays) or with nothing to show.
    std::vector<Notice> drop(const QStringList &paths, const TimerPanel &panel, const LanguageTable &language);

private:
    const TimerPageSpec &spec() const { return timerPageSpec(m_kind); }
    bool firesOnSomeDay(const TimerPanel &panel) const;
    void append(TimerRow row);

    TimerPageKind m_kind;
    std::vector<TimerRow> m_rows;
    int m_current = 0;
};

} // namespace hv
