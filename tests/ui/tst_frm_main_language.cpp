#include "clock/platform/fake/fakealarmplatform.h"
#include "clock/platform/fake/fakeclipboard.h"
#include "clock/platform/fake/fakepointersource.h"
#include "clock/platform/fake/fakenotifier.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "clock/platform/fake/faketimesource.h"
#include "clock/platform/fake/fakewindowmanagerhints.h"
#include "clock/ui/tfrm_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::Tfrm_main;

class TestFrmMainLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsAtStartAndOnRequest();

private:
    hv::FakeTimeSource m_time;
    hv::FakeScreenInfo m_screens;
    hv::FakeWindowManagerHints m_windowHints;
    hv::FakeNotifier m_notifier;
    hv::FakeAlarmPlatform m_alarms;
    hv::FakePointerSource m_pointer;
    hv::FakeClipboard m_clipboard;

    hv::ClockPlatform platform()
    {
        return {m_time, m_screens, m_windowHints, m_notifier, m_alarms.doors(), m_pointer, m_clipboard};
    }
};

void TestFrmMainLanguage::loadsAtStartAndOnRequest()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    const QString dropped = QDir(dataDir.path()).filePath(u"mine.STR"_s);
    QFile file(dropped);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[all]\r\nlangPopupExit=Quit\r\n");
    file.close();

    // Nothing configured, and no language file beside this test program: the defaults, and the
    // program folder's English file as the setting.
    Tfrm_main window(dataDir.path(), platform());
    QCOMPARE(window.settings().langFileName,
             QDir(QCoreApplication::applicationDirPath()).filePath(u"lang_hv_english.str"_s));
    QCOMPARE(window.language().text(u"langPopupExit"), u"Exit"_s);

    window.loadLanguage(dropped);
    QCOMPARE(window.settings().langFileName, dropped);
    QCOMPARE(window.language().text(u"langPopupExit"), u"Quit"_s);
}

QTEST_MAIN(TestFrmMainLanguage)
#include "tst_frm_main_language.moc"
