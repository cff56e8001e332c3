#pragma once

#include "clock/core/options/formtable.h"

namespace hv {

// The custom page: every setting that has no page of its own.
const FormTable &customPageTable();
// The skin page's two colour groups.
const FormTable &skinColourTable();

// The custom page's values into the settings, with the window-move rule: allowing the window to
// be moved by its body turns a movable window (1) into one moved by its body (2) and back; a
// locked window (0) stays locked. Bottom ticked turns Top off: the two never hold 1 together.
void takeOverCustomPage(const FormValues &values, Settings &settings);

} // namespace hv
