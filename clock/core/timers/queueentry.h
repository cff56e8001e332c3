#pragma once

#include "clock/core/timers/recordlayout.h"

#include <QString>
#include <QStringView>

namespace hv {

struct StandardRecord;
struct PeriodicalRecord;
struct ScheduleRecord;
struct CountdownRecord;

// One pending alarm: a 36-character header without separators, then the parameter text and the
// message text of the record that fired.
struct QueueEntry
{
    QString listTag = QStringLiteral("tr"); // "tr" standard, "tp" periodical, "ts" schedule, "tc" countdown
    int line = 0;                           // zero-based line of the record in its list
    QChar messageFlag = u'0';
    QString action = QStringLiteral("00");
    QChar timeBase = u'0';                  // of a standard record; '0' for the other lists
    // standard: hhmmss and "00000000"; schedule: yyyyMMddhhmmss; periodical: fourteen '0';
    // countdown: its minutes (4 digits), seconds and "00000000"
    QString stamp = QStringLiteral("00000000000000");
    QString parameter;
    QString message;

    static QueueEntry fromString(QStringView entry);
    // Never refused: texts longer than a four-digit length or position can locate are cut (only
    // a hand-edited record can carry them).
    QString toString() const;
    bool operator==(const QueueEntry &) const = default;

    static QueueEntry of(const StandardRecord &record, int line);
    static QueueEntry of(const PeriodicalRecord &record, int line);
    static QueueEntry of(const ScheduleRecord &record, int line);
    // The countdown's expiry never queues; a snoozed one comes back as this entry.
    static QueueEntry of(const CountdownRecord &record);
};

} // namespace hv
