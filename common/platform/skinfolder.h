#pragma once

#include <QString>

namespace hv {

// Where the unpacker offers to put skins until the user picks another folder.
QString defaultSkinFolder();

} // namespace hv
