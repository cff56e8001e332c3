/*
 * Formats run times and a shifted time of day as text, with the unit names taken from the language
 * table. Both run-time lines share one formatter and differ only in their language keys. The
 * difference preview has two separate steps: differenceTime moves the time and differenceLine
 * writes it out.
 */
#include "clock/core/options/optionslines.h"

#include "clock/core/face/clockreading.h"
#include "clock/core/face/clocktick.h"
#include "clock/core/language/languagetable.h"

namespace hv {

namespace {

// Pads to at least two digits and never cuts: 5 gives "05" and 123 stays "123".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString runLine(const LanguageTable &language, const ElapsedTime &time, LanguageKey title, LanguageKey hour,
                LanguageKey minute, LanguageKey second)
{
    // Hours are written unpadded and with no day unit, so 50 hours read as 50; only minutes and
    // seconds keep a fixed width.
    return language.text(title) + u' ' + QString::number(time.hours) + language.text(hour) + u' '
        + twoDigits(time.minutes) + language.text(minute) + u' ' + twoDigits(time.seconds) + language.text(second);
}

} // namespace

QString clockRunTimeLine(const LanguageTable &language, const ElapsedTime &runTime)
{
    return runLine(language, runTime, u"langOptStartingHvTitle", u"langOptStartingHvHour", u"langOptStartingHvMinute",
                   u"langOptStartingHvSecond");
}

QString systemUpTimeLine(const LanguageTable &language, const ElapsedTime &uptime)
{
    return runLine(language, uptime, u"langOptStartingWinTitle", u"langOptStartingWinHour",
                   u"langOptStartingWinMinute", u"langOptStartingWinSecond");
}

QTime differenceTime(QTime now, int hours, int minutes, int seconds)
{
    // The carry and wrap happen in shiftTime; its three parts must form a valid time of day, or
    // the QTime built from them is invalid.
    const ShiftedTime t = shiftTime(now.hour(), now.minute(), now.second(), {hours, minutes, seconds});
    return QTime(t.hour, t.minute, t.second);
}

QString differenceLine(const LanguageTable &language, const QString &title, QTime time)
{
    return title + QStringLiteral("  ") + QString::number(time.hour()) + language.text(u"langOptDifferenceHour")
        + u' ' + twoDigits(time.minute()) + language.text(u"langOptDifferenceMinute") + u' '
        + twoDigits(time.second()) + language.text(u"langOptDifferenceSecond");
}

} // namespace hv
