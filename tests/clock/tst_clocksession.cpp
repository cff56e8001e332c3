#include "../common/filebytes.h"
#include "../common/filesizelimit.h"
#include "clock/core/alarms/fake/fakemessagewindow.h"
#include "clock/core/options/optionsexchange.h"
#include "clock/core/session/clocksession.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "common/inidocument.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

// The single monitor of the fakes, as the settings file records it.
const QByteArray monitors = "[pos]\r\nmonitorCount=1\r\ndesktopLeft=0\r\ndesktopTop=0\r\ndesktopWidth=1920\r\n"
                            "desktopHeight=1080\r\n";
// Enabled, with message, 0 minutes 10 seconds, no action, message "Tea!".
const QByteArray tenSeconds = "1_1_0000_10_00_0000_0031_0004_Tea!";

// A session on the fakes with no window: the message window and the window's commands are
// fakes too.
struct Session
{
    explicit Session(const QString &dataDir)
        : session(dataDir, QStringLiteral(HV_PROGRAM_DIR), fakes.platform(), messages, commands)
    {
    }

    FakeClockPlatform fakes;
    FakeMessageWindow messages;
    FakeClockCommands commands;
    ClockSession session;
};

} // namespace

class TestClockSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // What was saved comes back at the next start; lines the clock does not know stay.
    void loadsWhatItSaved()
    {
        writeBytes(path(u"s003All.dat"_s), "; mine\r\n" + monitors + "Left=300\r\nTop=200\r\n[data]\r\nfrmTopCheck=1\r\n");
        writeBytes(path(u"s001Cont.dat"_s), tenSeconds + "\r\n");
        writeBytes(path(u"s001Laun.dat"_s), "https://example.org\r\n");
        {
            Session first(m_dir->path());
            QCOMPARE(first.session.load(), QPoint(300, 200));
            QCOMPARE(first.session.settings().frmTopCheck, 1);
            QCOMPARE(first.session.timers().lists().countdown().lines().size(), 1);
            QCOMPARE(first.session.launcher().entries(), QStringList{u"https://example.org"_s});
            QCOMPARE(first.session.skin().background[0].size(), QSize(170, 85)); // the built-in skin
            QVERIFY(!first.session.language().text(u"langMainLauncherNotAdd1").isEmpty());

            first.session.toggleTop();
            QVERIFY(first.session.save(QPoint(40, 50)));
        }
        QVERIFY(readBytes(path(u"s003All.dat"_s)).startsWith("; mine\r\n"));
        Session second(m_dir->path());
        QCOMPARE(second.session.load(), QPoint(40, 50));
        QCOMPARE(second.session.settings().frmTopCheck, 0);
        QCOMPARE(second.session.launcher().entries(), QStringList{u"https://example.org"_s});
    }

    // A full disk: the user is told, and the settings file keeps what it held.
    void saveFailureIsToldAndKeepsTheFile()
    {
        writeBytes(path(u"s003All.dat"_s), "[data]\r\ncolonFrash=0\r\n");
        const QByteArray before = readBytes(path(u"s003All.dat"_s));
        Session clock(m_dir->path());
        clock.session.load();
        clock.session.toggleTop();
        bool saved = true;
        {
            const FileSizeLimit fullDisk(64);
            saved = clock.session.save(QPoint(10, 10));
        }
        QVERIFY(!saved);
        QCOMPARE(clock.fakes.notifier.failures.size(), 1);
        QVERIFY(clock.fakes.notifier.failures.first().contains(u"s003All.dat"_s));
        QCOMPARE(readBytes(path(u"s003All.dat"_s)), before);
    }

    void takesOverTheOptionsResult_data()
    {
        QTest::addColumn<int>("hvSaveLimit");
        QTest::addColumn<bool>("savedAtOnce");
        QTest::newRow("saved at once") << 0 << true;
        QTest::newRow("saved at the end") << 1 << false;
    }

    // OK's values replace the session's; the window is fitted to the skin loaded again, the
    // settings are saved at once when the user asked for it, and the alarm in progress ends.
    void takesOverTheOptionsResult()
    {
        QFETCH(int, hvSaveLimit);
        QFETCH(bool, savedAtOnce);
        writeBytes(path(u"s003All.dat"_s), monitors + "[data]\r\nfrmTopCheck=0\r\n");
        Session clock(m_dir->path());
        clock.session.load();
        clock.session.showNotice({{u"C"_s, u"1"_s, u"2"_s, u"3"_s}, 1, false});
        QVERIFY(clock.messages.shown);
        const int launcherRevision = clock.session.launcherRevision();

        const OptionsOpening opening = clock.session.optionsOpening(QSize(1920, 1080), QSize(170, 85), 1.0);
        OptionsResult result{opening.settings, opening.timerLines, {}, {u"https://example.org"_s},
                             opening.settings.langFileName};
        result.settings.frmTopCheck = 1;
        result.settings.hvSaveLimit = hvSaveLimit;
        result.settings.skinFileMain = path(u"missing.hm1"_s);
        result.timerLines[3] = QStringList{QString::fromLatin1(tenSeconds)};

        QStringList steps;
        clock.session.takeOverOptions(
            result,
            [&] {
                // The skin is loaded before the window takes its size: a file that gave way to
                // the built-in skin is forgotten.
                steps.append(u"fit "_s + clock.session.settings().skinFileMain);
            },
            [&] {
                steps.append(u"home"_s);
                return QPoint(33, 44);
            });

        QCOMPARE(steps, savedAtOnce ? (QStringList{u"fit "_s, u"home"_s}) : (QStringList{u"fit "_s}));
        QCOMPARE(clock.session.settings().frmTopCheck, 1);
        QCOMPARE(clock.session.timers().lists().countdown().lines().size(), 1);
        QCOMPARE(clock.session.launcher().entries(), QStringList{u"https://example.org"_s});
        QVERIFY(clock.session.launcherRevision() != launcherRevision);
        QVERIFY(!clock.messages.shown);
        const IniDocument ini = IniDocument::load(path(u"s003All.dat"_s));
        QCOMPARE(ini.readInt(u"data", u"frmTopCheck", -1), savedAtOnce ? 1 : 0);
        QCOMPARE(ini.readInt(u"pos", u"Left", -1), savedAtOnce ? 33 : -1);
    }

    // Opening a media file waits in a nested event loop: a tick, a button or the message
    // window's OK that comes meanwhile must not reach the alarm code a second time.
    void alarmCodeNeverRunsTwice()
    {
        writeBytes(path(u"s001Cont.dat"_s), tenSeconds + "\r\n");
        Session clock(m_dir->path());
        clock.session.load();
        clock.session.showNotice({{u"C"_s, u"1"_s, u"2"_s, u"3"_s}, 1, false});
        const int closed = clock.messages.closeCount;

        bool innerRan = false;
        clock.session.runAlarmCode([&] {
            clock.session.runAlarmCode([&] { innerRan = true; });
            clock.session.startPauseReleased();
            clock.session.engineTick();
            clock.session.messageOk();
            QCOMPARE(clock.messages.closeCount, closed); // OK waits for the code under way
        });

        QVERIFY(!innerRan);
        QCOMPARE(clock.session.timers().countdown().countdownState(), CountdownState::Stopped);
        QCOMPARE(clock.messages.closeCount, closed + 1); // then it is carried out
        QVERIFY(!clock.session.engineTickArmed());

        // Outside the alarm code the same button starts the countdown and arms the engine's tick.
        clock.session.startPauseReleased();
        QCOMPARE(clock.session.timers().countdown().countdownState(), CountdownState::Started);
        QVERIFY(clock.session.engineTickArmed());
        clock.session.end();
        QVERIFY(!clock.session.engineTickArmed());
    }

    // Snooze closes the alarm's message and brings the same alarm back after snoozeMinutes, by
    // the clock's time; "Cancel snooze" takes every pending one away, from the file too.
    void snoozeBringsTheAlarmBack()
    {
        writeBytes(path(u"s003All.dat"_s), monitors + "[data]\r\nsnoozeMinutes=1\r\n");
        writeBytes(path(u"s001Stan.dat"_s), "1111111_1_07_00_00_0_00_01_0000_0043_0003_Up!\r\n");
        Session clock(m_dir->path());
        clock.fakes.time.set(QDateTime(QDate(2026, 12, 14), QTime(6, 59, 58)), 10'000);
        clock.session.load();
        const auto runUntil = [&clock](const QTime &until) {
            while (clock.fakes.time.now().time() < until) {
                clock.fakes.time.advance(100);
                clock.session.tick();
            }
        };
        runUntil(QTime(7, 0, 0, 100));
        QVERIFY(clock.messages.shown);
        QVERIFY(clock.messages.offersSnooze);
        const hv::MessageTexts alarm = clock.messages.texts();

        clock.session.messageSnooze();
        QVERIFY(!clock.messages.shown);
        QCOMPARE(clock.session.timers().engine().alarmState(), AlarmState());
        QVERIFY(clock.session.menuInput().snoozePending);
        QVERIFY(readBytes(path(u"s010Snooze.dat"_s)).startsWith("20261214070100 tr0000100"));
        runUntil(QTime(7, 0, 59, 900));
        QVERIFY(!clock.messages.shown);
        runUntil(QTime(7, 1, 0, 100));
        QVERIFY(clock.messages.shown);
        QCOMPARE(clock.messages.texts(), alarm);
        QVERIFY(!clock.session.menuInput().snoozePending);

        clock.session.messageSnooze();
        QVERIFY(clock.session.menuInput().snoozePending);
        clock.session.cancelSnooze();
        QVERIFY(!clock.session.menuInput().snoozePending);
        QCOMPARE(readBytes(path(u"s010Snooze.dat"_s)), QByteArray());
        runUntil(QTime(7, 3, 0));
        QVERIFY(!clock.messages.shown);
    }

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestClockSession)
#include "tst_clocksession.moc"
