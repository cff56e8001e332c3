#pragma once

#include <QImage>
#include <QRegion>

#include <optional>

namespace hv {

// The window region of a background: every pixel whose colour differs from the key colour
// (top-left pixel for mode 2, bottom-left for mode 3). Other modes give the whole rectangle.
QRegion windowShapeRegion(const QImage &background, int transparencyMode);
// The key colour that region leaves out; nothing for the modes without one.
std::optional<QRgb> shapeKeyColour(const QImage &background, int transparencyMode);

} // namespace hv
