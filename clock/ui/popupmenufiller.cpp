#include "clock/ui/popupmenufiller.h"

#include "skin/model/defaultskin.h"
#include "skin/render/blit.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

namespace hv {

namespace {

// Picture `image` of the menu pictures with its key colour transparent. The pictures at 5, 7
// and 9 are already greyed: the icon keeps them as they are when its item is disabled.
QIcon menuPicture(int image)
{
    const QImage picture = builtinPicture(QStringLiteral("menu%1").arg(image, 2, 10, QLatin1Char('0')));
    if (picture.isNull())
        return {};
    const QPixmap pixmap = QPixmap::fromImage(keyColourTransparent(picture, cellKeyColour(picture, picture.rect())));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

// Entry texts show as written; an '&' in a caption of the language file stays a mnemonic.
QString menuText(const MenuItem &item)
{
    return item.literal ? QString(item.caption).replace(u'&', QStringLiteral("&&")) : item.caption;
}

void setCommon(QAction &action, const MenuItem &item)
{
    action.setObjectName(item.name);
    action.setEnabled(item.enabled);
    action.setVisible(item.visible);
    if (item.checkable) {
        action.setCheckable(true);
        action.setChecked(item.checked);
    }
    if (!item.hint.isEmpty()) {
        action.setStatusTip(item.hint);
        action.setToolTip(item.hint);
    }
}

} // namespace

PopupMenuFiller::PopupMenuFiller(QMenu &menu, Handler onTriggered)
    : m_menu(menu)
    , m_onTriggered(std::move(onTriggered))
{
}

void PopupMenuFiller::fill(const std::vector<MenuItem> &items)
{
    // Loaded on the first opening: a clock whose menu never opens never decodes them.
    if (!m_picturesLoaded) {
        for (std::size_t i = 0; i < m_pictures.size(); ++i)
            m_pictures[i] = menuPicture(int(i));
        m_picturesLoaded = true;
    }
    // clear() deletes the menu's own actions; a submenu's action belongs to the submenu.
    m_menu.clear();
    for (const QPointer<QMenu> &submenu : std::as_const(m_submenus))
        delete submenu.data();
    m_submenus.clear();
    addItems(m_menu, items);
}

void PopupMenuFiller::addItems(QMenu &menu, const std::vector<MenuItem> &items)
{
    // A launcher entry's caption may be cut short: its tooltip shows it whole.
    menu.setToolTipsVisible(std::any_of(items.begin(), items.end(),
                                        [](const MenuItem &item) { return item.command == MenuCommand::Launch; }));
    for (const MenuItem &item : items) {
        if (item.separator) {
            QAction *separator = menu.addSeparator();
            separator->setVisible(item.visible);
            continue;
        }
        if (!item.children.empty()) {
            QMenu *submenu = m_submenuFactory ? m_submenuFactory(item, &menu) : nullptr;
            if (!submenu)
                submenu = new QMenu(&menu);
            submenu->setTitle(menuText(item));
            submenu->setObjectName(item.name);
            submenu->setIcon(iconOf(item));
            m_submenus.append(submenu);
            addItems(*submenu, item.children);
            QAction *action = menu.addMenu(submenu);
            setCommon(*action, item);
            continue;
        }
        QAction *action = menu.addAction(iconOf(item), menuText(item));
        setCommon(*action, item);
        // The handler and the item are copied into the connection: a click works on what the
        // menu showed, even when the handler refills the menu.
        QObject::connect(action, &QAction::triggered, action,
                         [handler = m_onTriggered, item] { handler(item); });
    }
}

QIcon PopupMenuFiller::iconOf(const MenuItem &item) const
{
    if (item.image >= 0 && std::size_t(item.image) < m_pictures.size())
        return m_pictures[std::size_t(item.image)];
    if (item.command == MenuCommand::Launch && item.index >= 0 && item.index < m_launcherIcons.size())
        return m_launcherIcons.at(item.index);
    return {};
}

} // namespace hv
