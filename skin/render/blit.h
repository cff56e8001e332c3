#pragma once

#include <QImage>
#include <QRect>

namespace hv {

// Copies source rectangle src of picture to dst at `at`, clipped to both images; both RGB32.
// Plain row copies: far cheaper than a QPainter for the many small copies of every frame.
void blitOpaque(QImage &dst, QPoint at, const QImage &picture, QRect src);

} // namespace hv
