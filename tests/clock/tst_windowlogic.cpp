/*
 * Checks the decisions behind the clock window without opening one: its titles, where it minimises
 * to, how it locks, which skin buttons act, when a move is over and how opaque it is. Except for
 * minimiseTarget, each test is a pair: the slot ending in _data fills a table, and its partner
 * runs once per row and fetches the columns by name. The title rows share one fixed reading and
 * the button rows one small skin. Button presses and moves depend on earlier calls, so those tests
 * keep one object through the whole sequence of a row.
 */
#include "clock/core/face/clockreading.h"
#include "clock/core/window/displaystate.h"
#include "clock/core/window/movesession.h"
#include "clock/core/window/windowopacity.h"
#include "clock/core/window/skinbuttonpresses.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::DisplayState;
using hv::SkinButton;
using hv::TitleUpdate;
using Opt = std::optional<QString>;

Q_DECLARE_METATYPE(TitleUpdate)

namespace {

// The moment is fixed so that the titles can be compared as text. It gives "3/7 9:05:02": month,
// day and hour without a leading zero, minutes and seconds with one.
hv::ClockReading reading()
{
    return hv::readClock(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2)), nullptr);
}

// End at (149, 6) and Lock at (149, 18), both 16 x 12, and an unused Opt button over End.
hv::SkinModel twoButtons()
{
    hv::SkinModel skin;
    // Every button gets the same picture. It is 48 wide for a button of 16, so a third of the
    // width counts as the button's size.
    skin.buttonImage.fill(QImage(48, 12, QImage::Format_RGB32));
    skin.buttonUse[size_t(SkinButton::End)] = 1;
    skin.buttonPos[size_t(SkinButton::End)] = QPoint(149, 6);
    skin.buttonUse[size_t(SkinButton::Lock)] = 1;
    skin.buttonPos[size_t(SkinButton::Lock)] = QPoint(149, 18);
    // Opt gets a place but no buttonUse, so it lies exactly over End without taking part. A press
    // there must still yield End alone.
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
    void moveSession_data();
    void opacity_data();
    void opacity();
    void moveSession();
};

void TestWindowLogic::titles_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("titleChange");
    QTest::addColumn<TitleUpdate>("expected");
    // The state column holds DisplayState as a number: 0 is shown, 1 the taskbar and 2 the tray.
    // The expected strings are optional, and an empty one means that no text is given for that
    // place.
    const QString t = QStringLiteral("3/7 9:05:02");
    const QString tray = QStringLiteral("Horvane - 3/7 9:05:02");
    QTest::newRow("refresh while shown") << "refresh" << 0 << 1 << TitleUpdate{};
    QTest::newRow("refresh in taskbar") << "refresh" << 1 << 1 << TitleUpdate{t, t, Opt()};
    // A refresh in the tray puts the program name before the time, while minimising to the tray,
    // tested below, gives the bare time. The two must not be merged into one rule.
    QTest::newRow("refresh in tray") << "refresh" << 2 << 1 << TitleUpdate{tray, Opt(), tray};
    QTest::newRow("refresh, titles off") << "refresh" << 2 << 0 << TitleUpdate{};
    QTest::newRow("minimise to taskbar") << "minimise" << 1 << 1 << TitleUpdate{t, t, Opt()};
    QTest::newRow("minimise to tray") << "minimise" << 2 << 1 << TitleUpdate{t, Opt(), t};
    QTest::newRow("minimise, titles off") << "minimise" << 2 << 0 << TitleUpdate{};
    const QString h = QStringLiteral("Horvane");
    // Restoring takes neither state nor titleChange: the time is replaced by the plain name in all
    // three places.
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
    // The tray is the target only if the setting is 1 and a tray is there; if either is missing,
    // the taskbar is used.
    QCOMPARE(hv::minimiseTarget(1, true), DisplayState::Tray);
    QCOMPARE(hv::minimiseTarget(1, false), DisplayState::Taskbar); // no tray: the taskbar form
    QCOMPARE(hv::minimiseTarget(0, true), DisplayState::Taskbar);
}

void TestWindowLogic::lockCycle_data()
{
    QTest::addColumn<int>("frmMoveCheck");
    QTest::addColumn<int>("frmMoveWindow");
    QTest::addColumn<int>("next");
    // In frmMoveCheck 0 means locked, 1 the own drag and 2 the system drag. Either drag goes to 0,
    // and from 0 frmMoveWindow decides which one comes back: 0 gives 1, and 1 gives 2.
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
    // The release is on the last pixel of End: 149 + 16 - 1 = 164 and 6 + 12 - 1 = 17. One row
    // further down, at y = 18, Lock begins.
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
    // The release clears the pressed state in every row, also where nothing was hit or the release
    // fell elsewhere.
    QCOMPARE(presses.pressed(), (std::array<int, hv::skinButtonCount>{}));
    // A release never acts twice.
    QCOMPARE(presses.release(skin, release), QList<SkinButton>{});
}

void TestWindowLogic::moveSession_data()
{
    // Steps: "drag" and "system" start a move, "release" is the release reaching the window,
    // "held" and "free" a settle wait ending with the button still held or up.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("activeAfter"); // the clock still ticks ten times a second
    QTest::addColumn<int>("movesOver");    // times the window is to be pulled back and saved
    // Empty parts are skipped, so the row without steps makes no calls at all and checks a fresh
    // session.
    const auto row = [](const char *name, const QString &steps, bool active, int over) {
        QTest::newRow(name) << steps.split(u' ', Qt::SkipEmptyParts) << active << over;
    };
    row("nothing", u""_s, false, 0);
    row("drag held", u"drag"_s, true, 0);
    row("drag released", u"drag release"_s, false, 0);
    row("system move released, settling", u"system release"_s, true, 0);
    // Once the release has been seen, the next settle wait ends the move, even if it reports the
    // button as held. Without a release, "held" keeps the move going and "free" ends it.
    row("click without motion", u"system release held"_s, false, 1);
    row("system move, release went elsewhere", u"system free"_s, false, 1);
    row("system move still held", u"system held held"_s, true, 0);
    QString held;
    // Counting from 1 gives maxSettleWaits - 1 waits, the most a move survives with the button
    // held. The row that adds one more reaches the limit, and the move is given up.
    for (int i = 1; i < hv::MoveSession::maxSettleWaits; ++i)
        held += u" held"_s;
    row("held too long to be true", u"system"_s + held, true, 0);
    row("gives up after the last wait", u"system"_s + held + u" held"_s, false, 1);
    // A settle wait belongs to a system move. One that ends during an own drag must neither stop
    // the drag nor count as a finished move.
    row("settle wait after a drag", u"drag free"_s, true, 0);
    // The second start has to forget the earlier release; otherwise this "held" would end the new
    // move, as it does in the click without motion.
    row("a new press starts afresh", u"system release system held"_s, true, 0);
}

void TestWindowLogic::moveSession()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, activeAfter);
    QFETCH(int, movesOver);
    // One session lives through all steps of the row. Only a settle wait that returns true adds to
    // over, so a drag ended by release() leaves it at 0.
    hv::MoveSession session;
    int over = 0;
    for (const QString &step : steps) {
        if (step == u"drag")
            session.beginDrag(QPoint(3, 4));
        else if (step == u"system")
            session.beginSystemMove();
        else if (step == u"release")
            session.release();
        else
            over += session.settleWaitEnded(step == u"held") ? 1 : 0;
    }
    QCOMPARE(session.active(), activeAfter);
    QCOMPARE(over, movesOver);
}

void TestWindowLogic::opacity_data()
{
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("opacity");
    QTest::newRow("off") << 0 << 100 << 1.0;
    QTest::newRow("half") << 1 << 128 << 128 / 255.0;
    // The count is held between 16 and 255 before it is divided by 255, so 3 becomes 16 / 255 and
    // 900 becomes 255 / 255. A check other than 1 gives full opacity whatever the count.
    QTest::newRow("below the range") << 1 << 3 << 16 / 255.0;
    QTest::newRow("above the range") << 1 << 900 << 1.0;
    QTest::newRow("check out of range") << 2 << 100 << 1.0;
}

void TestWindowLogic::opacity()
{
    QFETCH(int, check);
    QFETCH(int, count);
    QFETCH(double, opacity);
    hv::Settings settings;
    settings.transMainCheck = check;
    settings.transMainCount = count;
    QCOMPARE(hv::mainWindowOpacity(settings), opacity);
}

QTEST_GUILESS_MAIN(TestWindowLogic)
#include "tst_windowlogic.moc"
