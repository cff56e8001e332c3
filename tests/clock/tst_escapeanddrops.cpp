/*
 * Tests two pieces of window logic that work on plain values. CursorEscape is driven as a state
 * machine: pointerMoved starts an escape, tick and returnHome end it, and pressed and released
 * hold the window in between; each hands back a new window position or nothing. The drop tests
 * check how a path's extension decides its kind and how planDrop applies the launcher's limit to a
 * whole drop.
 */
#include "clock/core/window/cursorescape.h"
#include "clock/core/window/droppedfiles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::CursorEscape;
using State = hv::CursorEscape::State;

namespace {

// The width is also the distance of an escape, and the hot area is two widths wide: 340 px.
constexpr QSize clockSize(170, 85);
constexpr int desktopRight = 1920;

QStringList numbered(int count, const QString &stem)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(stem.arg(i));
    return paths;
}

} // namespace

class TestEscapeAndDrops : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesToTheSideWhereItFits_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("movedTo");
        QTest::addColumn<int>("state");
        QTest::addColumn<QRect>("hotArea");
        // The right edge 100 px from the screen's: a second width would pass it.
        QTest::newRow("100 px from the right edge") << 1920 - 100 - 170 << 1920 - 100 - 340 << int(State::Left)
                                                    << QRect(0, 0, 340, 85);
        // 1580 + 340 is exactly 1920, which still counts as fitting. The hot area is relative to
        // the escaped window, so after a move to the right it starts at -170 to take in the old
        // place.
        QTest::newRow("just fits to the right") << 1920 - 340 << 1920 - 170 << int(State::Right)
                                                << QRect(-170, 0, 340, 85);
        QTest::newRow("at the left edge") << 0 << 170 << int(State::Right) << QRect(-170, 0, 340, 85);
    }
    void escapesToTheSideWhereItFits()
    {
        QFETCH(int, left);
        QFETCH(int, movedTo);
        QFETCH(int, state);
        QFETCH(QRect, hotArea);
        CursorEscape escape;
        QCOMPARE(escape.pointerMoved(QPoint(left, 300), clockSize, desktopRight), QPoint(movedTo, 300));
        QCOMPARE(int(escape.state()), state);
        QCOMPARE(escape.hotArea(), hotArea);
        QVERIFY(escape.watchesPointer());
        // Moving again over the escaped window does not move it on.
        QCOMPARE(escape.pointerMoved(QPoint(movedTo, 300), clockSize, desktopRight), std::nullopt);
    }

    // The window comes back once the pointer leaves the hot area, whichever edge it crosses.
    void returnsWhenThePointerLeavesTheHotArea_data()
    {
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The hot area is 340 wide from 0, so 339 is its last column and 340 the first one
        // outside.
        QTest::newRow("past the old place's right edge") << QPoint(339, 40) << QPoint(340, 40);
        QTest::newRow("past the left edge") << QPoint(0, 40) << QPoint(-1, 40);
        QTest::newRow("above") << QPoint(200, 0) << QPoint(200, -1);
        QTest::newRow("below") << QPoint(200, 84) << QPoint(200, 85);
    }
    void returnsWhenThePointerLeavesTheHotArea()
    {
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        CursorEscape escape;
        // 1650 + 340 = 1990 passes 1920, so the escape goes left, to 1480.
        const QPoint home(1650, 300);
        // The result is dereferenced unchecked, which is only valid because the first move from
        // Idle gives a position here.
        const QPoint escaped = *escape.pointerMoved(home, clockSize, desktopRight);
        // The pointer is given relative to the window, while the window's own position is in
        // screen coordinates.
        QCOMPARE(escape.tick(inside, escaped, clockSize), std::nullopt);
        QCOMPARE(escape.state(), State::Left);
        QCOMPARE(escape.tick(outside, escaped, clockSize), home);
        QCOMPARE(escape.state(), State::Idle);
        QVERIFY(!escape.watchesPointer());
    }

    void escapedToTheRightComesBackLeft()
    {
        CursorEscape escape;
        const QPoint escaped = *escape.pointerMoved(QPoint(100, 300), clockSize, desktopRight);
        // The window went from 100 to 270 and its hot area starts at -170, so -171 is the first
        // column outside.
        QCOMPARE(escape.tick(QPoint(-171, 10), escaped, clockSize), QPoint(100, 300));
    }

    // A press holds the window where it escaped to; after the release, leaving the hot area
    // ends the escape without moving it.
    void pressHoldsTheWindow()
    {
        CursorEscape escape;
        const QPoint escaped = *escape.pointerMoved(QPoint(1650, 300), clockSize, desktopRight);
        escape.pressed();
        QCOMPARE(escape.state(), State::Held);
        // The pointer is well outside the hot area, but neither tick nor returnHome may move a
        // held window.
        QCOMPARE(escape.tick(QPoint(-50, -50), escaped, clockSize), std::nullopt);
        QCOMPARE(escape.returnHome(escaped, clockSize), std::nullopt);
        escape.released();
        QCOMPARE(escape.state(), State::Released);
        // A pointer still inside keeps the Released state; only the next tick, from outside, leads
        // to Idle, and it gives no position.
        QCOMPARE(escape.tick(QPoint(10, 10), escaped, clockSize), std::nullopt);
        QCOMPARE(escape.state(), State::Released);
        QCOMPARE(escape.tick(QPoint(-50, -50), escaped, clockSize), std::nullopt);
        QCOMPARE(escape.state(), State::Idle);
    }

    void menuClosingBringsItBack()
    {
        CursorEscape escape;
        const QPoint escaped = *escape.pointerMoved(QPoint(1650, 300), clockSize, desktopRight);
        // Unlike tick, returnHome takes no pointer position, so the window goes back wherever the
        // pointer is. Once Idle, a second call has nothing to undo.
        QCOMPARE(escape.returnHome(escaped, clockSize), QPoint(1650, 300));
        QCOMPARE(escape.state(), State::Idle);
        QCOMPARE(escape.returnHome(QPoint(1650, 300), clockSize), std::nullopt);
    }

    void dropsByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("skin") << u"/skins/a.hm1"_s << int(hv::DropKind::Skin);
        QTest::newRow("skin in capitals") << u"/skins/SKIN.HM1"_s << int(hv::DropKind::Skin);
        QTest::newRow("language in capitals") << u"/x/X.STR"_s << int(hv::DropKind::Language);
        // Only the last extension decides, and whatever is neither skin nor language goes to the
        // launcher.
        QTest::newRow("archive is no skin") << u"/skins/a.hm1.zip"_s << int(hv::DropKind::Launcher);
        QTest::newRow("program") << u"/usr/bin/true"_s << int(hv::DropKind::Launcher);
        QTest::newRow("folder") << u"/home/user/"_s << int(hv::DropKind::Launcher);
    }
    void dropsByExtension()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(hv::dropKind(path)), kind);
    }

    void launcherLimit_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("taken");
        QTest::newRow("98 + 2 are added") << 98 << numbered(2, u"/f%1.txt"_s) << false << 2;
        // The limit is 100 entries and works as all or nothing: 98 + 3 = 101, so not even the two
        // that would fit are taken.
        QTest::newRow("98 + 3 are refused") << 98 << numbered(3, u"/f%1.txt"_s) << true << 0;
        // Only the launcher file b.txt is refused. The skin and the language file need no entry,
        // which leaves two taken although the launcher is reported full.
        QTest::newRow("a full launcher still takes a skin")
            << 100 << QStringList{u"/a.hm1"_s, u"/b.txt"_s, u"/c.str"_s} << true << 2;
        QTest::newRow("skins do not count") << 99 << QStringList{u"/a.hm1"_s, u"/b.hm1"_s, u"/c.txt"_s} << false << 3;
    }
    void launcherLimit()
    {
        QFETCH(int, entries);
        QFETCH(QStringList, dropped);
        QFETCH(bool, full);
        QFETCH(int, taken);
        const hv::DropPlan plan = hv::planDrop(dropped, entries);
        QCOMPARE(plan.launcherFull, full);
        QCOMPARE(plan.files.size(), taken);
        // Whatever is taken keeps the drop order.
        qsizetype at = 0;
        for (const hv::DroppedFile &file : plan.files) {
            // The search starts at the previous hit, so a file taken out of order is not found and
            // gives -1.
            at = dropped.indexOf(file.path, at);
            QVERIFY(at >= 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestEscapeAndDrops)
#include "tst_escapeanddrops.moc"
