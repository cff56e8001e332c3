#pragma once

#include <QImage>
#include <QRect>

namespace hv {

// Copies source rectangle src of picture to dst at `at`, clipped to both images; both RGB32.
// Plain row copies: far cheaper than a QPainter for the many small copies of every frame.
void blitOpaque(QImage &dst, QPoint at, const QImage &picture, QRect src);

// As blitOpaque, but pixels of the key colour are left out (alpha ignored).
void blitKeyed(QImage &dst, QPoint at, const QImage &picture, QRect src, QRgb key);

// The transparent colour of a cell: its bottom-left pixel, black when that lies outside the picture.
QRgb cellKeyColour(const QImage &picture, QRect cell);
// The same for a cell given by the column and row of that pixel, which may lie anywhere.
QRgb cellKeyColour(const QImage &picture, qint64 left, qint64 bottom);

// A copy for QPainter (premultiplied ARGB) whose pixels of the key colour are transparent and
// every other pixel opaque, whatever alpha the picture had; null for a null picture.
QImage keyColourTransparent(const QImage &picture, QRgb key);

} // namespace hv
