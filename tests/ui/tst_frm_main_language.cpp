/*
 * Checks that the main window shows its default texts when nothing is configured, and that
 * loadLanguage() then swaps in a file's texts and stores that file's path in the session settings,
 * without a restart.
 */
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"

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
    FakeClockPlatform m_fakes;
};

void TestFrmMainLanguage::loadsAtStartAndOnRequest()
{
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    const QString dropped = QDir(dataDir.path()).filePath(u"mine.STR"_s);
    QFile file(dropped);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[all]\r\nlangPopupExit=Quit\r\n");
    // Closing flushes the buffered text to disk; before that, a reader opening the file by its
    // path could find it empty.
    file.close();

    // Nothing configured, and no language file beside this test program: the defaults, and the
    // program folder's English file as the setting.
    Tfrm_main window(dataDir.path(), m_fakes.platform());
    QCOMPARE(window.session().settings().langFileName,
             QDir(QCoreApplication::applicationDirPath()).filePath(u"lang_hv_english.str"_s));
    QCOMPARE(window.session().language().text(u"langPopupExit"), u"Exit"_s);

    window.loadLanguage(dropped);
    QCOMPARE(window.session().settings().langFileName, dropped);
    QCOMPARE(window.session().language().text(u"langPopupExit"), u"Quit"_s);
}

QTEST_MAIN(TestFrmMainLanguage)
#include "tst_frm_main_language.moc"
