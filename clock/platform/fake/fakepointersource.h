#pragma once

#include "clock/platform/pointersource.h"

namespace hv {

// The pointer where the test puts it; counts how often it was asked.
class FakePointerSource final : public PointerSource
{
public:
    QPoint position() const override
    {
        ++asked;
        return at;
    }

    QPoint at{-1000, -1000};
    mutable int asked = 0;
};

} // namespace hv
