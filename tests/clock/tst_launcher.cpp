/*
 * Checks how a launcher entry is sorted into program, web, mail or other, what is then handed to
 * the shell, and how the list of entries goes to its file and back. The classification tests pass
 * made-up file facts and need no disk; the facts themselves and the two ways of launching run
 * against a temporary folder, with a fake shell that records calls as text. Each `_data` slot
 * fills a table, and Qt Test runs the slot of the same name once per row. The list tests turn on
 * the limit of 100 entries and on the surplus lines kept beside them.
 */
#include "clock/core/launcher/launcherclass.h"
#include "clock/core/launcher/launcherlist.h"
#include "clock/core/launcher/launching.h"
#include "clock/platform/fake/fakeshell.h"
#include "common/linefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::FileFacts;
using hv::LauncherClass;
using hv::LauncherList;

// Lets LauncherClass serve as a column type in the data tables. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(LauncherClass)

namespace {

// The stem must hold a %1 for the number, which counts from 0: a count of 3 with "e%1" gives e0,
// e1, e2.
QStringList numbered(int count, const QString &stem)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(stem.arg(i));
    return lines;
}

// A folder with an executable script, a plain file whose name looks like a mail address and a
// folder with a program's extension.
struct DiskFixture
{
    // Deletes the folder and its contents with the fixture, so the fixture must outlive every use
    // of its paths.
    QTemporaryDir dir;

    // A failed open, script write or mkdir ends the whole run through qFatal, so no test goes on
    // to compare against a half-built folder.
    DiskFixture()
    {
        QFile script(path(u"run"_s));
        if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n") < 0)
            qFatal("cannot write the script");
        // Adds the execute bit to the rights the file got when it was created. Without it the
        // script would count as a plain file, as a@bc does.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        QFile plain(path(u"a@bc"_s));
        if (!plain.open(QIODevice::WriteOnly))
            qFatal("cannot write the plain file");
        if (!QDir(dir.path()).mkdir(u"tools.d"_s))
            qFatal("cannot make the folder");
    }
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
};

} // namespace

// The class has no data members: each slot builds the fixture, shell or list it needs, so no test
// depends on what another one left behind.
class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // launched: the class a click launches; icon: the class its icon shows.
    void classification_data()
    {
        // Rows stream their values in the order the columns are added here, and each value must
        // have its column's type. QFETCH then finds a column by its name.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<LauncherClass>("launched");
        QTest::addColumn<LauncherClass>("icon");
        const auto P = LauncherClass::Program, W = LauncherClass::Web, M = LauncherClass::Mail,
                   O = LauncherClass::Other;
        // The extension is enough for a program, in capitals too and without the execute bit.
        QTest::newRow("program in capitals") << u"C:\\Tools\\App.EXE"_s << true << false << P << P;
        // Here the two classes part: a click still tries to start the missing file because of its
        // name, while its icon falls back to Other.
        QTest::newRow("vanished program") << u"/opt/app.exe"_s << false << false << P << O;
        // The last extension only has to begin with .exe, so .exe1 passes, while in the next row
        // the last extension is .txt and fails.
        QTest::newRow("extension begins with .exe") << u"/opt/app.exe1"_s << true << false << P << P;
        QTest::newRow(".exe not last") << u"/home/u/notes.exe.txt"_s << true << false << O << O;
        // An .exe before the last separator does not count. The next row shows the same for a
        // backslash.
        QTest::newRow(".exe in the folder part") << u"/home/u/dir.exe/readme"_s << true << false << O << O;
        QTest::newRow(".exe in a Windows folder part") << u"C:\\a.exe\\readme"_s << false << false << O << O;
        QTest::newRow("executable file") << u"/usr/bin/clock"_s << true << true << P << P;
        QTest::newRow("plain file") << u"/home/u/a.txt"_s << true << false << O << O;
        QTest::newRow("missing file") << u"/home/u/gone.txt"_s << false << false << O << O;
        QTest::newRow("web") << u"http://example.com/"_s << false << false << W << W;
        QTest::newRow("web in capitals") << u"HTTPS://Example.com"_s << false << false << W << W;
        QTest::newRow("web without h") << u"ttp://example.com/"_s << false << false << W << W;
        QTest::newRow("tp is no web") << u"tp://example.com/"_s << false << false << O << O;
        QTest::newRow("web before mail") << u"http://user@example.com"_s << false << false << W << W;
        // For launching, the program test comes before the web test. The icon is Web because the
        // file does not exist and so cannot show as a program; the next row does the same with
        // mail.
        QTest::newRow("program before web") << u"http://example.com/setup.exe"_s << false << false << P << W;
        QTest::newRow("program before mail") << u"me@host.exe"_s << false << false << P << M;
        QTest::newRow("mail") << u"someone@example.com"_s << false << false << M << M;
        // Mail needs at least two characters after the at-sign and none before it: "@bc" has two
        // and passes, "ab@c" has one and "abc@" has none, so both fail.
        QTest::newRow("at-sign first") << u"@bc"_s << false << false << M << M;
        QTest::newRow("two after the at-sign") << u"a@bc"_s << false << false << M << M;
        QTest::newRow("one after the at-sign") << u"ab@c"_s << false << false << O << O;
        QTest::newRow("at-sign last") << u"abc@"_s << false << false << O << O;
        // The same text as in the "mail" row; the existing file alone turns it into Other.
        QTest::newRow("existing file is no mail") << u"someone@example.com"_s << true << false << O << O;
        QTest::newRow("empty") << QString() << false << false << O << O;
    }
    void classification()
    {
        QFETCH(QString, entry);
        QFETCH(bool, exists);
        QFETCH(bool, executable);
        QFETCH(LauncherClass, launched);
        QFETCH(LauncherClass, icon);
        // Facts set by hand let a row claim that C:\Tools\App.EXE exists on a machine that has no
        // such file.
        const FileFacts facts{exists, executable};
        QCOMPARE(hv::classify(entry, facts), launched);
        QCOMPARE(hv::iconClass(entry, facts), icon);
    }

    void factsFromTheDisk()
    {
        const DiskFixture disk;
        // The parentheses around the braces are needed: without them the preprocessor would split
        // the macro's argument at the comma inside.
        QCOMPARE(hv::fileFacts(disk.path(u"run"_s)), (FileFacts{true, true}));
        QCOMPARE(hv::fileFacts(disk.path(u"a@bc"_s)), (FileFacts{true, false}));
        // Folders carry the execute bit too, yet are no programs.
        QCOMPARE(hv::fileFacts(disk.path(u"tools.d"_s)), (FileFacts{true, false}));
        QCOMPARE(hv::fileFacts(disk.path(u"gone"_s)), (FileFacts{false, false}));
    }

    // The class is given in each row, so these rows test the request alone. The working folder is
    // the entry up to and including its last separator, slash or backslash.
    void launchRequests_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<LauncherClass>("launcherClass");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("workingFolder");
        QTest::addColumn<bool>("program");
        QTest::newRow("program") << u"/opt/app/run.exe"_s << LauncherClass::Program << u"/opt/app/run.exe"_s
                                 << u"/opt/app/"_s << true;
        QTest::newRow("program with Windows separators") << u"C:\\Tools\\App.EXE"_s << LauncherClass::Program
                                                         << u"C:\\Tools\\App.EXE"_s << u"C:\\Tools\\"_s << true;
        // With no separator in the entry there is no folder to name, and the working folder stays
        // empty.
        QTest::newRow("program without folder") << u"run.exe"_s << LauncherClass::Program << u"run.exe"_s
                                                << QString() << true;
        // A web address is cut by the same rule as a path: ".../a/b" gives ".../a/" as the folder.
        QTest::newRow("web") << u"http://example.com/a/b"_s << LauncherClass::Web << u"http://example.com/a/b"_s
                             << u"http://example.com/a/"_s << false;
        // Mail gets the mailto: prefix and no working folder, although this entry contains a slash
        // that would yield one.
        QTest::newRow("mail") << u"me@example.com/x"_s << LauncherClass::Mail << u"mailto:me@example.com/x"_s
                              << QString() << false;
        // Blanks at both ends survive in the target, and the leading one also ends up in the
        // folder.
        QTest::newRow("other, kept as entered") << u" /home/u/a b.txt "_s << LauncherClass::Other
                                                << u" /home/u/a b.txt "_s << u" /home/u/"_s << false;
    }
    void launchRequests()
    {
        QFETCH(QString, entry);
        QFETCH(LauncherClass, launcherClass);
        QFETCH(QString, target);
        QFETCH(QString, workingFolder);
        QFETCH(bool, program);
        QCOMPARE(hv::launchRequest(entry, launcherClass), (hv::LaunchRequest{target, workingFolder, program}));
    }

    // "%1" stands for the fixture's folder.
    void launchReachesTheShell_data()
    {
        // The fake shell notes a start as "program <target> in <folder>" and an opening as "open
        // <target>", so the folder can be checked for programs alone.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("call");
        QTest::newRow("executable file") << u"%1/run"_s << u"program %1/run in %1/"_s;
        QTest::newRow("vanished program") << u"%1/gone.EXE"_s << u"program %1/gone.EXE in %1/"_s;
        QTest::newRow("web without h") << u"ttp://example.com/"_s << u"open ttp://example.com/"_s;
        QTest::newRow("mail") << u"someone@example.com"_s << u"open mailto:someone@example.com"_s;
        // The path ends in "@bc" and would pass as mail by its text. The file on disk decides, so
        // no mailto: is added.
        QTest::newRow("existing file named like mail") << u"%1/a@bc"_s << u"open %1/a@bc"_s;
        QTest::newRow("folder") << u"%1/tools.d"_s << u"open %1/tools.d"_s;
        QTest::newRow("missing file") << u"%1/gone.txt"_s << u"open %1/gone.txt"_s;
    }
    void launchReachesTheShell()
    {
        QFETCH(QString, entry);
        QFETCH(QString, call);
        const DiskFixture disk;
        hv::FakeShell shell;
        shell.starts = false; // a failure changes nothing
        hv::launch(entry.arg(disk.dir.path()), shell);
        // Comparing with a list of one also proves that the shell was called exactly once, with no
        // second try after the failed start.
        QCOMPARE(shell.calls, QStringList{call.arg(disk.dir.path())});
    }

    // An alarm's "run or open a file" starts what the launcher starts, in the same folder, and
    // opens the rest as it stands: a web or mail address is just a name to it. "%1" stands for
    // the fixture's folder.
    void openOrStartFollowsTheLauncher_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("asLauncher"); // the launcher hands it to the shell the same way
        QTest::newRow("executable file") << u"%1/run"_s << u"program %1/run in %1/"_s << true;
        QTest::newRow("vanished program") << u"%1/gone.EXE"_s << u"program %1/gone.EXE in %1/"_s << true;
        QTest::newRow("extension begins with .exe") << u"%1/app.exe1"_s << u"program %1/app.exe1 in %1/"_s << true;
        // The empty folder leaves the blank after "in" at the end of the expected text.
        QTest::newRow("program without folder") << u"run.exe"_s << u"program run.exe in "_s << true;
        QTest::newRow(".exe not last") << u"%1/notes.exe.txt"_s << u"open %1/notes.exe.txt"_s << true;
        QTest::newRow("folder") << u"%1/tools.d"_s << u"open %1/tools.d"_s << true;
        QTest::newRow("web address") << u"ttp://example.com/"_s << u"open ttp://example.com/"_s << true;
        // The one row where the two part: the launcher puts mailto: before the address,
        // openOrStart does not.
        QTest::newRow("mail address") << u"someone@example.com"_s << u"open someone@example.com"_s << false;
    }
    void openOrStartFollowsTheLauncher()
    {
        QFETCH(QString, path);
        QFETCH(QString, call);
        QFETCH(bool, asLauncher);
        const DiskFixture disk;
        // replace leaves a text without %1 unchanged, so the addresses and the bare run.exe pass
        // through as they are.
        const QString entry = QString(path).replace(u"%1"_s, disk.dir.path());
        hv::FakeShell alarm;
        hv::openOrStart(entry, alarm);
        QCOMPARE(alarm.calls, QStringList{QString(call).replace(u"%1"_s, disk.dir.path())});
        // A second shell keeps the two records apart, so they can be compared as wholes.
        hv::FakeShell launcher;
        hv::launch(entry, launcher);
        QCOMPARE(launcher.calls == alarm.calls, asLauncher);
    }

    // A list file of 103 lines: 100 entries, and 3 lines that go back into the file after them.
    void longFileKeepsItsExtraLines()
    {
        const QStringList lines = numbered(103, u"/home/u/file %1.txt"_s);
        const LauncherList list = LauncherList::fromLines(lines);
        QCOMPARE(list.size(), 100);
        QCOMPARE(list.at(99), u"/home/u/file 99.txt"_s);
        // The surplus is the lines numbered 100 to 102, in their file order.
        QCOMPARE(list.kept(), lines.sliced(100));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"s001Laun.dat"_s);
        QVERIFY(hv::writeLineFile(path, list.toLines()));
        QCOMPARE(hv::readLineFile(path), lines);
        QCOMPARE(LauncherList::fromLines(hv::readLineFile(path)), list);
    }

    void entriesStayAsEntered()
    {
        // Blanks, a tab, mixed case and backslashes all come back unchanged, so nothing on the way
        // may trim or normalise an entry.
        const QStringList lines{u"  /home/u/lead and trail  "_s, u"C:\\Mixed\\Case.Exe"_s, u"\t@x"_s};
        const LauncherList list = LauncherList::fromLines(lines);
        QCOMPARE(list.entries(), lines);
        QVERIFY(list.kept().isEmpty());
        QCOMPARE(list.toLines(), lines);
    }

    void appendStopsAtTheLimit()
    {
        // With 99 entries there is room for one. The first append takes index 99; the second
        // returns false and must leave the list as it was.
        LauncherList list = LauncherList::fromLines(numbered(99, u"e%1"_s));
        QCOMPARE(list.room(), 1);
        QVERIFY(list.append(u"last"_s));
        QVERIFY(!list.append(u"one too many"_s));
        QCOMPARE(list.size(), 100);
        QCOMPARE(list.at(99), u"last"_s);
    }

    void editedEntriesDropTheKeptLines()
    {
        // Gives 100 entries and 2 kept lines.
        const QStringList lines = numbered(102, u"e%1"_s);
        LauncherList list = LauncherList::fromLines(lines);
        // OK on another page of the dialog hands back the same entries.
        list.setEntries(lines.first(100));
        // Setting equal entries counts as no edit, so the 2 kept lines are still there and all 102
        // come back.
        QCOMPARE(list.toLines(), lines);

        QStringList edited = lines.first(100);
        edited.removeAt(5);
        list.setEntries(edited);
        QCOMPARE(list.entries(), edited);
        QVERIFY(list.kept().isEmpty());
        // One removal left 99 entries, and the kept lines did not move up into the gap, so one
        // more fits.
        QVERIFY(list.append(u"new"_s));

        // Unlike fromLines, setEntries drops what exceeds the limit: of 105 entries the last 5 are
        // gone, not kept.
        list.setEntries(numbered(105, u"f%1"_s));
        QCOMPARE(list.entries(), numbered(100, u"f%1"_s));
        QVERIFY(list.kept().isEmpty());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
