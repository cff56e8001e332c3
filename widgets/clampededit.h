#pragma once

#include <functional>

class QLineEdit;

namespace hv {

// Keeps an edit's text a decimal number within [minimum, maximum] as it is typed: any other text
// is replaced at once by the clamped number, an empty or non-numeric one by the minimum. Starts
// the edit at the minimum. settled, when given, runs each time the text holds its final number.
void keepInRange(QLineEdit &edit, int minimum, int maximum, std::function<void()> settled = {});

} // namespace hv
