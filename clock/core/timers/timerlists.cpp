/*
 * Builds the parsed timer lists from the loaded ones and picks the line a countdown starts from.
 */
#include "clock/core/timers/timerlists.h"

namespace hv {

TimerLists::TimerLists(const RecordLists &lists)
    : m_standard(lists.standard)
    , m_periodical(lists.periodical)
    , m_schedule(lists.schedule)
    , m_countdown(lists.countdown)
{
}

QString TimerLists::firstCountdownRecord() const
{
    // The first line is returned even when its record is not enabled.
    return m_countdown.lines().isEmpty() ? builtInCountdownRecord.toString() : m_countdown.lines().first();
}

} // namespace hv
