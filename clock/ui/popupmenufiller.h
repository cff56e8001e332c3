#pragma once

#include "clock/core/menus/clockmenus.h"

#include <QIcon>
#include <QList>
#include <QPointer>

#include <array>
#include <functional>

class QMenu;
class QWidget;

namespace hv {

// Shows a menu model in a QMenu: refilled on each opening, submenus owned by the menu.
//
//     PopupMenuFiller filler(*popupMenu1, [this](const MenuItem &item) { popupMenu1_Click(item); });
//     connect(popupMenu1, &QMenu::aboutToShow, this, [&] { filler.fill(buildPopupMenu1(input())); });
class PopupMenuFiller
{
public:
    using Handler = std::function<void(const MenuItem &)>;
    // A submenu of its own kind for `item`, made with `parent` as its parent; null for a plain
    // QMenu. Its actions are added by the filler as for any submenu.
    using SubmenuFactory = std::function<QMenu *(const MenuItem &item, QWidget *parent)>;

    // The menu outlives the filler or goes with it; the handler gets a copy of the chosen item
    // and may live on in the menu's actions after the filler is gone.
    PopupMenuFiller(QMenu &menu, Handler onTriggered);

    // Removes every action of the menu and the submenus an earlier fill made, then shows `items`.
    void fill(const std::vector<MenuItem> &items);
    // Icon i shows beside launcher entry i.
    void setLauncherIcons(QList<QIcon> icons) { m_launcherIcons = std::move(icons); }
    void setSubmenuFactory(SubmenuFactory factory) { m_submenuFactory = std::move(factory); }

private:
    void addItems(QMenu &menu, const std::vector<MenuItem> &items);
    QIcon iconOf(const MenuItem &item) const;

    QMenu &m_menu;
    Handler m_onTriggered;
    SubmenuFactory m_submenuFactory;
    std::array<QIcon, 16> m_pictures;
    bool m_picturesLoaded = false;
    QList<QIcon> m_launcherIcons;
    QList<QPointer<QMenu>> m_submenus; // those this filler made, at any depth
};

} // namespace hv
