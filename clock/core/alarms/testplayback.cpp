/*
 * Tells from the action code and the file's suffix whether a timer's action can be tried out by
 * playing it.
 */
#include "clock/core/alarms/testplayback.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace hv {

bool isMediaTestable(const QString &parameter)
{
    static constexpr std::array<QStringView, 8> media{u".wav", u".wma", u".mid", u".mp3",
                                                      u".avi", u".wmv", u".mpg", u".mpeg"};
    // Only the part after the last dot counts, in any case: "a.b.MP3" gives ".mp3". A name without
    // a suffix gives "." and matches nothing.
    const QString suffix = u'.' + QFileInfo(parameter).suffix().toLower();
    return std::find(media.begin(), media.end(), QStringView(suffix)) != media.end();
}

bool isTestPlayable(QStringView action, const QString &parameter)
{
    return action == u"01" || action == u"02" || (action == u"04" && isMediaTestable(parameter));
}

} // namespace hv
