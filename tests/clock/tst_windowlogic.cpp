#include "clock/core/clockreading.h"
#include "clock/core/displaystate.h"
#include "clock/core/skinbuttonpresses.h"

#include <QTest>

using hv::DisplayState;
using hv::SkinButton;
using hv::TitleUpdate;
using Opt = std::optional<QString>;

Q_DECLARE_METATYPE(TitleUpdate)

namespace {

hv::ClockReading reading()
{
    return hv::readClock(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2)), nullptr);
}

// End at (149, 6) and Lock at (149, 18), both 16 x 12, and an unused Opt button over End.
hv::SkinModel twoButtons()
{
    hv::SkinModel skin;
    skin.buttonImage.fill(QImage(48, 12, QImage::Format_RGB32));
    skin.buttonUse[size_t(SkinButton::End)] = 1;
    skin.buttonPos[size_t(SkinButton::End)] = QPoint(149, 6);
    skin.buttonUse[size_t(SkinButton::Lock)] = 1;
    skin.buttonPos[size_t(SkinButton::Lock)] = QPoint(149, 18);
    skin.buttonPos[size_t(SkinButton::Opt)] = QPoint(149, 6);
    return skin;
}

} // namespace

class TestWindowLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titles_data();
    void titles();
    void minimiseTarget();
    void lockCycle_data();
    void lockCycle();
    void pressAndRelease_data();
    void pressAndRelease();
};

void TestWindowLogic::titles_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("titleChange");
    QTest::addColumn<TitleUpdate>("expected");
    const QString t = QStringLiteral("3/7 9:05:02");
    const QString tray = QStringLiteral("Horvane - 3/7 9:05:02");
    QTest::newRow("refresh while shown") << "refresh" << 0 << 1 << TitleUpdate{};
    QTest::newRow("refresh in taskbar") << "refresh" << 1 << 1 << TitleUpdate{t, t, Opt()};
    QTest::newRow("refresh in tray") << "refresh" << 2 << 1 << TitleUpdate{tray, Opt(), tray};
    QTest::newRow("refresh, titles off") << "refresh" << 2 << 0 << TitleUpdate{};
    QTest::newRow("minimise to taskbar") << "minimise" << 1 << 1 << TitleUpdate{t, t, Opt()};
    QTest::newRow("minimise to tray") << "minimise" << 2 << 1 << TitleUpdate{t, Opt(), t};
    QTest::newRow("minimise, titles off") << "minimise" << 2 << 0 << TitleUpdate{};
    const QString h = QStringLiteral("Horvane");
    QTest::newRow("restore") << "restore" << 0 << 1 << TitleUpdate{h, h, h};
}

void TestWindowLogic::titles()
{
    QFETCH(QString, event);
    QFETCH(int, state);
    QFETCH(int, titleChange);
    QFETCH(TitleUpdate, expected);
    TitleUpdate got;
    if (event == u"refresh")
        got = hv::titlesOnRefresh(DisplayState(state), titleChange, reading());
    else if (event == u"minimise")
        got = hv::titlesOnMinimise(DisplayState(state), titleChange, reading());
    else
        got = hv::titlesOnRestore();
    QCOMPARE(got.applicationTitle, expected.applicationTitle);
    QCOMPARE(got.caption, expected.caption);
    QCOMPARE(got.trayTip, expected.trayTip);
}

void TestWindowLogic::minimiseTarget()
{
    QCOMPARE(hv::minimiseTarget(1, true), DisplayState::Tray);
    QCOMPARE(hv::minimiseTarget(1, false), DisplayState::Taskbar); // no tray: the taskbar form
    QCOMPARE(hv::minimiseTarget(0, true), DisplayState::Taskbar);
}

void TestWindowLogic::lockCycle_data()
{
    QTest::addColumn<int>("frmMoveCheck");
    QTest::addColumn<int>("frmMoveWindow");
    QTest::addColumn<int>("next");
    QTest::newRow("own drag locks") << 1 << 0 << 0;
    QTest::newRow("system drag locks") << 2 << 1 << 0;
    QTest::newRow("unlock to own drag") << 0 << 0 << 1;
    QTest::newRow("unlock to system drag") << 0 << 1 << 2;
}

void TestWindowLogic::lockCycle()
{
    QFETCH(int, frmMoveCheck);
    QFETCH(int, frmMoveWindow);
    QFETCH(int, next);
    QCOMPARE(hv::nextMoveCheck(frmMoveCheck, frmMoveWindow), next);
}

void TestWindowLogic::pressAndRelease_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QList<SkinButton>>("actions");
    QTest::newRow("press and release on End") << QPoint(150, 7) << QPoint(164, 17) << true << QList<SkinButton>{SkinButton::End};
    QTest::newRow("press on End, release outside") << QPoint(150, 7) << QPoint(100, 7) << true << QList<SkinButton>{};
    QTest::newRow("press on End, release on Lock") << QPoint(150, 7) << QPoint(150, 20) << true << QList<SkinButton>{};
    QTest::newRow("press outside, release on End") << QPoint(100, 7) << QPoint(150, 7) << false << QList<SkinButton>{};
    QTest::newRow("unused button never acts") << QPoint(160, 10) << QPoint(160, 10) << true << QList<SkinButton>{SkinButton::End};
}

void TestWindowLogic::pressAndRelease()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, hit);
    QFETCH(QList<SkinButton>, actions);
    const hv::SkinModel skin = twoButtons();
    hv::SkinButtonPresses presses;
    QCOMPARE(presses.press(skin, press), hit);
    QCOMPARE(presses.release(skin, release), actions);
    QCOMPARE(presses.pressed(), (std::array<int, hv::skinButtonCount>{}));
    // A release never acts twice.
    QCOMPARE(presses.release(skin, release), QList<SkinButton>{});
}

QTEST_GUILESS_MAIN(TestWindowLogic)
#include "tst_windowlogic.moc"
