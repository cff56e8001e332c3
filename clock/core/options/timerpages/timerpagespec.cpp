/*
 * Answers what an action or a page allows: the file filter, the highest hour and the longest
 * parameter. One table decides both whether an action takes a file and which filter it gets, so
 * the two answers cannot disagree.
 */
#include "clock/core/alarms/testplayback.h"
#include "clock/core/options/timerpages/timerfields.h"
#include "clock/core/options/timerpages/timerpage.h"

#include <algorithm>

namespace hv {

namespace {

struct FileChooserFilter
{
    QStringView action;
    QStringView filter;
};

// Descriptions and patterns alternate, separated by "|". Actions are matched by equality, so the
// order of the rows does not matter.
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
    // The pointer refers to the constant table and stays valid; callers must handle null for an
    // action without a row.
    return found == std::end(fileFilters) ? nullptr : found;
}

} // namespace

int hourBound(QChar timeBase)
{
    if (timeBase == u'0')
        return 23;
    if (timeBase == u'1')
        return 11;
    // Any code other than "0" and "1" ends up here.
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
        // std::get throws unless the line holds text, so a default-constructed record must be one
        // that toLine accepts.
        return int(std::get<QString>(Record().toLine()).size());
    });
    // If the largest number were 9999 and the fixed part 40 characters, 9958 would remain, since
    // 40 + 9958 + 1 = 9999.
    return recordlayout::largestFieldNumber - fixedPart - 1;
}

} // namespace hv
