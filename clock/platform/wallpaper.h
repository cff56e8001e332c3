#pragma once

#include <QString>

namespace hv {

// The desktop's background picture.
class Wallpaper
{
public:
    virtual ~Wallpaper() = default;
    // Asks the desktop to show the picture and keep it. True when some desktop was asked; its
    // answer is not awaited, and a desktop that cannot do it says so itself, if at all.
    virtual bool setWallpaper(const QString &imageFile) = 0;
};

} // namespace hv
