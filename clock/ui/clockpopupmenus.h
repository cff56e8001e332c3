#pragma once

#include "clock/ui/popupmenufiller.h"

#include <QMenu>

#include <functional>

namespace hv {

// The clock's two popup menus: the context menu, which the tray icon shares, and the Launcher
// button's menu. Each is rebuilt from the clock's state as it opens, so a Top toggled by the skin
// button shows at once, from the window or the tray.
class ClockPopupMenus
{
public:
    using InputSource = std::function<MenuInput()>;

    ClockPopupMenus(InputSource input, PopupMenuFiller::Handler onTriggered);

    QMenu &popupMenu1() { return m_popupMenu1; }
    QMenu &popupMenu2() { return m_popupMenu2; }
    // Opens popupMenu2 at the Launcher button (in screen coordinates) and returns when it has
    // closed. It is placed by its size, so it is filled first; `area` is the work area it stays
    // in.
    void execPopupMenu2(const QRect &button, const QRect &area);
    // Icon i shows beside launcher entry i in both menus, from their next opening on.
    void setLauncherIcons(const QList<QIcon> &icons);
    // For the context menu's submenus that draw themselves (the clipboard's pictures).
    void setSubmenuFactory(PopupMenuFiller::SubmenuFactory factory) { m_filler1.setSubmenuFactory(std::move(factory)); }

private:
    void fillPopupMenu2();

    InputSource m_input;
    QMenu m_popupMenu1;
    QMenu m_popupMenu2;
    PopupMenuFiller m_filler1;
    PopupMenuFiller m_filler2;
};

} // namespace hv
