/*
 * Checks the arithmetic behind moving the clock window to given coordinates: the allowed range,
 * the limits put on typed text, steps that wrap, the start position and the place of the dialog
 * beside its button. QTest runs each _data function first, then calls its partner once per row,
 * which compares results of the hv functions with the expected columns. Screens come from
 * FakeScreenInfo lists, so the real monitors have no influence. Most expected numbers follow from
 * the 170x85 clock and the 1920x1080 primary screen declared at the top.
 */
#include "clock/core/window/movedialog.h"
#include "common/editclamp.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakescreeninfo.h"

#include <QTest>

#include <limits>

using hv::FakeScreenInfo;
using hv::MoveMemory;
using hv::MoveRanges;
using Screens = QList<FakeScreenInfo::Screen>;

namespace {

// Many expected limits are a screen edge minus this size, such as 1920 - 170 = 1750 and 1040 - 85
// = 955. Changing it means working out those rows again.
const QSize clockSize(170, 85);
const Screens oneScreen{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};    // 40-pixel taskbar below
const Screens leftTaskbar{{QRect(0, 0, 1920, 1080), QRect(60, 0, 1860, 1080)}}; // taskbar on the left
const Screens twoScreens{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                         {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
// A second monitor left of and above the primary one: the desktop starts below zero.
const Screens leftOfPrimary{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(-1280, -200, 1280, 1024), QRect(-1280, -200, 1280, 1024)}};

// These three points and the origin differ from each other in both coordinates, so a start
// position taken from the wrong source can't match by chance.
const QPoint windowPos(300, 200);
const QPoint popMovePos(640, 480);
const QPoint confirmed(1200, 30);

} // namespace

namespace hv {

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of MoveRanges; without it a failure would not print the four limits. The returned array is
// allocated on the heap, and QTest frees it after printing.
char *toString(const MoveRanges &r)
{
    return QTest::toString(
        QStringLiteral("left %1..%2, top %3..%4").arg(r.leftMin).arg(r.leftMax).arg(r.topMin).arg(r.topMax));
}

} // namespace hv

class TestMoveDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ranges_data();
    void ranges();
    void clamp_data();
    void clamp();
    void wrap_data();
    void wrap();
    void initialPosition_data();
    void initialPosition();
    void startIsClampedAtOnce_data();
    void startIsClampedAtOnce();
    void besideButton_data();
    void besideButton();
};

void TestMoveDialog::ranges_data()
{
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<int>("taskbarPos");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<MoveRanges>("expected");
    // Against the whole screen the window may run off the right and bottom edges until 5 pixels
    // are left: 1920 - 5 = 1915 and 1080 - 5 = 1075. The clock size plays no part here.
    QTest::newRow("one monitor, whole screen") << oneScreen << 0 << clockSize << MoveRanges{0, 1915, 0, 1075};
    QTest::newRow("one monitor, work area: tops up to 1040 - 85")
        << oneScreen << 1 << clockSize << MoveRanges{0, 1750, 0, 955};
    // The left limit is where the work area starts, 60. The right one is its far edge minus the
    // clock, 60 + 1860 - 170 = 1750, and the full height gives 1080 - 85 = 995.
    QTest::newRow("taskbar on the left") << leftTaskbar << 1 << clockSize << MoveRanges{60, 1750, 0, 995};
    // The range spans both monitors, 1920 + 1280 - 5 = 3195. The height is that of the taller one,
    // 1080 - 5 = 1075, although taskbarPos is 1.
    QTest::newRow("two monitors: the desktop, whatever taskbarPos")
        << twoScreens << 1 << clockSize << MoveRanges{0, 3195, 0, 1075};
    QTest::newRow("monitor left of and above the primary: ends inside the desktop")
        << leftOfPrimary << 1 << clockSize << MoveRanges{-1280, 1915, -200, 1075};
    // 1920 - 2000 and 1040 - 1100 are negative. The maximum is raised to the minimum, so a range
    // is not turned upside down and one position remains.
    QTest::newRow("window larger than the work area") << oneScreen << 1 << QSize(2000, 1100) << MoveRanges{0, 0, 0, 0};
}

void TestMoveDialog::ranges()
{
    QFETCH(Screens, screens);
    QFETCH(int, taskbarPos);
    QFETCH(QSize, window);
    QFETCH(MoveRanges, expected);
    QCOMPARE(hv::moveRanges(FakeScreenInfo(screens), taskbarPos, window), expected);
}

void TestMoveDialog::clamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << "300" << 0 << 300;
    QTest::newRow("letters are the minimum") << "abc" << 0 << 0;
    QTest::newRow("empty is the minimum") << "" << 60 << 60;
    QTest::newRow("below the minimum") << "-5" << 0 << 0;
    // The same text gave 0 in the row before; here the minimum of -1280 lets the sign through,
    // which a desktop that starts below zero needs.
    QTest::newRow("negative inside a desktop left of the primary") << "-5" << -1280 << -5;
    QTest::newRow("above the maximum") << "2000" << 0 << 1750;
    QTest::newRow("group separator is no number") << "1,000" << 0 << 0;
}

void TestMoveDialog::clamp()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, expected);
    QCOMPARE(hv::clampEditValue(text, minimum, 1750), expected);
}

void TestMoveDialog::wrap_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("up inside") << 10 << 1 << 0 << 1750 << 11;
    QTest::newRow("down inside") << 10 << -1 << 0 << 1750 << 9;
    QTest::newRow("up at the maximum") << 1750 << 1 << 0 << 1750 << 0;
    // A minimum other than 0 shows that the step lands on the other end of the range, not on a
    // fixed value.
    QTest::newRow("down at the minimum") << 60 << -1 << 60 << 1750 << 1750;
    QTest::newRow("single value") << 0 << 1 << 0 << 0 << 0;
    constexpr int top = std::numeric_limits<int>::max();
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the
    // limit has to be compared before the step is added.
    QTest::newRow("at the end of int") << top << 1 << -5 << top << -5;
}

void TestMoveDialog::wrap()
{
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(hv::wrappedStep(value, step, minimum, maximum), expected);
}

void TestMoveDialog::initialPosition_data()
{
    QTest::addColumn<int>("popMoveCount");
    QTest::addColumn<QPoint>("firstTime");
    QTest::addColumn<QPoint>("afterConfirm");
    QTest::newRow("0: origin, then the confirmed values") << 0 << QPoint(0, 0) << confirmed;
    QTest::newRow("1: always the origin") << 1 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("2: the window, then the confirmed values") << 2 << windowPos << confirmed;
    QTest::newRow("3: always the window") << 3 << windowPos << windowPos;
    QTest::newRow("4: always popMoveLeft, popMoveTop") << 4 << popMovePos << popMovePos;
    QTest::newRow("unknown code acts as 0") << 7 << QPoint(0, 0) << confirmed;
}

void TestMoveDialog::initialPosition()
{
    QFETCH(int, popMoveCount);
    QFETCH(QPoint, firstTime);
    QFETCH(QPoint, afterConfirm);
    // A fresh memory stands for a first opening. The second call differs just in lastConfirmed, so
    // rows with two different columns are the modes that use it: 0, 2 and the unknown code 7.
    MoveMemory memory;
    QCOMPARE(hv::initialMovePosition(popMoveCount, memory, windowPos, popMovePos), firstTime);
    memory.lastConfirmed = confirmed;
    QCOMPARE(hv::initialMovePosition(popMoveCount, memory, windowPos, popMovePos), afterConfirm);
}

void TestMoveDialog::startIsClampedAtOnce_data()
{
    QTest::addColumn<int>("popMoveCount");
    QTest::addColumn<QPoint>("popMove");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("initial");
    // With taskbarPos 1 the ranges are 0..1750 and 0..955, so 5000 is cut to 1750 and -3 raised to
    // 0, each coordinate by itself.
    QTest::newRow("popMove values beyond the work area") << 4 << QPoint(5000, -3) << windowPos << QPoint(1750, 0);
    QTest::newRow("window over the taskbar") << 3 << popMovePos << QPoint(10, 1000) << QPoint(10, 955);
    QTest::newRow("inside stays") << 4 << popMovePos << windowPos << popMovePos;
}

void TestMoveDialog::startIsClampedAtOnce()
{
    QFETCH(int, popMoveCount);
    QFETCH(QPoint, popMove);
    QFETCH(QPoint, window);
    QFETCH(QPoint, initial);
    hv::Settings settings;
    settings.taskbarPos = 1;
    settings.popMoveCount = popMoveCount;
    settings.popMoveLeft = popMove.x();
    settings.popMoveTop = popMove.y();
    const hv::MoveDialogStart start =
        hv::moveDialogStart(settings, FakeScreenInfo(oneScreen), MoveMemory{}, QRect(window, clockSize));
    // The parentheses around MoveRanges are needed: the preprocessor would take the commas inside
    // the braces as separators between macro arguments.
    QCOMPARE(start.ranges, (MoveRanges{0, 1750, 0, 955}));
    QCOMPARE(start.initial, initial);
}

void TestMoveDialog::besideButton_data()
{
    // A 170x85 clock whose Move button (w / 3 = 20 wide, 15 high) sits at 140,5; a 120x90 dialog.
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits: right of the button, level with its top") << QPoint(300, 200) << QPoint(460, 205);
    // To the right the dialog would start at 1700 + 140 + 20 = 1860 and end at 1980, past 1920. To
    // the left it ends where the button begins: 1840 - 120 = 1720.
    QTest::newRow("would pass the right edge: left of the button") << QPoint(1700, 200) << QPoint(1720, 205);
    QTest::newRow("exactly at the right edge still fits") << QPoint(1640, 200) << QPoint(1800, 205);
    // Level with the top it would reach 1005 + 90 = 1095, past 1080, so its bottom meets the
    // button's: 1005 + 15 - 90 = 930.
    QTest::newRow("would pass the bottom: ends level with its bottom") << QPoint(300, 1000) << QPoint(460, 930);
    QTest::newRow("both") << QPoint(1700, 1000) << QPoint(1720, 930);
}

void TestMoveDialog::besideButton()
{
    QFETCH(QPoint, window);
    QFETCH(QPoint, expected);
    QCOMPARE(hv::moveDialogBesideButton(QRect(window, clockSize), QRect(140, 5, 20, 15), QSize(120, 90),
                                        QSize(1920, 1080)),
             expected);
}

QTEST_GUILESS_MAIN(TestMoveDialog)
#include "tst_movedialog.moc"
