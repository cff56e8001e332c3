#pragma once

#include <QImage>
#include <QRect>

namespace hv {

// The smallest rectangle holding every pixel in which two frames differ: empty when they are the
// same, the whole of `now` when their sizes or layouts differ. Only that much goes to the screen.
QRect changedRect(const QImage &now, const QImage &shown);

} // namespace hv
