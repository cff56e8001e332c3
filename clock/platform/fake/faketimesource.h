/*
 * Holds a wall time and an uptime that change only when a test says so. advance() moves both by
 * the same amount, while set() can move them apart, as a change of the system clock would.
 */
#pragma once

#include "clock/platform/timesource.h"

namespace hv {

// A clock that stands still until told to move.
class FakeTimeSource final : public TimeSource
{
public:
    FakeTimeSource() = default;
    FakeTimeSource(const QDateTime &now, qint64 uptimeMs) : m_now(now), m_uptimeMs(uptimeMs) {}

    QDateTime now() const override { return m_now; }
    qint64 uptimeMs() const override { return m_uptimeMs; }

    void set(const QDateTime &now, qint64 uptimeMs)
    {
        m_now = now;
        m_uptimeMs = uptimeMs;
    }
    void advance(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_uptimeMs += ms;
    }

private:
    QDateTime m_now{QDate(2000, 1, 1), QTime(0, 0)};
    qint64 m_uptimeMs = 0;
};

} // namespace hv
