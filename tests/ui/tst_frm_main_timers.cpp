#include "clock/core/timers/fake/fakealarmactions.h"
#include "clock/platform/fake/fakenotifier.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "clock/platform/fake/faketimesource.h"
#include "clock/platform/fake/fakewindowmanagerhints.h"
#include "clock/ui/tfrm_main.h"
#include "skin/model/defaultskin.h"
#include "skin/render/skinbuttons.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::CountdownState;
using hv::Tfrm_main;
namespace fx = skinfile_fixture;

namespace {

// Enabled, no message, 0 minutes 10 seconds, no action, no texts.
const QByteArray tenSeconds = "1_0_0000_10_00_0000_0031_0000_";
const QByteArray disabled = "0_0_0000_10_00_0000_0031_0000_";
// Every day at 09:05:05, no message, no action, queued once.
const QByteArray atFiveSeconds = "1111111_0_09_05_05_0_00_01_0000_0043_0000_";

void writeFile(const QString &dir, const QString &name, const QByteArray &text)
{
    QFile file(QDir(dir).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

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
        m_alarms = hv::FakeAlarmActions();
        m_screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        m_time.set(QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 10'000);
    }

    // Started, paused, resumed and run out from the skin's buttons, shown on the face, with the
    // engine's quarter ticks exactly while the countdown is under way.
    void countdownRunsFromTheSkinButtons()
    {
        writeFile(m_dir->path(), u"s001Cont.dat"_s, tenSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QVERIFY(!window->timer2Active());

        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->countdownState(), CountdownState::Started);
        QVERIFY(window->timer2Active());
        const QDateTime started = m_time.now();

        runFor(*window, 3'000);
        QCOMPARE(window->countdownState(), CountdownState::Running);
        const int left = window->timers().countdown().remainingSeconds();
        QCOMPARE(left, 6);
        const QImage shown = window->composedFrame();

        // Paused for a minute: the count stands still and the engine goes back to the clock tick.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->countdownState(), CountdownState::Paused);
        QVERIFY(!window->timer2Active());
        runFor(*window, 60'000);
        QCOMPARE(window->timers().countdown().remainingSeconds(), left);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->countdownState(), CountdownState::Running);

        runFor(*window, 1'000);
        QVERIFY(window->composedFrame() != shown); // the display counts down
        while (m_alarms.expired.isEmpty() && m_time.now() < started.addSecs(100))
            runFor(*window, 100);
        QCOMPARE(m_alarms.expired.size(), 1);
        const qint64 ranMs = started.msecsTo(m_time.now()) - 60'000;
        QVERIFY2(ranMs >= 9'000 && ranMs <= 10'100, qPrintable(QString::number(ranMs)));

        // Its alarm is over at once (nothing holds the engine): stopped, no quarter ticks.
        runFor(*window, 1'000);
        QCOMPARE(window->countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
    }

    void stopButtonStopsTheCount()
    {
        writeFile(m_dir->path(), u"s001Cont.dat"_s, tenSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        runFor(*window, 2'000);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_stop);
        QCOMPARE(window->countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
        runFor(*window, 15'000);
        QVERIFY(m_alarms.expired.isEmpty());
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
        writeFile(m_dir->path(), u"s001Cont.dat"_s, list);
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, m_start);
        QCOMPARE(window->countdownState(), CountdownState::Stopped);
        QVERIFY(!window->timer2Active());
        QCOMPARE(m_alarms.notices.size(), 1);
        const hv::LanguageTable &language = window->language();
        QCOMPARE(m_alarms.notices.first(),
                 (hv::MessageTexts{language.text(u"langMainCountdownNotUseC"), language.text(u"langMainCountdownNotUse1"),
                                   language.text(u"langMainCountdownNotUse2"), language.text(u"langMainCountdownNotUse3")}));
    }

    // An idle engine runs from the clock's own tick: a record fires at its second, and the
    // engine's own timer never runs.
    void idleEngineRunsFromTheClockTick()
    {
        writeFile(m_dir->path(), u"s001Stan.dat"_s, atFiveSeconds + "\r\n");
        std::unique_ptr<Tfrm_main> window = showWithButtons();
        for (int step = 0; step < 60; ++step) {
            runFor(*window, 100);
            QVERIFY(!window->timer2Active());
        }
        QCOMPARE(m_alarms.performed.size(), 1);
        QVERIFY(m_alarms.performed.first().startsWith(u"tr0000"_s));
    }

private:
    std::unique_ptr<Tfrm_main> showWithButtons()
    {
        const hv::SkinModel skin = skinWithCountdownButtons();
        const QString path = fx::write(*m_dir, u"buttons.hm1"_s, fx::stored(skin));
        writeFile(m_dir->path(), u"s003All.dat"_s, "[data]\r\nskinFileMain=" + path.toUtf8() + "\r\n");
        auto window = std::make_unique<Tfrm_main>(
            m_dir->path(), hv::ClockPlatform{m_time, m_screens, m_windowHints, m_notifier, m_alarms});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return window;
        m_start = hv::buttonArea(window->skin(), hv::SkinButton::Start).center();
        m_stop = hv::buttonArea(window->skin(), hv::SkinButton::Stop).center();
        return window;
    }

    // The clock's ticks every 100 ms of fake time.
    void runFor(Tfrm_main &window, int ms)
    {
        for (int elapsed = 0; elapsed < ms; elapsed += 100) {
            m_time.advance(100);
            window.timer1_Timer();
        }
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    hv::FakeTimeSource m_time{QDateTime(QDate(2021, 3, 7), QTime(9, 5, 2, 300)), 10'000};
    hv::FakeScreenInfo m_screens;
    hv::FakeWindowManagerHints m_windowHints;
    hv::FakeNotifier m_notifier;
    hv::FakeAlarmActions m_alarms;
    QPoint m_start;
    QPoint m_stop;
};

QTEST_MAIN(TestFrmMainTimers)
#include "tst_frm_main_timers.moc"
