#pragma once

#include "tools/guideshots/shotsetup.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace hv::guide {

// The clock's shots. Each is taken of a fresh clock window over a data folder of its own, with
// the time standing at guideMoment(); a null image means the window did not show as it should
// (the reason is on standard error).
class ClockShots
{
public:
    explicit ClockShots(ShotSetup setup) : m_setup(std::move(setup)) {}

    // The clock window showing the skin of the file.
    QImage clock(const QString &skinFile) const;
    // The clock with its context menu open, as a right click opens it.
    QImage contextMenu() const;
    // The context menu's clipboard history submenu open, with the texts the folder holds.
    QImage clipMenu() const;
    // The Launcher button's menu, on a skin that has the button; else the context menu's
    // launcher submenu.
    QImage launcherMenu() const;
    // The options dialog showing page `page` (0: the first timer page).
    QImage optionsPage(int page) const;
    // The message window of the dated reminder, as the timer engine opens it at its time.
    QImage alarmMessage() const;

private:
    QString analogSkin() const;
    // The context menu with the submenus along the path of names open.
    QImage contextSubmenus(const QStringList &path) const;

    ShotSetup m_setup;
};

} // namespace hv::guide
