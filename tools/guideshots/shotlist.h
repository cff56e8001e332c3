#pragma once

#include "tools/guideshots/shotsetup.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace hv::guide {

// One screenshot of the guide: its name (the file is <name>.png) and how it is taken. A shot
// with a reason to skip cannot be taken from what the build made (a demo skin it lacks).
struct Shot
{
    QString name;
    std::function<QImage()> take;
    QString skipReason;
};

// The demo skins the guide shows the clock with: the three it names, then any other the build
// made (skins/*.hm1 beside the clock), by name.
QStringList guideSkins(const QString &clockDir);

// Every shot of the guide, in the order the guide's pages show them.
std::vector<Shot> guideShots(const ShotSetup &setup);

} // namespace hv::guide
