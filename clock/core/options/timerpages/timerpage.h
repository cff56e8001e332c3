#pragma once

#include "clock/core/timers/alarmstate.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace hv {

class LanguageTable;

// The four timer pages of the options dialog, in page order.
enum class TimerPageKind { Standard, Periodical, Schedule, Countdown };

// What a cell holds and how it is edited.
enum class TimerColumn {
    Weekdays,     // seven "O"/"X" (or "-------"); edited by seven check boxes
    Enabled,      // "O"/"X"; one check box
    TimeBase,     // the time base's name; edited through the time base menu
    Time,         // " h:mm.ss", hour right-aligned in two characters
    Start,        // " h:mm"
    End,          // " h:mm"
    Period,       // minutes, right-aligned in four characters
    Year,         // the year
    MonthDay,     // " m/ d", each right-aligned in two characters
    Duration,     // minutes right-aligned in four characters, ":", seconds in two digits
    MessageFlag,  // "O"/"X"; one check box
    Action,       // the action's name; edited through the action menu
    Repeat,       // the repeat count, no leading zeros
    Parameter,    // free text
    Message,      // free text
};

// One page: its columns in display order, and what it refuses.
struct TimerPageSpec
{
    TimerPageKind kind;
    QStringView prefix;              // "tmr", "tmp", "tms", "tmc": objectNames start with it
    std::span<const TimerColumn> columns;
    std::span<const int> baseWidths; // column widths before the display scale
    int limit;                       // most rows the page holds
    // The full-list notice: the stem of its four language keys ("langOptStandardNotAdd").
    QStringView fullNoticeStem;
};

const TimerPageSpec &timerPageSpec(TimerPageKind kind);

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
    QString parameter;
    QString messageText;

    bool operator==(const TimerPanel &) const = default;
};

// The panel after its Reset button: the schedule page starts at `today`.
TimerPanel resetPanel(TimerPageKind kind, QDate today);

// Rows from the list file's lines and back (OK rebuilds the list in display order). Names of
// time bases and actions come from the language; a name that does not start as the language
// file must have it start gives "_" or "**".
TimerRow rowFromLine(TimerPageKind kind, QStringView line, const LanguageTable &language);
QString lineFromRow(TimerPageKind kind, const TimerRow &row);

// The row Add appends, and the panel a clicked row fills.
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
// Days in a month of the Gregorian calendar.
int daysInMonth(int year, int month);
// Actions whose parameter is a file chosen in the file chooser, and the chooser's filter.
bool isFileAction(QStringView action);
QString fileFilter(QStringView action);
// Whether the test button can play the action: 01 and 02, and 04 with a media file.
bool isTestable(QStringView action, const QString &parameter);
// The longest parameter and message texts a record of the page can hold.
int parameterLimit(TimerPageKind kind);
inline constexpr int messageLimit = 9999;

// The page's rows while the dialog is open, and what its buttons do to them. Operations that
// refuse say which notice to show.
class TimerRows
{
public:
    explicit TimerRows(TimerPageKind kind);

    TimerPageKind kind() const { return m_kind; }
    const std::vector<TimerRow> &rows() const { return m_rows; }
    int current() const { return m_current; }

    void load(const QStringList &lines, const LanguageTable &language);
    QStringList lines() const;

    // Add: the notice, if any, and whether the row was added (a row without weekdays is added
    // with "-------" and a notice).
    struct Outcome
    {
        std::optional<Notice> notice;
        bool added = false;
    };
    Outcome add(const TimerPanel &panel, const LanguageTable &language);
    void removeCurrent();
    void removeAll();
    void click(int row);
    // Ascending by the column's text, UTF-16 code units, stable.
    void sort(int column);
    // An in-place edit: the cell takes the text; a new time base resets the time, and a new
    // action empties the parameter.
    void setCell(int row, int column, const QString &text);
    // Files dropped on the list: each a row with action 04 and the file as parameter.
    std::vector<Notice> drop(const QStringList &paths, const TimerPanel &panel, const LanguageTable &language);

private:
    TimerPageKind m_kind;
    std::vector<TimerRow> m_rows;
    int m_current = 0;
};

} // namespace hv
