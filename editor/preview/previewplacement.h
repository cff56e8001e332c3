#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace hv {

// The preview's top-left: right of the main window, level with its top, then moved as little as
// needed to lie on the screen's available area (its top-left corner wins when it is too large).
constexpr QPoint previewWindowPosition(const QRect &mainFrame, const QSize &previewFrame, const QRect &available)
{
    const int x = std::min(mainFrame.x() + mainFrame.width(), available.x() + available.width() - previewFrame.width());
    const int y = std::min(mainFrame.y(), available.y() + available.height() - previewFrame.height());
    return {std::max(x, available.x()), std::max(y, available.y())};
}

} // namespace hv
