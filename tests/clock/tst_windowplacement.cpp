/*
 * Checks where the clock window ends up at start, during a drag and after a change of size, on
 * made-up screens. Each screen is a pair of rectangles, the whole area and the work area without
 * the taskbar. At start and in a drag, taskbarPos chooses which of them limits the window: 0 the
 * whole screen, 1 the work area. With two screens the tests expect no limit at all.
 */
#include "clock/core/window/windowplacement.h"
#include "clock/platform/fake/fakescreeninfo.h"

#include <QTest>

using hv::FakeScreenInfo;
using Screens = QList<FakeScreenInfo::Screen>;

namespace {

// The expected edges follow from this size. On the 1920 x 1080 screen the window's corner can go
// to 1920 - 170 = 1750 and 1080 - 85 = 995, or to 1040 - 85 = 955 above the bottom taskbar.
const QSize clockSize(170, 85);
const Screens oneScreen{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};          // taskbar at the bottom
const Screens leftTaskbar{{QRect(0, 0, 1920, 1080), QRect(60, 0, 1860, 1080)}};       // taskbar on the left
const Screens twoScreens{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                         {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void atStart_data();
    void atStart();
    void drag_data();
    void drag();
    void afterResize();
};

void TestWindowPlacement::atStart_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<int>("taskbarPos");
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("inside stays") << oneScreen << 0 << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("negative goes to 0") << oneScreen << 0 << QPoint(-40, -5) << QPoint(0, 0);
    QTest::newRow("beyond the screen") << oneScreen << 0 << QPoint(1900, 1070) << QPoint(1750, 995);
    QTest::newRow("over the taskbar, screen rule") << oneScreen << 0 << QPoint(10, 990) << QPoint(10, 990);
    QTest::newRow("over the taskbar, work area rule") << oneScreen << 1 << QPoint(10, 990) << QPoint(10, 955);
    // The lower limit is the work area's own corner, not 0: here it starts at x = 60, so a saved 0
    // is moved there.
    QTest::newRow("left taskbar: 0 becomes its edge") << leftTaskbar << 1 << QPoint(0, 0) << QPoint(60, 0);
    QTest::newRow("left taskbar, screen rule") << leftTaskbar << 0 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("two monitors: unchanged") << twoScreens << 0 << QPoint(2500, 900) << QPoint(2500, 900);
    // This point lies on neither screen and is still kept, so a saved place is not corrected as
    // soon as there is a second screen.
    QTest::newRow("two monitors: even outside all") << twoScreens << 1 << QPoint(-500, 3000) << QPoint(-500, 3000);
}

void TestWindowPlacement::atStart()
{
    QFETCH(Screens, screens);
    QFETCH(int, taskbarPos);
    QFETCH(QPoint, saved);
    QFETCH(QPoint, placed);
    QCOMPARE(hv::placeAtStart(saved, clockSize, FakeScreenInfo(screens), taskbarPos), placed);
}

void TestWindowPlacement::drag_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<int>("taskbarPos");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("free") << oneScreen << 0 << QPoint(100, 100) << QPoint(25, -30) << QPoint(125, 70);
    // The offset is added first and the sum then limited: 1700 + 400 = 2100 becomes 1750.
    QTest::newRow("stops at the right edge") << oneScreen << 0 << QPoint(1700, 100) << QPoint(400, 0) << QPoint(1750, 100);
    QTest::newRow("stops at the left edge") << oneScreen << 0 << QPoint(20, 100) << QPoint(-400, 0) << QPoint(0, 100);
    QTest::newRow("stops above the taskbar") << oneScreen << 1 << QPoint(20, 900) << QPoint(0, 400) << QPoint(20, 955);
    QTest::newRow("onto the taskbar, screen rule") << oneScreen << 0 << QPoint(20, 900) << QPoint(0, 400) << QPoint(20, 995);
    // The sum (2100, -200) is kept although its y is above both screens.
    QTest::newRow("two monitors move freely") << twoScreens << 0 << QPoint(1700, 100) << QPoint(400, -300) << QPoint(2100, -200);
}

void TestWindowPlacement::drag()
{
    QFETCH(Screens, screens);
    QFETCH(int, taskbarPos);
    QFETCH(QPoint, from);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, to);
    QCOMPARE(hv::dragTo(from, offset, clockSize, FakeScreenInfo(screens), taskbarPos), to);
}

// The limit is the whole screen, as no taskbarPos is passed: 1920 - 400 = 1520 and 1080 - 300 =
// 780, where the work area would give 740. A negative x stays, and with two screens nothing moves.
void TestWindowPlacement::afterResize()
{
    // A larger skin pulls the window back from the right and bottom edges only.
    QCOMPARE(hv::placeAfterResize(QPoint(1800, 1000), QSize(400, 300), FakeScreenInfo(oneScreen)), QPoint(1520, 780));
    QCOMPARE(hv::placeAfterResize(QPoint(-30, 10), QSize(400, 300), FakeScreenInfo(oneScreen)), QPoint(-30, 10));
    QCOMPARE(hv::placeAfterResize(QPoint(1800, 1000), QSize(400, 300), FakeScreenInfo(twoScreens)), QPoint(1800, 1000));
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
