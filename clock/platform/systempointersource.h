/*
 * Supplies the pointer position from Qt's global cursor, without caching.
 */
#pragma once

#include "clock/platform/pointersource.h"

namespace hv {

class SystemPointerSource final : public PointerSource
{
public:
    QPoint position() const override;
};

} // namespace hv
