#pragma once

#include "skin/render/framecomposer.h"

#include <QImage>
#include <QRect>

namespace hv {

// The smallest rectangle holding every pixel in which two frames differ: empty when they are the
// same, the whole of `now` when their sizes or layouts differ. Only that much goes to the screen.
QRect changedRect(const QImage &now, const QImage &shown);

// The same for two composed frames, looking only at the cells whose blits differ when both hold
// the same background: an idle clock compares a colon, not its whole face.
QRect changedRect(const Frame &now, const Frame &shown);

} // namespace hv
