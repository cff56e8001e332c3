#pragma once

#include "clock/core/language/languagetable.h"

#include <QFont>

namespace hv {

// A dialog's font from a language font: its face (the base's when empty) and its height at the
// display scale, cut toward zero. Like the platform's convention, a negative height is the
// character height in pixels; a positive one is taken as pixels too, and 0 keeps the base's size.
QFont dialogFont(const LanguageFont &font, double displayScale, QFont base);

// How wide a window must be for its frame to show `caption` whole: the caption in the title
// bar's font, taken bold as window managers draw titles, beside the frame's icon and buttons.
// The window manager's own font is out of reach, so this errs on the wide side.
int captionWidthInFrame(const QString &caption);

// The platform's title bar font, bold: what stands in for the window manager's.
QFont titleBarFont();

} // namespace hv
