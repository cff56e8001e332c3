#include "tools/guideshots/clockshots.h"

#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakesessioncontrol.h"
#include "clock/platform/fake/fakeshell.h"
#include "clock/platform/fake/faketimesource.h"
#include "clock/platform/fake/fakewallpaper.h"
#include "clock/platform/qtscreeninfo.h"
#include "clock/platform/shellfileicons.h"
#include "clock/platform/systemclipboard.h"
#include "clock/platform/systempointersource.h"
#include "clock/platform/systemwindowmanagerhints.h"
#include "clock/ui/messageboxnotifier.h"
#include "clock/ui/options/tfrm_opt.h"
#include "clock/ui/tfrm_main.h"
#include "skin/render/skinbuttons.h"
#include "tools/guideshots/screengrab.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace hv::guide {

namespace {

// Where the clock stands in every shot: near the top left, with room for its menus and dialogs.
constexpr QPoint clockPosition{48, 48};
// A right click on the face opens the context menu here, relative to the window.
constexpr QPoint menuClick{40, 60};

void complain(const char *what)
{
    std::fprintf(stderr, "hv_guideshots: %s\n", what);
}

// The clock as `hv` builds it, with the time standing still. The alarms' doors to the desktop
// (media, shell, wallpaper, session) are fakes: nothing a timer does may reach the desktop the
// shots are taken on.
class GuideClock
{
public:
    GuideClock(const ShotSetup &setup, const QString &skinFile)
        : m_time(guideMoment(), 3'600'000)
        , m_data(QDir(setup.scratchDir).filePath(u"clock-XXXXXX"_s))
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const ClockFolder folder{m_data.path(), skinFile, setup.languageFile(),
                                 QDir(setup.scratchDir).filePath(u"home"_s), clockPosition,
                                 screen ? screen->geometry() : QRect(0, 0, 1920, 1080), setup.language};
        QString error;
        if (!m_data.isValid() || !writeClockFolder(folder, &error)) {
            std::fprintf(stderr, "hv_guideshots: the clock's data folder: %s\n", qPrintable(error));
            return;
        }
        m_window = std::make_unique<Tfrm_main>(
            m_data.path(), ClockPlatform{m_time, m_screens, m_hints, m_notifier,
                                         AlarmPlatform{m_player, m_shell, m_wallpaper, m_sessionControl}, m_pointer,
                                         m_clipboard, m_previewPlayer, m_icons});
        m_window->show();
        if (!waitFor([this] { return m_window->isVisible() && m_window->pos() == clockPosition; }))
            complain("the clock window did not show at its place");
        settle(500);
    }

    bool ready() const { return m_window != nullptr; }
    Tfrm_main &window() { return *m_window; }
    void setTime(const QDateTime &now) { m_time.set(now, 3'600'000 + guideMoment().msecsTo(now)); }

private:
    FakeTimeSource m_time;
    QtScreenInfo m_screens;
    SystemWindowManagerHints m_hints;
    MessageBoxNotifier m_notifier;
    FakeMediaPlayer m_player;
    FakeMediaPlayer m_previewPlayer;
    FakeShell m_shell;
    FakeWallpaper m_wallpaper;
    FakeSessionControl m_sessionControl;
    SystemPointerSource m_pointer;
    SystemClipboard m_clipboard;
    ShellFileIcons m_icons;
    QTemporaryDir m_data;
    std::unique_ptr<Tfrm_main> m_window; // last: it goes before the doors it was lent
};

// Opens the menu's submenu named `name` (an item of the menu) and returns it once shown.
QMenu *openSubmenu(QMenu &menu, const QString &name)
{
    QMenu *submenu = menu.findChild<QMenu *>(name);
    if (!submenu)
        return nullptr;
    menu.setActiveAction(submenu->menuAction());
    return waitFor([submenu] { return submenu->isVisible(); }) ? submenu : nullptr;
}

// The clock and one of its menus, which `open` shows and which is closed again once grabbed.
QImage menuShot(QWidget &window, QMenu &menu, const std::function<void()> &open, const char *failure)
{
    QImage shot;
    whileOpen(open, [&] {
        if (waitFor([&menu] { return menu.isVisible(); })) {
            settle(300);
            shot = grabFrames({&window, &menu});
        }
        menu.close();
    });
    if (shot.isNull())
        complain(failure);
    return shot;
}

} // namespace

QString ClockShots::analogSkin() const
{
    return m_setup.skinFile(u"analog"_s);
}

QImage ClockShots::clock(const QString &skinFile) const
{
    GuideClock clock(m_setup, skinFile);
    if (!clock.ready())
        return {};
    if (clock.window().session().settings().skinFileMain != skinFile) {
        complain("the clock did not keep the skin file");
        return {};
    }
    return grabFrames({&clock.window()});
}

QImage ClockShots::contextMenu() const
{
    GuideClock clock(m_setup, analogSkin());
    if (!clock.ready())
        return {};
    Tfrm_main &window = clock.window();
    QMenu &menu = window.popupMenus().popupMenu1();
    return menuShot(window, menu, [&] { window.openPopupMenu1(window.mapToGlobal(menuClick)); },
                    "the context menu did not open");
}

QImage ClockShots::clipMenu() const
{
    return contextSubmenus({u"popupClip"_s, u"popupClipTxt"_s});
}

QImage ClockShots::contextSubmenus(const QStringList &path) const
{
    GuideClock clock(m_setup, analogSkin());
    if (!clock.ready())
        return {};
    Tfrm_main &window = clock.window();
    QMenu &menu = window.popupMenus().popupMenu1();
    QImage shot;
    whileOpen([&] { window.openPopupMenu1(window.mapToGlobal(menuClick)); },
              [&] {
                  QList<QMenu *> open{&menu};
                  if (waitFor([&menu] { return menu.isVisible(); })) {
                      for (const QString &name : path) {
                          QMenu *submenu = openSubmenu(*open.constLast(), name);
                          if (!submenu)
                              break;
                          open << submenu;
                      }
                  }
                  if (open.size() == path.size() + 1) {
                      settle(300);
                      QList<const QWidget *> windows{&window};
                      for (const QMenu *shown : open)
                          windows << shown;
                      shot = grabFrames(windows);
                  }
                  for (auto menu = open.crbegin(); menu != open.crend(); ++menu)
                      (*menu)->close();
              });
    if (shot.isNull())
        std::fprintf(stderr, "hv_guideshots: the context menu's %s did not open\n", qPrintable(path.join(u" > ")));
    return shot;
}

QImage ClockShots::launcherMenu() const
{
    // The digital demo skin has every skin button; the analog one has no Launcher button, and
    // its users reach the launcher through the context menu.
    const QString digital = m_setup.skinFile(u"digital"_s);
    if (!QFileInfo(digital).isFile())
        return contextSubmenus({u"popupLaun"_s});
    GuideClock clock(m_setup, digital);
    if (!clock.ready())
        return {};
    Tfrm_main &window = clock.window();
    const QRect inWindow = buttonArea(window.session().skin(), SkinButton::Launcher);
    const QRect button(window.mapToGlobal(inWindow.topLeft()), inWindow.size());
    const QScreen *screen = window.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QMenu &menu = window.popupMenus().popupMenu2();
    return menuShot(window, menu, [&] { window.popupMenus().execPopupMenu2(button, area); },
                    "the launcher menu did not open");
}

QImage ClockShots::optionsPage(int page) const
{
    GuideClock clock(m_setup, analogSkin());
    if (!clock.ready())
        return {};
    QImage shot;
    whileOpen([&] { clock.window().openOptions(); },
              [&] {
                  Tfrm_opt *dialog = nullptr;
                  waitFor([&dialog] {
                      dialog = qobject_cast<Tfrm_opt *>(QApplication::activeModalWidget());
                      return dialog && dialog->isVisible();
                  });
                  if (!dialog) {
                      closeModals(); // whatever came instead
                      return;
                  }
                  // It may be shown again while it settles (its stay-on-top flag).
                  settle(500);
                  if (auto *pages = dialog->findChild<QTabWidget *>(); pages && page < pages->count()) {
                      pages->setCurrentIndex(page);
                      bringToFront(*dialog);
                      shot = grabFrames({dialog});
                  }
                  dialog->reject();
              });
    if (shot.isNull())
        std::fprintf(stderr, "hv_guideshots: the options dialog did not show page %d\n", page + 1);
    return shot;
}

QImage ClockShots::alarmMessage() const
{
    GuideClock clock(m_setup, analogSkin());
    if (!clock.ready())
        return {};
    Tfrm_main &window = clock.window();
    // The clock's tick runs the timer engine over the seconds up to the reminder and past it.
    const Tfrm_msg &message = window.messageWindow();
    for (int quarter = -8; quarter <= 12 && !message.isVisible(); ++quarter) {
        clock.setTime(reminderMoment().addMSecs(quarter * 250));
        window.timer1_Timer();
        settle(50);
    }
    if (!waitFor([&message] { return message.isVisible(); })) {
        complain("the reminder opened no message window");
        return {};
    }
    settle(500);
    return grabFrames({&message});
}

} // namespace hv::guide
