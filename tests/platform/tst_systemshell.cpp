/*
 * Checks how targets become URLs and how commands and programs are started as real processes. The
 * URL rows compare plain return values, while the two starting tests let a shell write into a
 * temporary folder and then poll for the file, because the start call hands back only a bool and
 * no output. The last test covers input that must be refused.
 */
#include "../common/filebytes.h"
#include "clock/platform/systemshell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a started process wrote; it writes under another name and renames, so a file that
// exists is complete.
QByteArray waitForFile(const QString &path)
{
    // Polls for at most 100 x 50 ms, about five seconds, with the event loop running in between. A
    // timeout does not fail here: the read goes ahead and the caller's comparison decides.
    for (int i = 0; i < 100 && !QFile::exists(path); ++i)
        QTest::qWait(50);
    return readBytes(path);
}

// Inside single quotes a shell treats only the quote itself specially, so each one closes the
// string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'. The text is taken by
// value because replace() changes it in place.
QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

class TestSystemShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetUrl_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("local file") << u"/home/ann/My Notes.txt"_qs << QUrl::fromLocalFile(u"/home/ann/My Notes.txt"_qs);
        QTest::newRow("folder") << u"/home/ann/"_qs << QUrl::fromLocalFile(u"/home/ann/"_qs);
        // Read as URL text, the # would start a fragment and cut the file name to a.
        QTest::newRow("path with #") << u"/tmp/a#1.txt"_qs << QUrl::fromLocalFile(u"/tmp/a#1.txt"_qs);
        QTest::newRow("relative path") << u"notes.txt"_qs << QUrl::fromLocalFile(QDir::current().absoluteFilePath(u"notes.txt"_qs));
        QTest::newRow("web") << u"https://example.org/a?b=1"_qs << QUrl(u"https://example.org/a?b=1"_qs);
        QTest::newRow("www without scheme") << u"www.example.org"_qs << QUrl(u"http://www.example.org"_qs);
        QTest::newRow("mailto") << u"mailto:ann@example.org"_qs << QUrl(u"mailto:ann@example.org"_qs);
        QTest::newRow("file url") << u"file:///tmp/x.txt"_qs << QUrl::fromLocalFile(u"/tmp/x.txt"_qs);
        QTest::newRow("blanks around") << u"  https://example.org  "_qs << QUrl(u"https://example.org"_qs);
        QTest::newRow("empty") << QString() << QUrl();
    }
    void targetUrl()
    {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        QCOMPARE(hv::shellTargetUrl(target), url);
    }

    void runCommandGoesThroughTheShell()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString out = dir.filePath(u"out"_qs);
        hv::SystemShell shell;
        // Arithmetic and && only a shell understands.
        QVERIFY(shell.runCommand(u"echo $((6 * 7)) > %1.part && mv %1.part %1"_qs.arg(shellQuoted(out))));
        QCOMPARE(waitForFile(out), QByteArray("42\n"));
    }

    void startProgramRunsInItsWorkingFolder_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute path") << false;
        // Relative to the clock's folder, also when the working folder is another one.
        QTest::newRow("relative path") << true;
    }
    void startProgramRunsInItsWorkingFolder()
    {
        QFETCH(bool, relative);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(u"work folder"_qs));
        // pwd -P prints the path with symbolic links resolved, so the expected path must be
        // canonical too. canonicalPath() is empty for a missing folder, hence mkdir first.
        const QString workFolder = QDir(dir.filePath(u"work folder"_qs)).canonicalPath();
        const QString out = dir.filePath(u"pwd"_qs);
        const QString script = dir.filePath(u"where.sh"_qs);
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(u"#!/bin/sh\npwd -P > %1.part && mv %1.part %1\n"_qs.arg(shellQuoted(out)).toUtf8());
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

        hv::SystemShell shell;
        const QString cwd = QDir::currentPath();
        // The current folder belongs to the whole process. It is put back before QVERIFY(started),
        // which would leave the function on failure.
        QVERIFY(QDir::setCurrent(dir.path()));
        const bool started = shell.startProgram(relative ? u"./where.sh"_qs : script, workFolder);
        QDir::setCurrent(cwd);
        QVERIFY(started);
        QCOMPARE(waitForFile(out), (workFolder + u"\n"_qs).toUtf8());
    }

    void reportsWhatCannotStart()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        hv::SystemShell shell;
        QVERIFY(!shell.startProgram(dir.filePath(u"no such program"_qs), dir.path()));
        QVERIFY(!shell.runCommand(u"   "_qs));
        QVERIFY(!shell.open(QString()));
    }
};

QTEST_GUILESS_MAIN(TestSystemShell)
#include "tst_systemshell.moc"
