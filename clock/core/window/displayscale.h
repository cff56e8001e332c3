#pragma once

namespace hv {

// A length or font height at the display scale (logical dots per inch / 96), cut toward zero:
// -11 at 1.5 gives -16. Values beyond the range of int stop at its ends.
int scaledByDisplay(int value, double displayScale);

} // namespace hv
