#pragma once

#include <QString>
#include <QTime>

namespace hv {

class LanguageTable;
struct ElapsedTime;

// The options dialog's two run-time lines: how long the clock and the system have been running.
QString clockRunTimeLine(const LanguageTable &language, const ElapsedTime &runTime);
QString systemUpTimeLine(const LanguageTable &language, const ElapsedTime &uptime);

// The time of day moved by a difference of hours, minutes and seconds (each within a day's
// unit), carried from seconds to minutes to hours and wrapped within the day.
QTime differenceTime(QTime now, int hours, int minutes, int seconds);

// The time-difference preview: the title, then the time in the language's units.
QString differenceLine(const LanguageTable &language, const QString &title, QTime time);

} // namespace hv
