#include "../common/filebytes.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "clock/ui/tfrm_move.h"
#include "clock/ui/tfrm_msg.h"
#include "skin/model/defaultskin.h"
#include "skin/render/skinbuttons.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using hv::Tfrm_main;
using Escape = hv::CursorEscape::State;
namespace fx = skinfile_fixture;

namespace {

QByteArray launcherLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "/home/user/entry" + QByteArray::number(i) + ".txt\r\n";
    return lines;
}

// The built-in skin with its Move and Launcher buttons shown.
hv::SkinModel skinWithMoveButtons()
{
    hv::SkinModel skin = *hv::buildDefaultSkin();
    skin.transparencyMode = 1;
    skin.buttonUse[size_t(hv::SkinButton::Move)] = 1;
    skin.buttonUse[size_t(hv::SkinButton::Launcher)] = 1;
    skin.buttonPos[size_t(hv::SkinButton::Move)] = QPoint(120, 4);
    skin.buttonPos[size_t(hv::SkinButton::Launcher)] = QPoint(120, 30);
    return skin;
}

// Runs `inMenu` on the popup menu once it shows, then closes whatever popup is still open. The
// menu runs its own loop inside the call that opens it; the caller processes events afterwards,
// so a menu that never opened cannot run `inMenu` later.
void whenPopupShows(std::function<void(QMenu &)> inMenu)
{
    QTimer::singleShot(0, qApp, [inMenu = std::move(inMenu)] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            inMenu(*menu);
        while (QWidget *still = QApplication::activePopupWidget())
            still->close();
    });
}

QAction *actionNamed(const QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace

// The pointer and files arriving at the clock window.
class TestFrmMainInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_fakes.pointer.asked = 0;
    }

    // The window 100 px from the screen's right edge steps left when the pointer comes, stays
    // while the pointer is over its old or new place, and comes back when it leaves both.
    void escapesAndReturns()
    {
        std::unique_ptr<Tfrm_main> window = showClock("cursorEscape=1\r\n");
        const QPoint home(1920 - 100 - window->width(), 300);
        window->move(home);
        for (int i = 0; i < 10; ++i)
            tick(*window);
        QCOMPARE(m_fakes.pointer.asked, 0); // an idle clock never asks where the pointer is

        m_fakes.pointer.at = home + QPoint(20, 20);
        QTest::mouseMove(window.get(), QPoint(20, 20));
        QCOMPARE(window->cursorEscape().state(), Escape::Left);
        QCOMPARE(window->pos(), home - QPoint(window->width(), 0));
        QCOMPARE(window->tickInterval() <= 100, true); // it watches the pointer every 100 ms

        tick(*window); // the pointer still over the old place
        QCOMPARE(window->pos(), home - QPoint(window->width(), 0));
        m_fakes.pointer.at = home + QPoint(window->width() + 5, 20);
        tick(*window);
        QCOMPARE(window->pos(), home);
        QCOMPARE(window->cursorEscape().state(), Escape::Idle);
    }

    // A press on the escaped window holds it there; after the release the pointer leaving
    // ends the escape without moving it back.
    void pressHoldsTheEscapedWindow()
    {
        std::unique_ptr<Tfrm_main> window = showClock("cursorEscape=1\r\nfrmMoveCheck=0\r\n");
        const QPoint home(1920 - 100 - window->width(), 300);
        window->move(home);
        // Qt drops a move to where the pointer already is: not where the last test left it.
        m_fakes.pointer.at = home + QPoint(25, 25); // the clock's own ticks may ask meanwhile
        QTest::mouseMove(window.get(), QPoint(25, 25));
        const QPoint escaped = window->pos();
        QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(window->cursorEscape().state(), Escape::Held);
        m_fakes.pointer.at = QPoint(5, 5);
        tick(*window);
        QCOMPARE(window->pos(), escaped);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(window->cursorEscape().state(), Escape::Released);
        tick(*window);
        QCOMPARE(window->pos(), escaped);
        QCOMPARE(window->cursorEscape().state(), Escape::Idle);
    }

    // The place saved is the window's home, not where it stepped aside to.
    void savingPutsAnEscapedWindowHome()
    {
        std::unique_ptr<Tfrm_main> window = showClock("cursorEscape=1\r\n");
        const QPoint home(1920 - 100 - window->width(), 300);
        window->move(home);
        m_fakes.pointer.at = home + QPoint(22, 22);
        QTest::mouseMove(window.get(), QPoint(22, 22));
        QCOMPARE(window->cursorEscape().state(), Escape::Left);
        window->close();
        QFile saved(path(u"s003All.dat"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY2(text.contains("Left=" + QByteArray::number(home.x()) + "\r\n"), text.constData());
    }

    void withoutEscapeThePointerIsNeverAsked()
    {
        std::unique_ptr<Tfrm_main> window = showClock({});
        const QPoint home(1920 - 100 - window->width(), 300);
        window->move(home);
        QTest::mouseMove(window.get(), QPoint(20, 20));
        for (int i = 0; i < 10; ++i)
            tick(*window);
        QCOMPARE(window->pos(), home);
        QCOMPARE(m_fakes.pointer.asked, 0);
    }

    void dropsOnTheLauncher_data()
    {
        QTest::addColumn<int>("dropped");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("notice");
        QTest::newRow("98 + 2 are added") << 2 << 100 << false;
        QTest::newRow("98 + 3 are refused") << 3 << 98 << true;
    }
    void dropsOnTheLauncher()
    {
        QFETCH(int, dropped);
        QFETCH(int, entries);
        QFETCH(bool, notice);
        writeBytes(path(u"s001Laun.dat"_s), launcherLines(98));
        std::unique_ptr<Tfrm_main> window = showClock({});
        QStringList paths;
        for (int i = 0; i < dropped; ++i)
            paths.append(u"/tmp/dropped %1.pdf"_s.arg(i));
        drop(*window, paths);
        QCOMPARE(window->session().launcher().size(), entries);
        if (!notice)
            QCOMPARE(window->session().launcher().entries().last(), paths.last());
        QCOMPARE(window->messageWindow().isVisible(), notice);
        if (notice) {
            QCOMPARE(window->messageWindow().texts().caption, window->session().language().text(u"langMainLauncherNotAddC"));
            QCOMPARE(window->messageWindow().texts().line1, window->session().language().text(u"langMainLauncherNotAdd1"));
        }
    }

    // Extensions in capitals still say what a file is; a damaged skin among them falls back to
    // the built-in one without stopping the language file after it.
    void dropsASkinAndALanguage()
    {
        std::unique_ptr<Tfrm_main> window = showClock({});
        const QString skin = fx::write(*m_dir, u"SKIN.HM1"_s, fx::stored(fx::colouredSkin(qRgb(10, 200, 30), {150, 70})));
        const QString damaged = fx::write(*m_dir, u"broken.hm1"_s, "not a skin");
        const QString language = path(u"X.STR"_s);
        writeBytes(language, "[all]\r\nlangPopupExit=Quit\r\n");

        drop(*window, {skin});
        QCOMPARE(window->session().settings().skinFileMain, skin);
        QCOMPARE(window->size(), QSize(150, 70));

        drop(*window, {damaged, language});
        QCOMPARE(window->session().settings().langFileName, language);
        QCOMPARE(window->session().language().text(u"langPopupExit"), u"Quit"_s);
        QVERIFY(window->session().launcher().isEmpty());
    }

    // A right press opens the context menu; Top from it toggles stay-on-top, and the window that
    // had escaped comes back when the menu closes.
    void rightPressOpensTheContextMenu()
    {
        std::unique_ptr<Tfrm_main> window = showClock("cursorEscape=1\r\n");
        const QPoint home(1920 - 100 - window->width(), 300);
        window->move(home);
        m_fakes.pointer.at = home + QPoint(30, 30);
        QTest::mouseMove(window.get(), QPoint(30, 30));
        QCOMPARE(window->cursorEscape().state(), Escape::Left);

        QString opened;
        QString topCaption;
        whenPopupShows([&](QMenu &menu) {
            opened = menu.objectName();
            QAction *top = actionNamed(menu, u"popupTop"_s);
            QVERIFY(top && actionNamed(menu, u"popupExit"_s));
            topCaption = top->text();
            top->trigger();
        });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(40, 40));
        QCoreApplication::processEvents();
        QCOMPARE(opened, u"popupMenu1"_s);
        QCOMPARE(topCaption, window->session().language().text(u"langPopupTop1"));
        QCOMPARE(window->session().settings().frmTopCheck, 1);
        QCOMPARE(window->pos(), home);
        QCOMPARE(window->cursorEscape().state(), Escape::Idle);
        QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(40, 40));
    }

    // The tray shares the context menu, rebuilt as it opens: Top toggled by the skin's button
    // shows at once.
    void trayMenuIsRebuiltOnOpening()
    {
        std::unique_ptr<Tfrm_main> window = showClock({});
        QMenu &menu = window->popupMenus().popupMenu1();
        Q_EMIT menu.aboutToShow();
        QCOMPARE(actionNamed(menu, u"popupTop"_s)->text(), window->session().language().text(u"langPopupTop1"));
        whenPopupShows([](QMenu &shown) { actionNamed(shown, u"popupTop"_s)->trigger(); });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(40, 40));
        QCoreApplication::processEvents();
        Q_EMIT menu.aboutToShow();
        QCOMPARE(actionNamed(menu, u"popupTop"_s)->text(), window->session().language().text(u"langPopupTop2"));
    }

    void keyboardOpensTheContextMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void keyboardOpensTheContextMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        std::unique_ptr<Tfrm_main> window = showClock({});
        QString opened;
        whenPopupShows([&](QMenu &menu) { opened = menu.objectName(); });
        if (key == Qt::Key_Menu) {
            // Qt turns the Menu key into a context menu event for the focused widget.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(window.get(), &event);
        } else {
            QTest::keyClick(window.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCoreApplication::processEvents();
        QCOMPARE(opened, u"popupMenu1"_s);
    }

    // The Move button opens the dialog beside itself, modeless; OK moves the clock there. The
    // menu's Move opens it modally at the place last confirmed (popMoveCount 0).
    void moveDialogFromButtonAndMenu()
    {
        const QString skin = fx::write(*m_dir, u"buttons.hm1"_s, fx::stored(skinWithMoveButtons()));
        std::unique_ptr<Tfrm_main> window = showClock("skinFileMain=" + skin.toUtf8() + "\r\ntaskbarPos=0\r\n");
        window->move(400, 300);
        const QRect moveButton = hv::buttonArea(window->session().skin(), hv::SkinButton::Move);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, moveButton.center());
        const hv::Tfrm_move *dialog = window->moveDialog();
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QCOMPARE(dialog->pos(), QPoint(400 + moveButton.right() + 1, 300 + moveButton.top()));
        QCOMPARE(dialog->position(), QPoint(0, 0)); // popMoveCount 0, the first time

        auto *left = dialog->findChild<QLineEdit *>(u"move_edtLeft"_s);
        auto *top = dialog->findChild<QLineEdit *>(u"move_edtTop"_s);
        left->setText(u"640"_s);
        top->setText(u"480"_s);
        dialog->findChild<QPushButton *>(u"move_btnOk"_s)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(window->pos(), QPoint(640, 480));

        bool modal = false;
        QPoint shownAt;
        whenPopupShows([&](QMenu &menu) {
            // Runs inside the dialog's own loop, which the menu item starts.
            QTimer::singleShot(0, qApp, [&] {
                modal = dialog->isVisible() && dialog->isModal();
                shownAt = dialog->position();
                QTest::keyClick(const_cast<hv::Tfrm_move *>(dialog), Qt::Key_Escape); // Escape is OK
            });
            actionNamed(menu, u"popupMove"_s)->trigger();
        });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(10, 10));
        QCoreApplication::processEvents();
        QVERIFY(modal);
        QCOMPARE(shownAt, QPoint(640, 480));
        QCOMPARE(window->pos(), QPoint(640, 480));
    }

    // The Launcher button's menu lists the entries with their icons; a click launches one.
    void launcherButtonOpensItsMenu()
    {
        writeBytes(path(u"s001Laun.dat"_s), "/home/user/a & b.txt\r\n");
        const QString skin = fx::write(*m_dir, u"buttons.hm1"_s, fx::stored(skinWithMoveButtons()));
        std::unique_ptr<Tfrm_main> window = showClock("skinFileMain=" + skin.toUtf8() + "\r\n");
        QStringList captions;
        QString opened;
        bool withIcon = false;
        whenPopupShows([&](QMenu &menu) {
            opened = menu.objectName();
            for (const QAction *action : menu.actions())
                captions.append(action->text());
            withIcon = !menu.actions().value(0)->icon().isNull();
            menu.actions().value(0)->trigger();
        });
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, hv::buttonArea(window->session().skin(), hv::SkinButton::Launcher).center());
        QCoreApplication::processEvents();
        QCOMPARE(opened, u"popupMenu2"_s);
        QCOMPARE(captions, QStringList{u"0. /home/user/a && b.txt"_s});
        QVERIFY(withIcon);
        QCOMPARE(m_fakes.alarms.shell.calls, QStringList{u"open /home/user/a & b.txt"_s});
    }

    // The Launcher button's menu opens at the button, and above it or shifted left where the
    // screen's work area ends. The fake screen is the real one, whose edges Qt keeps menus in too.
    void launcherMenuStaysOnTheScreen_data()
    {
        QTest::addColumn<bool>("nearTheCorner"); // the clock in the work area's bottom right corner
        QTest::newRow("room below and right") << false;
        QTest::newRow("bottom right corner") << true;
    }
    void launcherMenuStaysOnTheScreen()
    {
        QFETCH(bool, nearTheCorner);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect area = screen.adjusted(0, 0, 0, -40);
        m_fakes.screens.setScreens({{screen, area}});
        writeBytes(path(u"s001Laun.dat"_s), launcherLines(8) + "/home/user/" + QByteArray(300, 'x') + "\r\n");
        const QString skin = fx::write(*m_dir, u"buttons.hm1"_s, fx::stored(skinWithMoveButtons()));
        std::unique_ptr<Tfrm_main> window = showClock("skinFileMain=" + skin.toUtf8() + "\r\n");
        window->move(nearTheCorner ? area.bottomRight() - QPoint(window->width(), window->height()) + QPoint(1, 1)
                                   : area.topLeft() + QPoint(10, 10));
        const QRect button = hv::buttonArea(window->session().skin(), hv::SkinButton::Launcher);
        const QPoint corner = window->mapToGlobal(button.topLeft());
        QRect menuAt;
        whenPopupShows([&](QMenu &menu) { menuAt = menu.geometry(); });
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, button.center());
        QCoreApplication::processEvents();

        QVERIFY(menuAt.isValid());
        QVERIFY2(area.contains(menuAt), qPrintable(u"%1,%2 %3x%4"_s.arg(menuAt.x()).arg(menuAt.y())
                                                      .arg(menuAt.width()).arg(menuAt.height())));
        if (nearTheCorner) {
            QCOMPARE(menuAt.bottom() + 1, corner.y());
            QCOMPARE(menuAt.right(), area.right());
        } else {
            QCOMPARE(menuAt.topLeft(), corner);
        }
    }

    // Exit saves the settings and ends the clock.
    void exitSavesAndEnds()
    {
        std::unique_ptr<Tfrm_main> window = showClock("frmTopCheck=0\r\n");
        QSignalSpy ended(window.get(), &Tfrm_main::terminateRequested);
        whenPopupShows([](QMenu &menu) {
            actionNamed(menu, u"popupTop"_s)->trigger();
        });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(40, 40));
        QCoreApplication::processEvents();
        whenPopupShows([](QMenu &menu) { actionNamed(menu, u"popupExit"_s)->trigger(); });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(40, 40));
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        QFile saved(path(u"s003All.dat"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("frmTopCheck=1\r\n"));
    }

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<Tfrm_main> showClock(const QByteArray &settings)
    {
        writeBytes(path(u"s003All.dat"_s), "[data]\r\n" + settings);
        auto window = std::make_unique<Tfrm_main>(m_dir->path(), m_fakes.platform());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the clock window was not exposed");
        return window;
    }

    void tick(Tfrm_main &window)
    {
        m_fakes.time.advance(100);
        window.timer1_Timer();
    }

    static void drop(Tfrm_main &window, const QStringList &paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropped);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClockPlatform m_fakes;
};

QTEST_MAIN(TestFrmMainInteraction)
#include "tst_frm_main_interaction.moc"
