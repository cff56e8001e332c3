#pragma once

#include "common/linefile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace hv {

struct ClockReading;

inline constexpr QStringView snoozeFileName = u"s010Snooze.dat";

// One alarm put off by the message window's Snooze: the queue entry comes back at `due`.
struct Snooze
{
    QDateTime due; // the clock's own reading, as a plain date and time
    QString entry;

    bool operator==(const Snooze &) const = default;
};

// The reading as a plain date and time (no zone: the clock's wall time, time difference
// included), so snoozes are due by the time the timers fire by.
QDateTime readingDateTime(const ClockReading &reading);

// A line of the snooze file: "yyyyMMddhhmmss ENTRY". An entry never holds a line break.
QString snoozeLine(const Snooze &snooze);
// Nothing for a line that is not one: a bad time, or an entry that is not a queue entry as the
// engine writes it.
std::optional<Snooze> parseSnoozeLine(QStringView line);

// The pending snoozes of a data folder, kept in its snooze file so they survive a restart.
// Every change is written at once; the file is rewritten only when its lines changed.
class SnoozeList
{
public:
    explicit SnoozeList(const QString &dataDir);

    // Reads the file at start. A snooze whose time passed while the clock was not running stays
    // (to fire at once) when it is less than `snoozeMinutes` late, else it is dropped; damaged
    // and dropped lines are told on standard error.
    void load(const QDateTime &now, int snoozeMinutes);

    void add(const QString &entry, const QDateTime &due);
    // The entries due at `now`, in the order they were snoozed; they leave the list.
    QStringList takeDue(const QDateTime &now);
    void cancelAll();

    bool pending() const { return !m_snoozes.empty(); }
    const std::vector<Snooze> &snoozes() const { return m_snoozes; }
    const QString &path() const { return m_file.path(); }

private:
    void store();

    KeptLineFile m_file;
    std::vector<Snooze> m_snoozes;
};

} // namespace hv
