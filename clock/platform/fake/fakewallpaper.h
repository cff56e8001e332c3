#pragma once

#include "clock/platform/wallpaper.h"

#include <QStringList>

namespace hv {

// Changes nothing: records each picture asked for, and answers with `asks`.
class FakeWallpaper final : public Wallpaper
{
public:
    bool setWallpaper(const QString &imageFile) override
    {
        pictures.append(imageFile);
        return asks;
    }

    QStringList pictures;
    bool asks = true;
};

} // namespace hv
