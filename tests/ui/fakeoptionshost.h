/*
 * Answers the options dialog's questions from public fields that a test may set beforehand, and
 * stores or counts the dialog's requests in other fields that the test reads afterwards. The
 * requests themselves are not carried out: stopping the alarm or clearing the history only raises
 * a counter.
 */
#pragma once

#include "clock/platform/fake/fakefileicons.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakeshell.h"
#include "clock/ui/options/optionshost.h"

// The clock window as the options dialog's tests play it: records what the dialog asks for.
class FakeOptionsHost final : public hv::OptionsHost
{
public:
    hv::ElapsedTime runTime() const override { return run; }
    hv::ElapsedTime uptime() const override { return up; }
    QTime timeOfDay() const override { return now; }
    QDate today() const override { return date; }
    void showNotice(const hv::Notice &notice) override { notices.push_back(notice); }
    void optionsActivated() override { ++activations; }
    void stopAlarm() override { ++alarmStops; }
    void clearClipboardHistory() override { ++historyClears; }
    // The three-argument arg() fills the places in one pass, so a percent sign inside the action
    // or parameter is not replaced again. An empty parameter leaves two blanks in a row in the
    // entry.
    void testAction(const QString &action, const QString &parameter, bool message) override
    {
        tests.append(QStringLiteral("%1 %2 %3").arg(action, parameter, message ? u"message" : u"quiet"));
    }
    void storeChooserChecks(int mci, int skin) override
    {
        fileMCI = mci;
        fileSkin = skin;
    }
    hv::AutostartEntry autostartEntry() const override { return {autostartFolder, programFile}; }
    hv::Shell &shell() override { return shellDoor; }
    hv::MediaPlayer &player() override { return playerDoor; }
    hv::FileIcons &fileIcons() override { return icons; }

    // 1 h 2 min 3 s, so swapped units would show.
    hv::ElapsedTime run = hv::ElapsedTime::fromSeconds(3723);
    // One day, 1 h, 1 min and 1 s: past the 24-hour mark.
    hv::ElapsedTime up = hv::ElapsedTime::fromSeconds(90061);
    QTime now{10, 59, 45};
    QDate date{2024, 2, 29};
    std::vector<hv::Notice> notices;
    int activations = 0;
    int alarmStops = 0;
    int historyClears = 0;
    QStringList tests;
    // Both checks stay at -1 until storeChooserChecks delivers values.
    int fileMCI = -1;
    int fileSkin = -1;
    // A test that works the autostart box names a temporary folder; nothing is there by default.
    QString autostartFolder = QStringLiteral("/nonexistent/autostart");
    QString programFile = QStringLiteral("/usr/bin/hv");
    hv::FakeShell shellDoor;
    hv::FakeMediaPlayer playerDoor;
    hv::FakeFileIcons icons;
};
