#pragma once

#include "skin/model/skinmodel.h"

#include <optional>

namespace hv {

// The picture of a built-in resource by name ("base_main", "chip_mark", ...), as RGB32;
// null when the resource is missing.
QImage builtinPicture(QStringView name);

// The skin used when no skin file is set or one cannot be read. Empty only when a built-in
// picture is missing from the program.
std::optional<SkinModel> buildDefaultSkin();

} // namespace hv
