#pragma once

#include "clock/core/settings/recordlists.h"
#include "clock/core/timers/timerrecords.h"

#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

namespace hv {

// A list file's lines as loaded, which are saved unchanged, and beside them its records parsed
// once. Lines past the list's maximum are kept but take no part.
template <class Record>
class ParsedList
{
public:
    ParsedList() = default;
    explicit ParsedList(QStringList lines)
        : m_lines(std::move(lines))
    {
        const qsizetype count = std::min<qsizetype>(m_lines.size(), Record::maximumRecords);
        m_records.reserve(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            m_records.push_back(Record::fromLine(m_lines.at(i)));
    }

    const QStringList &lines() const { return m_lines; }
    // Indexed by line number.
    std::span<const Record> records() const { return m_records; }

private:
    QStringList m_lines;
    std::vector<Record> m_records;
};

// The four timer lists the engine and the countdown read.
class TimerLists
{
public:
    TimerLists() = default;
    explicit TimerLists(const RecordLists &lists);

    // Each parses the new lines; the options dialog replaces a list only on OK.
    void setStandard(QStringList lines) { m_standard = ParsedList<StandardRecord>(std::move(lines)); }
    void setPeriodical(QStringList lines) { m_periodical = ParsedList<PeriodicalRecord>(std::move(lines)); }
    void setSchedule(QStringList lines) { m_schedule = ParsedList<ScheduleRecord>(std::move(lines)); }
    void setCountdown(QStringList lines) { m_countdown = ParsedList<CountdownRecord>(std::move(lines)); }

    const ParsedList<StandardRecord> &standard() const { return m_standard; }
    const ParsedList<PeriodicalRecord> &periodical() const { return m_periodical; }
    const ParsedList<ScheduleRecord> &schedule() const { return m_schedule; }
    const ParsedList<CountdownRecord> &countdown() const { return m_countdown; }

    // The preset the skin's Start button starts: the first of the list, else the built-in one.
    QString firstCountdownRecord() const;

private:
    ParsedList<StandardRecord> m_standard;
    ParsedList<PeriodicalRecord> m_periodical;
    ParsedList<ScheduleRecord> m_schedule;
    ParsedList<CountdownRecord> m_countdown;
};

} // namespace hv
