#pragma once

#include <QPoint>
#include <QRect>

namespace hv {

// Room left below the main window for the part dialogs, which open right under it.
inline constexpr int partDialogRoom = 460;

// The main window's top-left: centred across the screen, raised by half the dialogs' room.
// Divisions cut toward zero, so a window larger than the screen sits at a negative place.
constexpr QPoint mainWindowPosition(const QRect &screen, int frameWidth, int frameHeight)
{
    return {screen.x() + (screen.width() - frameWidth) / 2,
            screen.y() + (screen.height() - frameHeight - partDialogRoom) / 2};
}

// A part dialog's top-left: at the main window's left edge, right below its frame.
constexpr QPoint partDialogPosition(const QRect &mainFrame)
{
    return {mainFrame.x(), mainFrame.y() + mainFrame.height()};
}

} // namespace hv
