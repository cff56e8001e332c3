#pragma once

#include <QDateTime>

namespace hv {

// The one door to the clocks of the system.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds since the system started, suspend included; 64 bits, never wraps.
    virtual qint64 uptimeMs() const = 0;
};

} // namespace hv
