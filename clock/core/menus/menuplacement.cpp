#include "clock/core/menus/menuplacement.h"

#include <algorithm>

namespace hv {

QPoint menuAtButton(const QRect &button, QSize menu, const QRect &area)
{
    // One past the area's right and bottom edges, so that a menu may end exactly there.
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();

    int x = button.x();
    if (x + menu.width() > areaRight)
        x = areaRight - menu.width();
    x = std::max(x, area.x());

    int y = button.y();
    if (y + menu.height() > areaBottom) {
        y = button.y() - menu.height();
        if (y < area.y())
            y = std::max(area.y(), areaBottom - menu.height());
    }
    return {x, y};
}

} // namespace hv
