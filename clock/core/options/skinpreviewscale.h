#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>

#include <optional>

namespace hv {

// How the file chooser fits a skin's background into its preview panel.

// The size the picture is drawn at, its aspect kept by integer arithmetic: with
// w = width × panel height / height and h = height × panel width / width, a panel narrower than w
// gives (panel width, h); otherwise (w, panel height), unless h fits the panel too, which gives
// the whole panel. An empty size either side gives an empty size.
QSize skinPreviewTargetSize(QSize source, QSize panel);

// The colour the skin's window leaves out, by its transparency mode: none for 1 (and any mode
// but 2 and 3), the top-left pixel for 2, the bottom-left pixel for 3.
std::optional<QRgb> skinTransparentColour(const QImage &picture, int transparencyMode);

// Bilinear resampling: target pixel (x, y) reads the source at x × width / target width and
// y × height / target height. Of the four neighbours, one beyond the right or bottom edge is the
// pixel (x0, y0) itself, and one of the transparent colour is the background colour. Each channel
// is rounded to the nearest integer, halves upward. The result is opaque RGB32.
QImage sampleSkinPreview(const QImage &source, QSize target, std::optional<QRgb> transparent, QRgb background);

// Where a picture of the target size sits centred in the panel.
QPoint skinPreviewOffset(QSize target, QSize panel);

// The panel's picture: the background colour with the scaled skin centred on it.
QImage skinPreviewImage(const QImage &source, int transparencyMode, QSize panel, QRgb background);

} // namespace hv
