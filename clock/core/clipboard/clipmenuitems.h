#pragma once

#include "clock/core/menus/clockmenus.h"

namespace hv {

class ClipHistory;
struct Settings;

// "3. " and the first line of the text; with `shorten`, a first line over 29 characters is
// trimmed, cut to 29 and followed by "...".
QString clipTextCaption(int index, const QString &text, bool shorten);

// The Text submenu's items, newest first, numbered from 0; none when the history is empty.
std::vector<MenuItem> clipTextItems(const ClipHistory &history, const Settings &settings);
// The Bitmap submenu's items, newest first: captionless, a menu that draws the thumbnails
// shows them.
std::vector<MenuItem> clipPictureItems(const ClipHistory &history, const Settings &settings);

} // namespace hv
