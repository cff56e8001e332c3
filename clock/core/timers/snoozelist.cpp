/*
 * Keeps put-off alarms in memory and mirrors them to a text file, one line per snooze. load fills
 * the list at start and drops lines that are damaged or too late; add, takeDue and cancelAll
 * change it while the clock runs, and their changes end in store, which hands over the whole list.
 * Times are built as UTC from plain clock fields, so comparing them involves no daylight-saving
 * rule.
 */
#include "clock/core/timers/snoozelist.h"

#include "clock/core/settings/filefailures.h"
#include "clock/core/timers/queueentry.h"
#include "common/clockreading.h"

#include <QDebug>
#include <QDir>

#include <algorithm>

namespace hv {

namespace {

constexpr qsizetype stampLength = 14;
// Snooze files are a few lines; anything near this is not one.
constexpr qint64 snoozeFileMaxBytes = qint64(1) << 20;

bool knownListTag(QStringView tag)
{
    return tag == u"tr" || tag == u"tp" || tag == u"ts" || tag == u"tc";
}

void warn(const QString &path, const QString &text)
{
    qWarning().noquote() << QStringLiteral("Horvane: %1: %2").arg(QDir::toNativeSeparators(path), text);
}

} // namespace

QDateTime readingDateTime(const ClockReading &reading)
{
    return QDateTime(QDate(reading.clockYear, reading.clockMonth, reading.clockDay),
                     QTime(reading.clockHour, reading.clockMinute, reading.clockSecond), Qt::UTC);
}

QString snoozeLine(const Snooze &snooze)
{
    return snooze.due.toString(u"yyyyMMddHHmmss") + u' ' + snooze.entry;
}

std::optional<Snooze> parseSnoozeLine(QStringView line)
{
    if (line.size() <= stampLength + 1 || line.at(stampLength) != u' ')
        return std::nullopt;
    const QStringView stamp = line.first(stampLength);
    // toInt alone would accept a sign, such as +123 for a year, so all fourteen characters must be
    // digits.
    if (!std::all_of(stamp.begin(), stamp.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Read as plain fields: a local reading would move a time inside a daylight-saving gap.
    const auto field = [&stamp](qsizetype at, qsizetype width) { return stamp.sliced(at, width).toInt(); };
    const QDate date(field(0, 4), field(4, 2), field(6, 2));
    const QTime time(field(8, 2), field(10, 2), field(12, 2));
    const QDateTime due(date, time, Qt::UTC);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString entry = line.sliced(stampLength + 1).toString();
    // Only what the engine itself queues comes back: the entry must read back as written.
    const QueueEntry parsed = QueueEntry::fromString(entry);
    // The round trip alone would let an unknown tag such as xx through, since toString writes it
    // back unchanged, so the tag is checked separately.
    if (!knownListTag(parsed.listTag) || parsed.toString() != entry)
        return std::nullopt;
    return Snooze{due, entry};
}

SnoozeList::SnoozeList(const QString &dataDir)
    : m_file(QDir(dataDir).filePath(snoozeFileName.toString()), snoozeFileMaxBytes)
{
}

void SnoozeList::load(const QDateTime &now, int snoozeMinutes)
{
    m_snoozes.clear();
    const QStringList lines = m_file.read();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Snooze> snooze = parseSnoozeLine(lines.at(i));
        if (!snooze) {
            warn(m_file.path(), QStringLiteral("line %1 is no snooze and was skipped").arg(i + 1));
        } else if (snooze->due.secsTo(now) >= qint64(snoozeMinutes) * 60) {
            // secsTo is positive for a past time: with five minutes allowed, 300 seconds late is
            // dropped here and 299 stays, as does a snooze still to come, whose result is
            // negative.
            warn(m_file.path(), QStringLiteral("the snooze due at %1 was missed while the clock was not running")
                                    .arg(snooze->due.toString(u"yyyy-MM-dd HH:mm:ss")));
        } else {
            m_snoozes.push_back(*snooze);
        }
    }
    // Skipped and missed lines leave the file.
    store();
}

// The entry must be as QueueEntry::toString writes it; anything else would come back in this
// session but be skipped by the next load.
void SnoozeList::add(const QString &entry, const QDateTime &due)
{
    m_snoozes.push_back({due, entry});
    store();
}

QStringList SnoozeList::takeDue(const QDateTime &now)
{
    QStringList due;
    const auto isDue = [&now](const Snooze &snooze) { return snooze.due <= now; };
    for (const Snooze &snooze : m_snoozes) {
        if (isDue(snooze))
            due.append(snooze.entry);
    }
    if (due.isEmpty())
        return due;
    // The entries were copied out first; the same test with the same now then removes exactly
    // those. They are gone from the list before the caller receives them.
    std::erase_if(m_snoozes, isDue);
    store();
    return due;
}

void SnoozeList::cancelAll()
{
    m_snoozes.clear();
    store();
}

void SnoozeList::store()
{
    QStringList lines;
    lines.reserve(qsizetype(m_snoozes.size()));
    for (const Snooze &snooze : m_snoozes)
        lines.append(snoozeLine(snooze));
    QString error;
    // A file that cannot be written keeps its old lines; the snoozes still run in this session.
    if (!m_file.write(lines, &error))
        warnOnStandardError({{m_file.path(), error}});
}

} // namespace hv
