/*
 * Drives the real clock window through mouse clicks, drags, close and timer ticks, and checks its
 * state, its composed picture and the settings it leaves on disk. Each test works in a fresh
 * temporary directory; the settings file is written there first if the test needs one, then the
 * window is built on fake platform services, shown and waited for. Time comes from the fake clock,
 * so a test moves it and calls the tick handler itself. Saved results are checked by loading the
 * file again from the same directory.
 */
#include "../common/filebytes.h"
#include "clock/core/settings/settingkeys.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/ui/minimisedpresence.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "common/inidocument.h"
#include "../common/filesizelimit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using hv::DisplayState;
using hv::Tfrm_main;

namespace {

// Centres of the built-in skin's buttons.
const QPoint endButton(157, 12);
// Middle of the 16 by 12 area that lockPictureAfterLeave() copies from 149,30: 149 + 8 = 157 and
// 30 + 6 = 36. Move both together if the built-in skin changes.
const QPoint lockButton(157, 36);
const QPoint minimumButton(157, 24);
// A point clear of the three buttons: a press here starts a drag instead of a button.
const QPoint face(40, 30);

// Call this before constructing Tfrm_main, which has already applied the saved settings when its
// constructor returns. Lines end in CR LF.
void writeSettings(const QString &dir, const QByteArray &text)
{
    writeBytes(QDir(dir).filePath(QStringLiteral("s003All.dat")), text);
}

// The pointer leaves the window: every button is drawn with its normal frame.
QImage lockPictureAfterLeave(QWidget &window, const Tfrm_main &clock)
{
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers the event before it returns, so the frame copied next no longer has the
    // hover picture that a click on the button leaves behind.
    QCoreApplication::sendEvent(&window, &leave);
    return clock.composedFrame().copy(149, 30, 16, 12);
}

} // namespace

// Qt Test runs the private slots in declaration order on one object, so members that init() does
// not reset carry over from one test to the next.
class TestFrmMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsAtSavedPlaceWithBuiltInSkin();
    void endButtonSavesEveryKeyAndEnds();
    void releaseOutsideRunsNothing();
    void lockButtonCycles();
    void dragStopsAtScreenEdge();
    void lockedWindowDoesNotMove();
    void dragHeldStillShowsNoHover();
    void minimiseAndRestore();
    void idleFramesAreNotPushed();
    void idleClockWakesOnlyForChanges_data();
    void idleClockWakesOnlyForChanges();
    void sleepEndsTheClock();
    void fullDiskAtExitIsTold();
    void positionNotSavedAfterADragIsTold();
    void savesWhereTheWindowReallyIs();

private:
    // Replaced in init(), which deletes the previous test's directory along with its settings
    // file.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared by all the tests: init() resets just its time, so recorded failures and other fake
    // state stay until a test clears them.
    FakeClockPlatform m_fakes;
};

void TestFrmMain::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Sets the wall clock to 9:05:02.300 and, beside it, a separate count in milliseconds. Tests
    // that call set() again move both values forward; the title and interval checks depend on this
    // exact start.
    m_fakes.time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 10'000);
}

void TestFrmMain::startsAtSavedPlaceWithBuiltInSkin()
{
    writeSettings(m_dir->path(), "[pos]\r\nmonitorCount=1\r\ndesktopLeft=0\r\ndesktopTop=0\r\ndesktopWidth=1920\r\n"
                                 "desktopHeight=1080\r\nLeft=1900\r\nTop=300\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    QCOMPARE(window.size(), QSize(170, 85));
    // Left=1900 would leave 20 of the window's 170 pixels on a 1920 wide desktop, so it is pulled
    // back to 1920 - 170 = 1750. Top=300 already fits and is unchanged.
    QCOMPARE(window.pos(), QPoint(1750, 300)); // kept on the screen
    QCOMPARE(window.displayState(), DisplayState::Taskbar);
    QCOMPARE(window.session().clockTick().reading().clockMinute, 5); // one tick ran at creation
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool)); // no taskbar entry while shown

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Polled, because the state may still be Taskbar, as it was after construction, when the
    // window is first exposed.
    QTRY_COMPARE(window.displayState(), DisplayState::Shown);
    QCOMPARE(window.windowTitle(), QStringLiteral("Horvane"));
    QCOMPARE(window.shownFrame(), window.composedFrame());
}

void TestFrmMain::endButtonSavesEveryKeyAndEnds()
{
    // No settings file exists yet, so whatever is found in it later was written by the End button.
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(222, 111);
    QSignalSpy ended(&window, &Tfrm_main::terminateRequested);
    // The click delivers press and release before returning, so the signal, the hiding and the
    // save can be checked at once.
    QTest::mouseClick(&window, Qt::LeftButton, {}, endButton);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!window.isVisible());

    const hv::IniDocument ini = hv::IniDocument::load(QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat")));
    // Walks the program's own key table, so a newly added key is covered without touching this
    // test; a failure prints the missing key.
    for (const hv::SettingKey &key : hv::settingKeys())
        QVERIFY2(ini.value(u"data", key.key).has_value(), qPrintable(key.key.toString()));
    // The fallback -1 differs from the expected place, so a missing key fails too. The name is
    // lower case here and capitalised in other tests: the lookup ignores case.
    QCOMPARE(ini.readInt(u"pos", u"left", -1), 222);
    QCOMPARE(ini.readInt(u"pos", u"top", -1), 111);

    // A second start comes back to the same place.
    Tfrm_main again(m_dir->path(), m_fakes.platform());
    QCOMPARE(again.pos(), QPoint(222, 111));
}

void TestFrmMain::releaseOutsideRunsNothing()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ended(&window, &Tfrm_main::terminateRequested);
    // Taken before the press, to prove afterwards that a cancelled press leaves no trace in the
    // picture.
    const QImage normal = window.composedFrame();

    QTest::mousePress(&window, Qt::LeftButton, {}, endButton);
    QVERIFY(window.composedFrame() != normal); // the pressed frame
    QTest::mouseRelease(&window, Qt::LeftButton, {}, face);
    QCOMPARE(ended.size(), 0);
    QCOMPARE(window.composedFrame(), normal); // back to the first frame

    // The reverse order: a press that began on the face must not run the button under the release.
    QTest::mousePress(&window, Qt::LeftButton, {}, face);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, endButton);
    QCOMPARE(ended.size(), 0);
    QVERIFY(window.isVisible());
}

void TestFrmMain::lockButtonCycles()
{
    // frmMoveCheck is left out and starts at its default of 1. The clicks then take it from 1 to 0
    // (locked) and from 0 to 2, since frmMoveWindow=1 selects 2 rather than 1 when unlocking.
    writeSettings(m_dir->path(), "[data]\r\nfrmMoveWindow=1\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.session().settings().frmMoveCheck, 1);
    const QImage movable = lockPictureAfterLeave(window, window);

    QTest::mouseClick(&window, Qt::LeftButton, {}, lockButton);
    QCOMPARE(window.session().settings().frmMoveCheck, 0);
    QVERIFY(lockPictureAfterLeave(window, window) != movable); // the "on" picture

    QTest::mouseClick(&window, Qt::LeftButton, {}, lockButton);
    QCOMPARE(window.session().settings().frmMoveCheck, 2); // frmMoveWindow asks for the system's drag
    QCOMPARE(lockPictureAfterLeave(window, window), movable);
}

void TestFrmMain::dragStopsAtScreenEdge()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(1600, 500);
    QTest::mousePress(&window, Qt::LeftButton, {}, face);
    QTest::mouseMove(&window, face + QPoint(100, 0));
    QCOMPARE(window.pos(), QPoint(1700, 500));
    // This asks for a place beyond 1750, the last Left at which 170 pixels still fit on a 1920
    // wide screen, so the window stops there.
    QTest::mouseMove(&window, face + QPoint(300, 0));
    QCOMPARE(window.pos(), QPoint(1750, 500));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, face);

    // The release saved the position at once.
    const hv::IniDocument ini = hv::IniDocument::load(QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat")));
    QCOMPARE(ini.readInt(u"pos", u"Left", -1), 1750);
}

void TestFrmMain::lockedWindowDoesNotMove()
{
    writeSettings(m_dir->path(), "[data]\r\nfrmMoveCheck=0\r\nhvSaveLimit=1\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(100, 100);
    QTest::mousePress(&window, Qt::LeftButton, {}, face);
    QTest::mouseMove(&window, face + QPoint(50, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, face + QPoint(50, 50));
    QCOMPARE(window.pos(), QPoint(100, 100));
    // hvSaveLimit 1: nothing is written before the clock ends.
    const hv::IniDocument ini = hv::IniDocument::load(QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat")));
    // The file was written with a [data] section alone, so a [pos] section could come only from a
    // save made during the drag.
    QVERIFY(!ini.hasSection(u"pos"));
}

void TestFrmMain::dragHeldStillShowsNoHover()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(500, 500);
    const QRect minimum(149, 18, 16, 12);
    const QImage normal = window.composedFrame().copy(minimum);

    // Grabbed 12 pixels left of the Minimum button and dragged 12 pixels right: the window
    // follows, so the cursor stays on the face.
    const QPoint grab = minimum.topLeft() + QPoint(-12, 6);
    QTest::mousePress(&window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(&window, grab + QPoint(12, 0));
    QCOMPARE(window.pos(), QPoint(512, 500));
    // The tick works out hover afresh, so it would light the button if it used a cursor position
    // from before the window moved.
    window.timer1_Timer();
    QCOMPARE(window.composedFrame().copy(minimum), normal);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, grab);
}

void TestFrmMain::minimiseAndRestore()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.displayState(), DisplayState::Shown);

    QTest::mouseClick(&window, Qt::LeftButton, {}, minimumButton);
    QCOMPARE(window.displayState(), DisplayState::Taskbar); // no tray here
    QVERIFY(!window.isVisible());
    QCOMPARE(window.presence().applicationTitle(), QStringLiteral("3/7 9:05:02"));

    // The titles follow the clock twice a second while minimised.
    m_fakes.time.advance(1000);
    // The fake time is now 9:05:03.300; the titles change when the tick runs, not when the time is
    // advanced.
    window.timer1_Timer();
    QCOMPARE(window.presence().applicationTitle(), QStringLiteral("3/7 9:05:03"));
    QCOMPARE(window.windowTitle(), QStringLiteral("3/7 9:05:03"));

    window.trayIcon1_Click();
    QCOMPARE(window.displayState(), DisplayState::Shown);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Horvane"));
    QCOMPARE(window.presence().applicationTitle(), QStringLiteral("Horvane"));
}

void TestFrmMain::idleFramesAreNotPushed()
{
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.framesPushed() > 0);
    // Lets paints still waiting from the first show finish, so they are not counted against the
    // ticks below.
    QCoreApplication::processEvents();
    const int pushed = window.framesPushed();
    // Ticks within the same half second draw the same frame.
    for (int i = 0; i < 3; ++i) {
        m_fakes.time.advance(100);
        window.timer1_Timer();
        QCoreApplication::processEvents();
    }
    QCOMPARE(window.framesPushed(), pushed);
}

// Supplies the rows for the test of the same name; init() runs again before each row.
void TestFrmMain::idleClockWakesOnlyForChanges_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("interval");
    // The blinking colon changes the face at the half second; a steady one does not. Ticks fall
    // 2 ms after the marks.
    QTest::newRow("blinking colon") << QByteArray("[data]\r\ncolonFrash=1\r\n") << 382;
    QTest::newRow("steady colon") << QByteArray("[data]\r\ncolonFrash=0\r\n") << 882;
}

void TestFrmMain::idleClockWakesOnlyForChanges()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, interval);
    writeSettings(m_dir->path(), settings);
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QEvent leave(QEvent::Leave);
    // Without the pointer leaving, a cursor resting over the window could bring in the shorter
    // hover interval.
    QCoreApplication::sendEvent(&window, &leave);
    m_fakes.time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 3, 120)), 11'000);
    window.timer1_Timer();
    QCOMPARE(window.tickInterval(), interval);

    // With the pointer over the clock every 100 ms mark counts (hover frames follow it).
    QTest::mouseMove(&window, face);
    QEnterEvent enter(face, window.mapToGlobal(face), window.mapToGlobal(face));
    QCoreApplication::sendEvent(&window, &enter);
    m_fakes.time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 3, 230)), 11'110);
    window.timer1_Timer();
    // The next 100 ms mark after 3.230 is 3.300, so the wait is 3.302 - 3.230 = 72 ms.
    QCOMPARE(window.tickInterval(), 72);
}

void TestFrmMain::sleepEndsTheClock()
{
    writeSettings(m_dir->path(), "[data]\r\nsleepCheck=1\r\nsleepMinute=2\r\nclipRecCount=42\r\n");
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ended(&window, &Tfrm_main::terminateRequested);
    // sleepMinute=2 is 120,000 ms. At 119,000 the clock must still run; the further 1,500 makes
    // 120,500, and the next tick ends it.
    m_fakes.time.advance(119'000);
    window.timer1_Timer();
    QCOMPARE(ended.size(), 0);
    m_fakes.time.advance(1'500);
    window.timer1_Timer();
    QCOMPARE(ended.size(), 1);
    const hv::IniDocument ini = hv::IniDocument::load(QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat")));
    QCOMPARE(ini.readInt(u"data", u"clipRecCount", 0), 42);
}

void TestFrmMain::fullDiskAtExitIsTold()
{
    // These 22 bytes fit under the 64 byte limit used below, while a full save writes every key
    // and does not.
    writeSettings(m_dir->path(), "[data]\r\ncolonFrash=0\r\n");
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat"));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();

    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        // The limit lasts for this block, so it covers the save made by close() and is gone before
        // the checks.
        const FileSizeLimit fullDisk(64);
        window.close();
    }
    QCOMPARE(m_fakes.notifier.failures.size(), 1);
    QVERIFY2(m_fakes.notifier.failures.first().contains(QStringLiteral("previous settings file is kept")),
             qPrintable(m_fakes.notifier.failures.first()));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), previous);
}

void TestFrmMain::positionNotSavedAfterADragIsTold()
{
    // The failure recorded by the full disk test is still in the shared notifier and would make
    // the count below 2.
    m_fakes.notifier.failures.clear();
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(500, 500);
    QTest::mousePress(&window, Qt::LeftButton, {}, face);
    QTest::mouseMove(&window, face + QPoint(30, 0));
    {
        const FileSizeLimit fullDisk(64);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, face + QPoint(30, 0));
    }
    // The failed save does not undo the drag: the window stays at 500 + 30.
    QCOMPARE(window.pos(), QPoint(530, 500));
    QCOMPARE(m_fakes.notifier.failures.size(), 1);
    const QString told = m_fakes.notifier.failures.first();
    QVERIFY2(told.contains(QStringLiteral("previous settings file is kept")) && told.contains(QStringLiteral("s003All.dat")),
             qPrintable(told));
}

void TestFrmMain::savesWhereTheWindowReallyIs()
{
    // Qt was told of a move to 0,0 that never happened; the window system knows better.
    Tfrm_main window(m_dir->path(), m_fakes.platform());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(0, 0);
    // The position reported here must win over the 0,0 that pos() holds when close() saves. It
    // stays set in m_fakes, so a test added after this one would start with it.
    m_fakes.windowHints.placed = QPoint(700, 400);
    window.close();
    const hv::IniDocument ini = hv::IniDocument::load(QDir(m_dir->path()).filePath(QStringLiteral("s003All.dat")));
    QCOMPARE(ini.readInt(u"pos", u"Left", -1), 700);
    QCOMPARE(ini.readInt(u"pos", u"Top", -1), 400);
}

QTEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
