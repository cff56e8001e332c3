#pragma once

#include "clock/core/settings/settings.h"

namespace hv {

// The clock window's opacity, 0..1. The count is clamped to its key's range: a value edited into
// the file below it would leave the window all but invisible.
double mainWindowOpacity(const Settings &settings);

// The message window's opacity, 0..1, by transMsgCheck and transMsgCount.
double messageWindowOpacity(const Settings &settings);

// The options dialog's opacity, by transOptCheck and transOptCount.
double optionsWindowOpacity(const Settings &settings);

// The file chooser's opacity, 0..1, by transOpenCheck and transOpenCount.
double fileChooserOpacity(const Settings &settings);

} // namespace hv
