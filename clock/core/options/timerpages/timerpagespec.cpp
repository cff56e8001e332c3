#include "clock/core/alarms/testplayback.h"
#include "clock/core/options/timerpages/timerfields.h"
#include "clock/core/options/timerpages/timerpage.h"

#include <algorithm>

namespace hv {

namespace {

using enum TimerColumn;

// Column widths before the display scale: wide enough for the widest value of each column and
// the English caption at a 12-pixel sans-serif font, for a language file that names none.
constexpr TimerColumn standardColumns[] = {Weekdays, TimeBase, Time, MessageFlag, Action, Repeat, Parameter, Message};
constexpr int standardWidths[] = {78, 130, 64, 62, 138, 52, 88, 90};

constexpr TimerColumn periodicalColumns[] = {Weekdays,    Start,  End,    Period,    MessageFlag,
                                             Action, Repeat, Parameter, Message};
constexpr int periodicalWidths[] = {78, 46, 46, 44, 62, 138, 52, 88, 90};

constexpr TimerColumn scheduleColumns[] = {Enabled, Year,   MonthDay,  Time,   MessageFlag,
                                           Action,  Repeat, Parameter, Message};
constexpr int scheduleWidths[] = {32, 42, 46, 64, 62, 138, 52, 88, 90};

constexpr TimerColumn countdownColumns[] = {Enabled, Duration, MessageFlag, Action, Parameter, Message};
constexpr int countdownWidths[] = {32, 62, 62, 138, 88, 90};

static_assert(std::size(standardColumns) == std::size(standardWidths));
static_assert(std::size(periodicalColumns) == std::size(periodicalWidths));
static_assert(std::size(scheduleColumns) == std::size(scheduleWidths));
static_assert(std::size(countdownColumns) == std::size(countdownWidths));

// In TimerPageKind order.
constexpr TimerPageSpec pageSpecs[] = {
    {TimerPageKind::Standard, u"tmr", standardColumns, standardWidths, StandardRecord::maximumRecords,
     u"langOptStandardNotAdd"},
    {TimerPageKind::Periodical, u"tmp", periodicalColumns, periodicalWidths, PeriodicalRecord::maximumRecords,
     u"langOptPeriodicalNotAdd"},
    {TimerPageKind::Schedule, u"tms", scheduleColumns, scheduleWidths, ScheduleRecord::maximumRecords,
     u"langOptScheduleNotAdd"},
    {TimerPageKind::Countdown, u"tmc", countdownColumns, countdownWidths, CountdownRecord::maximumRecords,
     u"langOptCountdownNotAdd"},
};

struct FileChooserFilter
{
    QStringView action;
    QStringView filter;
};

constexpr FileChooserFilter fileFilters[] = {
    {u"01", u"Audio file (*.wav;*.wma;*.mid;*.mp3)|*.wav;*.wma;*.mid;*.mp3|Other file (*.*)|*.*"},
    {u"02", u"Video file (*.avi;*.wmv;*.mpg;*.mpeg)|*.avi;*.wmv;*.mpg;*.mpeg|Other file (*.*)|*.*"},
    {u"03", u"Execution file (*.exe)|*.exe"},
    {u"04", u"All file (*.*)|*.*"},
    {u"11", u"Windows Bitmap (*.bmp)|*.bmp|JPEG file (*.jpg)|*.jpg"},
    {u"22", u"Horvane skin file (*.hm1)|*.hm1"},
};

const FileChooserFilter *filterOf(QStringView action)
{
    const auto found = std::find_if(std::begin(fileFilters), std::end(fileFilters),
                                    [action](const FileChooserFilter &f) { return f.action == action; });
    return found == std::end(fileFilters) ? nullptr : found;
}

} // namespace

const TimerPageSpec &timerPageSpec(TimerPageKind kind)
{
    return pageSpecs[size_t(kind)];
}

int hourBound(QChar timeBase)
{
    if (timeBase == u'0')
        return 23;
    if (timeBase == u'1')
        return 11;
    return 99;
}

bool isFileAction(QStringView action)
{
    return filterOf(action) != nullptr;
}

QString fileFilter(QStringView action)
{
    const FileChooserFilter *found = filterOf(action);
    return found ? found->filter.toString() : QString();
}

bool isTestable(QStringView action, const QString &parameter)
{
    return isTestPlayable(action, parameter);
}

int parameterLimit(TimerPageKind kind)
{
    // A record without texts writes just the fixed part; the message position after the
    // parameter must still fit its field.
    const int fixedPart = withRecordType(kind, [](auto type) {
        using Record = typename decltype(type)::type;
        return int(std::get<QString>(Record().toLine()).size());
    });
    return recordlayout::largestFieldNumber - fixedPart - 1;
}

} // namespace hv
