#pragma once

// The filler has a header of its own; this one serves the includes that still name it.
#include "clock/ui/popupmenufiller.h"
