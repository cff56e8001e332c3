#pragma once

#include "clock/platform/wallpaper.h"

namespace hv {

// The text as a double-quoted JavaScript string literal.
QString javaScriptStringLiteral(const QString &text);
// The script Plasma's shell runs to show the picture on every desktop.
QString plasmaWallpaperScript(const QString &imageUrl);

// Each desktop keeps the setting its own way: GNOME and Cinnamon in gsettings, Plasma in its
// shell (over D-Bus), Xfce in xfconf. Every one that is present is asked, without waiting for
// an answer; the file name always travels as an argument of its own.
class SystemWallpaper final : public Wallpaper
{
public:
    bool setWallpaper(const QString &imageFile) override;
};

} // namespace hv
