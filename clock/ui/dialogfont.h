#pragma once

#include "clock/core/languagetable.h"

#include <QFont>

namespace hv {

// A dialog's font from a language font: its face (the base's when empty) and its height at the
// display scale, cut toward zero. Like the platform's convention, a negative height is the
// character height in pixels; a positive one is taken as pixels too, and 0 keeps the base's size.
QFont dialogFont(const LanguageFont &font, double displayScale, QFont base);

} // namespace hv
