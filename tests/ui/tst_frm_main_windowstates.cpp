/*
 * Drives the clock window on a fake platform and compares its Qt flags and saved settings with the
 * requests logged by the fake window manager, after shows, a restore from the tray, button clicks
 * and menu choices. The log also tells whether the window was shown anew: a show adds a
 * skip-taskbar request, a change in place adds none. The settings file has to be written before
 * the window is built, because the constructor already sets the flags from it.
 */
#include "../common/filebytes.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::Tfrm_main;
namespace fx = skinfile_fixture;

namespace {

// The built-in skin's buttons, and a Top button below them.
const QPoint minimumButton(157, 24);
// Eight pixels right of and six below the position (149, 54) that writeTopSkin() gives the button,
// so the click falls inside it; move the two together.
const QPoint topButton(157, 60);

void writeSettings(const QString &dir, const QByteArray &text)
{
    writeBytes(QDir(dir).filePath(u"s003All.dat"_s), text);
}

// Returns the text for the skinFileMain setting. The Top button takes four entries here: an off
// and an on picture, the use flag and a position.
QString writeTopSkin(const QTemporaryDir &dir)
{
    hv::SkinModel skin = fx::colouredSkin(qRgb(0, 128, 255), {170, 85});
    skin.buttonImage[size_t(hv::ButtonImage::TopOff)] = fixture::buttonPicture(qRgb(90, 90, 0));
    skin.buttonImage[size_t(hv::ButtonImage::TopOn)] = fixture::buttonPicture(qRgb(200, 60, 0));
    skin.buttonUse[size_t(hv::SkinButton::Top)] = 1;
    skin.buttonPos[size_t(hv::SkinButton::Top)] = QPoint(149, 54);
    return fx::write(dir, u"top.hm1"_s, fx::stored(skin));
}

// Chooses an item of the context menu, filled as it is when it opens.
QString chooseFromMenu(Tfrm_main &window, const QString &name)
{
    // The menu is not put on screen; the signal alone does the filling. An unknown name falls
    // through the loop and gives an empty string, with nothing triggered.
    QMenu &menu = window.popupMenus().popupMenu1();
    Q_EMIT menu.aboutToShow();
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name) {
            // Read before trigger(), whose handlers may change the text: callers compare the
            // caption that offered the choice, not the one for the state after it.
            const QString caption = action->text();
            action->trigger();
            return caption;
        }
    }
    return {};
}

} // namespace

// What the clock window asks of the window manager: a stay-on-top state changed on the window
// it has (a new window would be placed anew), and no taskbar entry while it shows.
class TestFrmMainWindowStates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each data row. Replacing m_dir deletes the previous folder with its
    // files, and m_fakes lives as long as the test object, so requests left from an earlier row
    // would upset the exact counts below.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_fakes.windowHints = {};
    }

    void topButtonTogglesStayOnTopInPlace_data()
    {
        QTest::addColumn<int>("frmTopCheck");
        QTest::newRow("from normal") << 0;
        QTest::newRow("from on top") << 1;
    }
    void topButtonTogglesStayOnTopInPlace()
    {
        QFETCH(int, frmTopCheck);
        const bool startsOnTop = frmTopCheck == 1;
        writeSettings(m_dir->path(), "[data]\r\nskinFileMain=" + writeTopSkin(*m_dir).toUtf8()
                                         + "\r\nfrmTopCheck=" + QByteArray::number(frmTopCheck) + "\r\n");
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        // Before it is shown, the flag alone carries the state to the window to come.
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), startsOnTop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), startsOnTop);
        // A window placed anew would lose this position, which the pos() check in the loop would
        // notice.
        window.move(300, 200);

        // Two clicks make a round trip: from frmTopCheck=0 the loop expects true, then false; from
        // frmTopCheck=1 it expects false, then true.
        for (const bool onTop : {!startsOnTop, startsOnTop}) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, topButton);
            QCOMPARE(window.session().settings().frmTopCheck, onTop ? 1 : 0);
            // The log already holds the request of the first show, hence last() rather than the
            // whole list.
            QCOMPARE(m_fakes.windowHints.staysOnTop.last(), onTop);
            QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            QCOMPARE(window.pos(), QPoint(300, 200));
            // Still the window of the first show: never hidden and shown anew.
            QVERIFY(window.isVisible());
            QCOMPARE(m_fakes.windowHints.skipTaskbarRequests, 1);
        }
    }

    void everyShowAsksForTheStatesAgain_data()
    {
        QTest::addColumn<int>("frmTopCheck");
        QTest::addColumn<int>("frmBottomCheck");
        QTest::newRow("normal") << 0 << 0;
        QTest::newRow("on top") << 1 << 0;
        QTest::newRow("below") << 0 << 1;
    }
    void everyShowAsksForTheStatesAgain()
    {
        QFETCH(int, frmTopCheck);
        QFETCH(int, frmBottomCheck);
        writeSettings(m_dir->path(), "[data]\r\nfrmTopCheck=" + QByteArray::number(frmTopCheck)
                                         + "\r\nfrmBottomCheck=" + QByteArray::number(frmBottomCheck) + "\r\n");
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint), frmBottomCheck == 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(m_fakes.windowHints.skipTaskbarRequests, 1);
        // With frmTopCheck=0 the list must be {false}, not empty: the normal state is asked for
        // too, as an explicit off.
        QCOMPARE(m_fakes.windowHints.staysOnTop, QList<bool>{frmTopCheck == 1});
        QCOMPARE(m_fakes.windowHints.staysBelow, QList<bool>{frmBottomCheck == 1});

        // Minimised, the stand-in has the taskbar entry; restored, the clock asks again.
        QTest::mouseClick(&window, Qt::LeftButton, {}, minimumButton);
        QVERIFY(!window.isVisible());
        window.trayIcon1_Click();
        QVERIFY(window.isVisible());
        QCOMPARE(m_fakes.windowHints.skipTaskbarRequests, 2);
        // Before the window is mapped, and again once it is.
        QCOMPARE(m_fakes.windowHints.staysOnTop, QList<bool>(3, frmTopCheck == 1));
        // The first show logged one entry and the restore adds two, 1 + 2 = 3. With parentheses
        // the list is three copies of one value; the braces above make a list of one.
        QCOMPARE(m_fakes.windowHints.staysBelow, QList<bool>(3, frmBottomCheck == 1));
    }

    void menuChoosesBottomAndTopInPlace_data()
    {
        QTest::addColumn<int>("frmTopCheck");
        QTest::newRow("from normal") << 0;
        QTest::newRow("from on top") << 1;
    }
    // Bottom and Top from the context menu: each lets the other go, on the window as it is.
    void menuChoosesBottomAndTopInPlace()
    {
        QFETCH(int, frmTopCheck);
        writeSettings(m_dir->path(), "[data]\r\nfrmTopCheck=" + QByteArray::number(frmTopCheck) + "\r\n");
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(300, 200);
        const hv::LanguageTable &language = window.session().language();
        const auto flags = [&window] {
            return std::pair{window.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                             window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint)};
        };

        // Drops what the show logged, so that the list holds the requests of the next choice
        // alone.
        m_fakes.windowHints.asked.clear();
        QCOMPARE(chooseFromMenu(window, u"popupBottom"_s), language.text(u"langPopupBottom1"));
        QCOMPARE(flags(), std::pair(false, true));
        // The order counts: the old state is taken back before the new one is asked for. From the
        // normal state, too, -above is expected, though nothing was on top.
        QCOMPARE(m_fakes.windowHints.asked, (QStringList{u"-above"_s, u"+below"_s}));
        QCOMPARE(window.session().settings().frmTopCheck, 0);

        m_fakes.windowHints.asked.clear();
        QCOMPARE(chooseFromMenu(window, u"popupTop"_s), language.text(u"langPopupTop1"));
        QCOMPARE(flags(), std::pair(true, false));
        QCOMPARE(m_fakes.windowHints.asked, (QStringList{u"-below"_s, u"+above"_s}));
        QCOMPARE(window.session().settings().frmBottomCheck, 0);

        chooseFromMenu(window, u"popupBottom"_s);
        // The choice above turned Bottom on in place of Top, so this one meets the item's second
        // caption and turns Bottom off, leaving neither flag set.
        QCOMPARE(chooseFromMenu(window, u"popupBottom"_s), language.text(u"langPopupBottom2"));
        QCOMPARE(flags(), std::pair(false, false));
        QCOMPARE(window.session().settings().frmBottomCheck, 0);

        QCOMPARE(window.pos(), QPoint(300, 200));
        QCOMPARE(m_fakes.windowHints.skipTaskbarRequests, 1); // never hidden and shown anew
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClockPlatform m_fakes;
};

QTEST_MAIN(TestFrmMainWindowStates)
#include "tst_frm_main_windowstates.moc"
