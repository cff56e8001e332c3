#pragma once

#include "pictures.h"

#include <vector>

namespace hv::skingen {

// The pictures of one demo skin; its work file names them as "<name>.bmp" beside it.
struct DemoSkin
{
    QString name; // the skin's folder and work file name
    std::vector<Picture> pictures;
};

// Every demo skin, by name.
std::vector<DemoSkin> demoSkins();

// The round clock: a dial cut out by the chip key, with the skin buttons on its ring.
std::vector<Picture> analogDemoPictures();
// The wide amber clock: segment digits on smoked glass, a row of nine keys below.
std::vector<Picture> digitalDemoPictures();

// The small landscape clock whose scene follows the time of day.
std::vector<Picture> daynightDemoPictures();

} // namespace hv::skingen
