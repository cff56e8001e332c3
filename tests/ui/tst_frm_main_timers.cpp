#include "../common/filebytes.h"
#include "clock/ui/tfrm_msg.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "skin/model/defaultskin.h"
#include "skin/render/skinbuttons.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::CountdownState;
using hv::Tfrm_main;
namespace fx = skinfile_fixture;

namespace {

// Enabled, with message, 0 minutes 10 seconds, no action, message "Tea!".
const QByteArray tenSeconds = "1_1_0000_10_00_0000_0031_0004_Tea!";
const QByteArray disabled = "0_0_0000_10_00_0000_0031_0000_";
// Every day at 09:05:05, no message, runs the command "true", queued once.
const QByteArray atFiveSeconds = "1111111_0_09_05_05_0_41_01_0004_0047_0000_true";
// Every day at 09:05:05, with message, no action: two lines whose messages are "one" and "two".
const QByteArray twoMessages = "1111111_1_09_05_05_0_00_01_0000_0043_0003_one\r\n"
                               "1111111_1_09_05_05_0_00_01_0000_0043_0003_two\r\n";
// Every day at 09:05:05, no message, plays /music/long.mp3.
const QByteArray music = "1111111_0_09_05_05_0_01_01_0015_0058_0000_/music/long.mp3";

// The built-in skin with its Start/Pause and Stop buttons shown.
hv::SkinModel skinWithCountdownButtons()
{
    hv::SkinModel skin = *hv::buildDefaultSkin();
    skin.transparencyMode = 1; // a skin file's plainest mode
    skin.buttonUse[size_t(hv::SkinButton::Start)] = 1;
    skin.buttonUse[size_t(hv::SkinButton::Stop)] = 1;
    skin.buttonPos[size_t(hv::SkinButton::Start)] = QPoint(120, 4);
    skin.buttonPos[size_t(hv::SkinButton::Stop)] = QPoint(120, 30);
    return skin;
}

} // namespace

class TestFrmMainTimers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_fakes.alarms = hv::FakeAlarmPlatform();
        m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        m_fakes.time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 10'000);
    }

    // Started, paused, resumed and run out from the skin's buttons, shown on the face, with the
    // engine's quarter ticks exactly while the countdown is under way.
    void countdownRunsFromTheSkinButtons()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Cont.dat"_s), tenSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QVERIFY(!window->timer2Active());

        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Started);
        QVERIFY(window->timer2Active());
        const QDateTime started = m_fakes.time.now();
        const hv::Tfrm_msg &message = window->messageWindow();

        runFor(*window, 3'000);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Running);
        const int left = window->session().timers().countdown().remainingSeconds();
        QCOMPARE(left, 6);
        const QImage shown = window->composedFrame();

        // Paused for a minute: the count stands still and the engine goes back to the clock tick.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Paused);
        QVERIFY(!window->timer2Active());
        runFor(*window, 60'000);
        QCOMPARE(window->session().timers().countdown().remainingSeconds(), left);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Running);

        runFor(*window, 1'000);
        QVERIFY(window->composedFrame() != shown); // the display counts down
        while (!message.isVisible() && m_fakes.time.now() < started.addSecs(100))
            runFor(*window, 100);
        QVERIFY(message.isVisible());
        const qint64 ranMs = started.msecsTo(m_fakes.time.now()) - 60'000;
        QVERIFY2(ranMs >= 9'000 && ranMs <= 10'100, qPrintable(QString::number(ranMs)));
        const hv::LanguageTable &language = window->session().language();
        QCOMPARE(message.texts(), (hv::MessageTexts{language.text(u"langMainCountdownExeCap1"),
                                                    language.text(u"langMainCountdownExeMsg1"),
                                                    "0"_L1 + language.text(u"langTimerCountdownMinute") + " 10"_L1
                                                        + language.text(u"langTimerCountdownSecond"),
                                                    u"Tea!"_s}));

        // Nothing waits, so its message does not hold the engine: stopped, no quarter ticks,
        // the message still shown.
        runFor(*window, 1'000);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
        QVERIFY(message.isVisible());
    }

    void stopButtonStopsTheCount()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Cont.dat"_s), tenSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        runFor(*window, 2'000);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_stop);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
        runFor(*window, 15'000);
        QVERIFY(!window->messageWindow().isVisible());
    }

    void presetNotEnabledShowsTheNotice_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("disabled preset") << disabled + "\r\n";
        QTest::newRow("empty list: the built-in preset") << QByteArray();
    }

    void presetNotEnabledShowsTheNotice()
    {
        QFETCH(QByteArray, list);
        writeBytes(QDir(m_dir->path()).filePath(u"s001Cont.dat"_s), list);
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->session().timers().countdown().countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
        QVERIFY(window->messageWindow().isVisible());
        QVERIFY(window->messageWindow().closeOnActivate());
        const hv::LanguageTable &language = window->session().language();
        QCOMPARE(window->messageWindow().texts(),
                 (hv::MessageTexts{language.text(u"langMainCountdownNotUseC"), language.text(u"langMainCountdownNotUse1"),
                                   language.text(u"langMainCountdownNotUse2"), language.text(u"langMainCountdownNotUse3")}));
    }

    // An idle engine runs from the clock's own tick: a record fires at its second, and the
    // engine's own timer runs only for the one quarter tick that frees it after the alarm.
    void idleEngineRunsFromTheClockTick()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s), atFiveSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        while (m_fakes.alarms.shell.calls.isEmpty() && m_fakes.time.now().time() < QTime(9, 5, 10)) {
            QVERIFY(!window->timer2Active());
            runFor(*window, 100);
        }
        QCOMPARE(m_fakes.time.now().time().second(), 5);
        QCOMPARE(m_fakes.alarms.shell.calls, QStringList{u"command true"_s});
        window->timer2_Timer();
        QVERIFY(!window->timer2Active());
        runFor(*window, 3'000);
        QCOMPARE(m_fakes.alarms.shell.calls.size(), 1);
    }

    // A message holds the next alarm until OK; OK lets it start at the next engine tick.
    void messageHoldsTheNextAlarmUntilOk()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s), twoMessages);
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        const hv::Tfrm_msg &message = window->messageWindow();
        runFor(*window, 3'000);
        QVERIFY(message.isVisible());
        QCOMPARE(message.texts().line3, u"one"_s);
        QVERIFY(window->timer2Active());

        runFor(*window, 20'000);
        QCOMPARE(message.texts().line3, u"one"_s);

        message.findChild<QPushButton *>(u"msg_btnOk"_s)->click();
        QVERIFY(!message.isVisible());
        window->timer2_Timer();
        QVERIFY(message.isVisible());
        QCOMPARE(message.texts().line3, u"two"_s);
    }

    // Snooze on the alarm's message closes it and shows the same alarm again a minute later.
    void snoozeShowsTheAlarmAgain()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s), twoMessages.first(twoMessages.indexOf('\n') + 1));
        std::unique_ptr<Tfrm_main> window = showWithButtons("snoozeMinutes=1\r\n");
        const hv::Tfrm_msg &message = window->messageWindow();
        runFor(*window, 3'000);
        QVERIFY(message.isVisible());
        auto *snooze = message.findChild<QPushButton *>(u"msg_btnSnooze"_s);
        QVERIFY(snooze && snooze->isVisible());
        QCOMPARE(snooze->text(), window->session().language().text(u"langMsgSnooze"));

        snooze->click();
        QVERIFY(!message.isVisible());
        QVERIFY(window->session().snoozes().pending());
        runFor(*window, 59'000);
        QVERIFY(!message.isVisible());
        runFor(*window, 1'000);
        QVERIFY(message.isVisible());
        QCOMPARE(message.texts().line3, u"one"_s);
        QVERIFY(!window->session().snoozes().pending());
    }

    // A list carried over from a code page 932 system shows its Japanese message.
    void shiftJisMessageIsShownInJapanese()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s),
                  "1111111_1_09_05_05_0_00_01_0000_0043_0004_\x83\x41\x83\x89\x81\x5B\x83\x80\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        runFor(*window, 3'000);
        QVERIFY(window->messageWindow().isVisible());
        QCOMPARE(window->messageWindow().texts().line3, u"アラーム"_s);
    }

    // A skin-change alarm takes a skin that loads; one that does not leaves the built-in skin
    // and no skin file to come back to at the next start.
    void skinChangeAlarmKeepsOnlyASkinThatLoads_data()
    {
        QTest::addColumn<QByteArray>("stored"); // empty: no file
        QTest::addColumn<bool>("taken");
        QTest::newRow("loads") << fx::stored(fx::colouredSkin(qRgb(0, 128, 255), {120, 60})) << true;
        QTest::newRow("damaged") << QByteArray("not a skin") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void skinChangeAlarmKeepsOnlyASkinThatLoads()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, taken);
        const QString path = stored.isEmpty() ? m_dir->filePath(u"none.hm1"_s) : fx::write(*m_dir, u"alarm.hm1"_s, stored);
        const QByteArray parameter = path.toUtf8();
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s),
                  u"1111111_0_09_05_05_0_22_01_%1_%2_0000_"_s.arg(path.size(), 4, 10, QLatin1Char('0'))
                          .arg(43 + path.size(), 4, 10, QLatin1Char('0')).toUtf8()
                      + parameter + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        runFor(*window, 3'000);
        QCOMPARE(window->session().settings().skinFileMain, taken ? path : QString());
        QCOMPARE(window->size(), taken ? QSize(120, 60) : QSize(170, 85));
    }

    // The sleep exit ends the music that plays, then the clock.
    void sleepExitStopsTheAlarm()
    {
        writeBytes(QDir(m_dir->path()).filePath(u"s001Stan.dat"_s), music + "\r\n");
        m_fakes.alarms.player.length = 180'000;
        std::unique_ptr<Tfrm_main> window = showWithButtons("sleepCheck=1\r\nsleepMinute=1\r\n");
        QSignalSpy ended(window.get(), &Tfrm_main::terminateRequested);
        runFor(*window, 3'000);
        QCOMPARE(m_fakes.alarms.player.calls, (QStringList{u"open /music/long.mp3"_s, u"play"_s}));

        runFor(*window, 60'000);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(m_fakes.alarms.player.calls.last(), u"close"_s);
    }

    // The message comes up in the middle of the monitor that holds the clock.
    void messageShowsOnTheClocksMonitor()
    {
        m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                              {QRect(1920, 0, 1280, 1024), QRect(1920, 24, 1280, 1000)}});
        writeBytes(QDir(m_dir->path()).filePath(u"s001Cont.dat"_s), disabled + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        window->move(2400, 300);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        const QRect shown = window->messageWindow().geometry();
        QVERIFY2(qAbs(shown.center().x() - 2560) <= 1 && qAbs(shown.center().y() - 524) <= 1,
                 qPrintable(u"%1,%2"_s.arg(shown.center().x()).arg(shown.center().y())));
    }

private:
    std::unique_ptr<Tfrm_main> showWithButtons(const QByteArray &moreSettings = {})
    {
        const hv::SkinModel skin = skinWithCountdownButtons();
        const QString path = fx::write(*m_dir, u"buttons.hm1"_s, fx::stored(skin));
        writeBytes(QDir(m_dir->path()).filePath(u"s003All.dat"_s),
                  "[data]\r\nskinFileMain=" + path.toUtf8() + "\r\n" + moreSettings);
        auto window = std::make_unique<Tfrm_main>(
            m_dir->path(), m_fakes.platform());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return window;
        m_start = hv::buttonArea(window->session().skin(), hv::SkinButton::Start).center();
        m_stop = hv::buttonArea(window->session().skin(), hv::SkinButton::Stop).center();
        return window;
    }

    // The clock's ticks every 100 ms of fake time.
    void runFor(Tfrm_main &window, int ms)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 100) {
            m_fakes.time.advance(100);
            window.timer1_Timer();
        }
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClockPlatform m_fakes;
    QPoint m_start;
    QPoint m_stop;
};

QTEST_MAIN(TestFrmMainTimers)
#include "tst_frm_main_timers.moc"
