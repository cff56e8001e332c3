#pragma once

#include "clock/core/language/languagemessage.h"
#include "clock/core/timers/timerrecords.h"

#include <QStringView>

#include <cstddef>
#include <iterator>
#include <span>

namespace hv {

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
    MessageKeys fullNotice;          // the notice that the page holds as many rows as it can
};

namespace timerpagetable {

using enum TimerColumn;

// Column widths before the display scale: wide enough for the widest value of each column and
// the English caption at a 12-pixel sans-serif font, for a language file that names none.
inline constexpr TimerColumn standardColumns[] = {Weekdays, TimeBase, Time,      MessageFlag,
                                                  Action,   Repeat,   Parameter, Message};
inline constexpr int standardWidths[] = {78, 130, 64, 62, 138, 52, 88, 90};

inline constexpr TimerColumn periodicalColumns[] = {Weekdays,    Start,  End,    Period,    MessageFlag,
                                                    Action, Repeat, Parameter, Message};
inline constexpr int periodicalWidths[] = {78, 46, 46, 44, 62, 138, 52, 88, 90};

inline constexpr TimerColumn scheduleColumns[] = {Enabled, Year,   MonthDay,  Time,   MessageFlag,
                                                  Action,  Repeat, Parameter, Message};
inline constexpr int scheduleWidths[] = {32, 42, 46, 64, 62, 138, 52, 88, 90};

inline constexpr TimerColumn countdownColumns[] = {Enabled, Duration, MessageFlag, Action, Parameter, Message};
inline constexpr int countdownWidths[] = {32, 62, 62, 138, 88, 90};

static_assert(std::size(standardColumns) == std::size(standardWidths));
static_assert(std::size(periodicalColumns) == std::size(periodicalWidths));
static_assert(std::size(scheduleColumns) == std::size(scheduleWidths));
static_assert(std::size(countdownColumns) == std::size(countdownWidths));

// In TimerPageKind order.
inline constexpr TimerPageSpec pageSpecs[] = {
    {TimerPageKind::Standard, u"tmr", standardColumns, standardWidths, StandardRecord::maximumRecords,
     u"langOptStandardNotAdd"},
    {TimerPageKind::Periodical, u"tmp", periodicalColumns, periodicalWidths, PeriodicalRecord::maximumRecords,
     u"langOptPeriodicalNotAdd"},
    {TimerPageKind::Schedule, u"tms", scheduleColumns, scheduleWidths, ScheduleRecord::maximumRecords,
     u"langOptScheduleNotAdd"},
    {TimerPageKind::Countdown, u"tmc", countdownColumns, countdownWidths, CountdownRecord::maximumRecords,
     u"langOptCountdownNotAdd"},
};

} // namespace timerpagetable

// The one table of the four pages; constant, so the column counts can size arrays.
constexpr const TimerPageSpec &timerPageSpec(TimerPageKind kind)
{
    return timerpagetable::pageSpecs[std::size_t(kind)];
}

constexpr std::size_t timerColumnCount(TimerPageKind kind)
{
    return timerPageSpec(kind).columns.size();
}

inline constexpr TimerPageKind timerPageKinds[] = {TimerPageKind::Standard, TimerPageKind::Periodical,
                                                   TimerPageKind::Schedule, TimerPageKind::Countdown};

} // namespace hv
