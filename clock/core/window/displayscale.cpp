#include "clock/core/window/displayscale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hv {

int scaledByDisplay(int value, double displayScale)
{
    const double scaled = std::trunc(double(value) * displayScale);
    if (std::isnan(scaled))
        return value;
    // A hostile height must not overflow the conversion back to int.
    return int(std::clamp(scaled, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace hv
