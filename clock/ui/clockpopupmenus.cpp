/*
 * Keeps two menus current by refilling each on aboutToShow: a fresh MenuInput is fetched, turned
 * into entries and handed to that menu's filler. Entries of both menus report to the same handler.
 */
#include "clock/ui/clockpopupmenus.h"

#include "clock/core/menus/menuplacement.h"

namespace hv {

ClockPopupMenus::ClockPopupMenus(InputSource input, PopupMenuFiller::Handler onTriggered)
    : m_input(std::move(input))
    , m_filler1(m_popupMenu1, onTriggered)
    , m_filler2(m_popupMenu2, onTriggered)
{
    m_popupMenu1.setObjectName(QStringLiteral("popupMenu1"));
    m_popupMenu2.setObjectName(QStringLiteral("popupMenu2"));
    // The menu is also the context object, so the connection ends with it; the lambda uses this
    // object's filler and input.
    QObject::connect(&m_popupMenu1, &QMenu::aboutToShow, &m_popupMenu1,
                     [this] { m_filler1.fill(buildPopupMenu1(m_input())); });
    QObject::connect(&m_popupMenu2, &QMenu::aboutToShow, &m_popupMenu2, [this] { fillPopupMenu2(); });
}

void ClockPopupMenus::fillPopupMenu2()
{
    // One snapshot supplies both launcher and language, so the two belong to the same moment.
    const MenuInput input = m_input();
    m_filler2.fill(buildPopupMenu2(input.launcher, input.language));
}

void ClockPopupMenus::execPopupMenu2(const QRect &button, const QRect &area)
{
    // Opening fills it again, from the same lists: the size stays what was measured.
    fillPopupMenu2();
    m_popupMenu2.exec(menuAtButton(button, m_popupMenu2.sizeHint(), area));
}

void ClockPopupMenus::setLauncherIcons(const QList<QIcon> &icons)
{
    m_filler1.setLauncherIcons(icons);
    m_filler2.setLauncherIcons(icons);
}

} // namespace hv
