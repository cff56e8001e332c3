/*
 * Supplies wall-clock time and uptime, read afresh on each call.
 */
#pragma once

#include "clock/platform/timesource.h"

namespace hv {

class SystemTimeSource final : public TimeSource
{
public:
    QDateTime now() const override;
    qint64 uptimeMs() const override;
};

} // namespace hv
