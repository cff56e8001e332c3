#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace hv {

// The largest picture a skin may carry, in pixels (a quarter of a 16384 x 16384 square).
inline constexpr qint64 skinBitmapMaxPixels = qint64(1) << 26;

// The picture held by the bytes of a Windows bitmap file, as RGB32; null when the bytes do not
// hold one. The header's dimensions are checked against the bytes present before anything is
// allocated, so a few bytes claiming a huge picture cost nothing.
QImage decodeSkinBitmap(QByteArrayView bytes);

// The bytes of a 24-bit Windows bitmap file holding the picture; empty for a null picture.
QByteArray encodeSkinBitmap(const QImage &image);

} // namespace hv
