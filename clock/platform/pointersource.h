#pragma once

#include <QPoint>

namespace hv {

// Where the pointer is on the desktop. Asking may cost a round trip to the window system, so
// the clock asks only while it needs to know between pointer events.
class PointerSource
{
public:
    virtual ~PointerSource() = default;
    virtual QPoint position() const = 0;
};

} // namespace hv
