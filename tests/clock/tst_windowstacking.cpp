/*
 * Follows the flags frmTopCheck and frmBottomCheck through the three ways they can change: the
 * toggles of WindowStacking, a settings file loaded and saved by ClockSession, and OK on the
 * custom options page. The tests start from given flags and compare the WindowLayer that results,
 * then the flags or the saved file. Fakes take the place of the window manager, the platform and
 * the message window, and the files are written to temporary directories.
 */
#include "../common/filebytes.h"
#include "clock/core/alarms/fake/fakemessagewindow.h"
#include "clock/core/options/optionsexchange.h"
#include "clock/core/options/optionsforms.h"
#include "clock/core/session/clocksession.h"
#include "clock/core/window/windowstacking.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "common/inidocument.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace hv;

Q_DECLARE_METATYPE(hv::WindowLayer)

namespace {

// Call this before adding further columns: the rows stream their values in column order and begin
// with the two flags.
void addLayerColumns()
{
    QTest::addColumn<int>("frmTopCheck");
    QTest::addColumn<int>("frmBottomCheck");
}

Settings withFlags(int top, int bottom)
{
    Settings settings;
    settings.frmTopCheck = top;
    settings.frmBottomCheck = bottom;
    return settings;
}

} // namespace

// Top (always above) and Bottom (always below) exclude each other, in the menu, in the options
// and in the settings file, and the window manager is never asked for both at once.
class TestWindowStacking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseFromEachState_data()
    {
        addLayerColumns();
        QTest::addColumn<bool>("chooseBottom");
        QTest::addColumn<WindowLayer>("layer");
        QTest::addColumn<QStringList>("asked");

        // A minus is a state let go and a plus a state asked for, in the order of the calls. Going
        // back to normal lets go of both and asks for nothing.
        const QStringList top{u"-below"_s, u"+above"_s};
        const QStringList bottom{u"-above"_s, u"+below"_s};
        const QStringList normal{u"-above"_s, u"-below"_s};
        QTest::newRow("normal, Top") << 0 << 0 << false << WindowLayer::Top << top;
        QTest::newRow("normal, Bottom") << 0 << 0 << true << WindowLayer::Bottom << bottom;
        // Choosing the layer that is already on switches it off, so the same toggle leads to
        // Normal here and to Top from the other two states.
        QTest::newRow("Top, Top again") << 1 << 0 << false << WindowLayer::Normal << normal;
        QTest::newRow("Top, Bottom") << 1 << 0 << true << WindowLayer::Bottom << bottom;
        QTest::newRow("Bottom, Top") << 0 << 1 << false << WindowLayer::Top << top;
        QTest::newRow("Bottom, Bottom again") << 0 << 1 << true << WindowLayer::Normal << normal;
    }
    // The state that goes is let go before the other is asked for.
    void chooseFromEachState()
    {
        QFETCH(int, frmTopCheck);
        QFETCH(int, frmBottomCheck);
        QFETCH(bool, chooseBottom);
        QFETCH(WindowLayer, layer);
        Settings settings = withFlags(frmTopCheck, frmBottomCheck);
        FakeWindowManagerHints hints;
        // The toggles write into the settings passed here, which is why the flags can be read back
        // from the local object below.
        WindowStacking stacking(settings, hints);

        if (chooseBottom)
            stacking.toggleBottom();
        else
            stacking.toggleTop();
        QCOMPARE(stacking.layer(), layer);
        QCOMPARE(settings.frmTopCheck, layer == WindowLayer::Top ? 1 : 0);
        QCOMPARE(settings.frmBottomCheck, layer == WindowLayer::Bottom ? 1 : 0);

        // The toggles change the layer and the flags; the hints checked here are read after
        // applyTo() has been given a window.
        QWindow window;
        stacking.applyTo(window);
        QTEST(hints.asked, "asked");
    }

    void settingsFileIsReadWithOneState_data()
    {
        addLayerColumns();
        QTest::addColumn<WindowLayer>("layer");
        QTest::addColumn<int>("savedTop");
        QTest::addColumn<int>("savedBottom");
        // Top wins when both are set, and the save then writes 1 and 0, so the conflict is gone
        // from the file as well.
        QTest::newRow("both set") << 1 << 1 << WindowLayer::Top << 1 << 0;
        QTest::newRow("Bottom") << 0 << 1 << WindowLayer::Bottom << 0 << 1;
        QTest::newRow("neither") << 0 << 0 << WindowLayer::Normal << 0 << 0;
    }
    // A file edited by hand, or by a clock of another branch, may set both: it is read as Top
    // only, and saved so.
    void settingsFileIsReadWithOneState()
    {
        QFETCH(int, frmTopCheck);
        QFETCH(int, frmBottomCheck);
        QFETCH(WindowLayer, layer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = QDir(dir.path()).filePath(u"s003All.dat"_s);
        // The file must be in place before load(), under the same name that is read back after the
        // save.
        writeBytes(file, "[data]\r\nfrmTopCheck=" + QByteArray::number(frmTopCheck)
                             + "\r\nfrmBottomCheck=" + QByteArray::number(frmBottomCheck) + "\r\n");
        FakeClockPlatform fakes;
        FakeMessageWindow messages;
        FakeClockCommands commands;
        ClockSession session(dir.path(), dir.path(), fakes.platform(), messages, commands);
        session.load();
        QCOMPARE(session.windowLayer(), layer);
        // The settings handed to the options window must already be put right, or the page would
        // open with Bottom ticked while the window is on Top.
        QCOMPARE(session.optionsOpening({1920, 1080}, {170, 85}, 1.0).settings.frmBottomCheck,
                 layer == WindowLayer::Bottom ? 1 : 0);

        QVERIFY(session.save({10, 20}));
        const IniDocument saved = IniDocument::load(file);
        // The default of -1 tells a key missing from the saved file apart from a saved 0.
        QTEST(saved.readInt(u"data", u"frmTopCheck", -1), "savedTop");
        QTEST(saved.readInt(u"data", u"frmBottomCheck", -1), "savedBottom");
    }

    // A file without the key, as every older clock wrote it, starts as before.
    void olderFileStartsAsBefore()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only the Top key is written. The missing Bottom key has to count as 0, so that the
        // window stays on Top.
        writeBytes(QDir(dir.path()).filePath(u"s003All.dat"_s), "[data]\r\nfrmTopCheck=1\r\n");
        FakeClockPlatform fakes;
        FakeMessageWindow messages;
        FakeClockCommands commands;
        ClockSession session(dir.path(), dir.path(), fakes.platform(), messages, commands);
        session.load();
        QCOMPARE(session.windowLayer(), WindowLayer::Top);
        QCOMPARE(session.settings().frmBottomCheck, 0);
    }

    void customPageOk_data()
    {
        addLayerColumns();
        QTest::addColumn<bool>("bottomTicked");
        QTest::addColumn<WindowLayer>("layer");
        QTest::newRow("Top, Bottom ticked") << 1 << 0 << true << WindowLayer::Bottom;
        // An unticked Bottom box says nothing about Top, so Top survives OK. Ticking the box
        // clears Top, and unticking it from Bottom gives Normal.
        QTest::newRow("Top, Bottom left") << 1 << 0 << false << WindowLayer::Top;
        QTest::newRow("Bottom, unticked") << 0 << 1 << false << WindowLayer::Normal;
        QTest::newRow("normal, Bottom ticked") << 0 << 0 << true << WindowLayer::Bottom;
    }
    // The custom page has a Bottom box and no Top box: at OK the two never hold 1 together.
    void customPageOk()
    {
        QFETCH(int, frmTopCheck);
        QFETCH(int, frmBottomCheck);
        QFETCH(bool, bottomTicked);
        QFETCH(WindowLayer, layer);
        Settings settings = withFlags(frmTopCheck, frmBottomCheck);
        // The form is filled from the settings, one box is changed as a user would do it, and
        // takeOverCustomPage() writes the result back into the same settings.
        FormValues values = formValues(customPageTable(), settings);
        QCOMPARE(values.checks.value(u"cus_chkBottom"_s), frmBottomCheck == 1);
        values.checks[u"cus_chkBottom"_s] = bottomTicked;

        takeOverCustomPage(values, settings);
        QCOMPARE(windowLayer(settings), layer);
        QVERIFY(settings.frmTopCheck + settings.frmBottomCheck <= 1);
    }
};

// This test creates a QWindow, which needs a GUI application object, so the guiless main used for
// the other tests would not do here.
QTEST_MAIN(TestWindowStacking)
#include "tst_windowstacking.moc"
