#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

namespace hv {

// The most pixels a whole skin may carry, all its pictures together. Ten 1920 x 1080 backgrounds
// are 20.7 M pixels; the glyph and button pictures of real skins add well under 1 M. As RGB32
// this is 100 MB, which the tinted copies may double: still a modest clock.
inline constexpr qint64 skinMaxTotalPixels = qint64(24) << 20;
// One picture can never be larger than the whole skin.
inline constexpr qint64 skinBitmapMaxPixels = skinMaxTotalPixels;
// A run of a run-length picture takes two bytes and covers at most 255 pixels; a picture that
// claims more pixels than its runs could cover is a decompression bomb, not a skin.
inline constexpr qint64 skinBitmapMaxPixelsPerRunByte = 128;

// The size of the picture the bytes claim to hold, read from the headers alone; nothing when the
// headers are not those of a picture the decoder may build from these bytes (too large, rows
// missing, a run-length picture claiming more than its runs can cover).
std::optional<QSize> skinBitmapSize(QByteArrayView bytes);

// The picture held by the bytes of a Windows bitmap file, as RGB32; null when the bytes do not
// hold one. The header's dimensions are checked against the bytes present before anything is
// allocated, so a few bytes claiming a huge picture cost nothing.
QImage decodeSkinBitmap(QByteArrayView bytes);

// The bytes of a 24-bit Windows bitmap file holding the picture; empty for a null picture.
QByteArray encodeSkinBitmap(const QImage &image);

} // namespace hv
