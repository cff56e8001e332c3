#pragma once

#include <QStringView>

namespace hv {

// The rule of every numeric edit field: the text read as a decimal integer, a non-number
// counting as the minimum, limited to [minimum, maximum].
int clampEditValue(QStringView text, int minimum, int maximum);

// Where the range allows negatives, an entry that more digits can still bring into it (a lone
// minus sign, or a minus sign and digits above the maximum) waits for them instead of being
// clamped at once: "-5" can then be typed key by key.
bool editAwaitsDigits(QStringView text, int minimum, int maximum);

// One step of an up-down control: past either end of the range it wraps to the other end.
int wrappedStep(int value, int step, int minimum, int maximum);

} // namespace hv
