/*
 * Checks what a program decides from its command line before it has an application object: whether
 * to answer at once with help, a version or an error, which display platform to force, and how to
 * make a file argument absolute. Each case feeds made-up words to a function and compares the
 * result with a table row. The command line is also put to the early check on raw bytes, so that
 * the full parser and that check agree on which runs go on and which only answer. Only the path
 * check touches the process, by changing its working folder for a moment.
 */
#include "common/programstart.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The three shapes of command line the programs take.
hv::CommandLineSpec spec(const QString &shape)
{
    // The last number is the most arguments allowed: 1 refuses a second file, and -1 in the other
    // shapes sets no limit.
    if (shape == u"one file")
        return {u"hv"_s, u"A clock."_s, u"skin"_s, u"A skin."_s, u"[SKIN.hm1]"_s, 1};
    if (shape == u"files")
        return {u"hs_compress"_s, u"A packer."_s, u"skins"_s, u"Skins."_s, u"[SKIN.hm1...]"_s, -1};
    // The closing true is commandTakesRest: from the command word on, the words are passed along
    // as they are, even those that look like options.
    return {u"hvskin"_s, u"usage: hvskin render"_s, u"command"_s, u"A command."_s, u"command [ARGUMENTS...]"_s, -1,
            true};
}

// The early checks take the words as bytes in the local encoding, the form in which main receives
// them.
QByteArrayList bytes(const QStringList &words)
{
    QByteArrayList list;
    for (const QString &word : words)
        list << word.toLocal8Bit();
    return list;
}

} // namespace

class TestProgramStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("exitCode"); // -1: the program goes on
        // Only a part that has to occur in the output; when it is empty, the output has to be
        // empty too.
        QTest::addColumn<QString>("output");
        // The first line of the error text, in full; empty means that no error may be reported.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << u"one file"_s << QStringList() << -1 << QString() << QString() << QStringList();
        QTest::newRow("one file") << u"one file"_s << QStringList{u"a.hm1"_s} << -1 << QString() << QString()
                                  << QStringList{u"a.hm1"_s};
        QTest::newRow("--help") << u"one file"_s << QStringList{u"--help"_s} << 0 << u"[SKIN.hm1]"_s << QString()
                                << QStringList();
        // Help is found behind a file as well, and the file is then not handed on: the arguments
        // are empty.
        QTest::newRow("-h with a file") << u"one file"_s << QStringList{u"a.hm1"_s, u"-h"_s} << 0 << u"A skin."_s
                                        << QString() << QStringList();
        QTest::newRow("--help-all") << u"files"_s << QStringList{u"--help-all"_s} << 0 << u"[SKIN.hm1...]"_s
                                    << QString() << QStringList();
        // The name printed comes from the spec, not from the /usr/bin/program that stands first in
        // the words.
        QTest::newRow("--version") << u"one file"_s << QStringList{u"--version"_s} << 0 << u"hv 0.1\n"_s << QString()
                                   << QStringList();
        QTest::newRow("-v") << u"files"_s << QStringList{u"-v"_s} << 0 << u"hs_compress 0.1\n"_s << QString()
                            << QStringList();
        QTest::newRow("bad option") << u"one file"_s << QStringList{u"--colour"_s} << 2 << QString()
                                    << u"hv: Unknown option 'colour'."_s << QStringList();
        // A bad option outweighs a request for help: the exit code is 2 and nothing goes to
        // standard output.
        QTest::newRow("bad option beside --help")
            << u"one file"_s << QStringList{u"--help"_s, u"-x"_s} << 2 << QString() << u"hv: Unknown option 'x'."_s
            << QStringList();
        QTest::newRow("two files for one") << u"one file"_s << QStringList{u"a.hm1"_s, u"b.hm1"_s} << 2 << QString()
                                           << u"hv: too many arguments"_s << QStringList();
        QTest::newRow("many files") << u"files"_s << QStringList{u"a.hm1"_s, u"b.hm1"_s, u"c d.hm1"_s} << -1
                                    << QString() << QString() << QStringList{u"a.hm1"_s, u"b.hm1"_s, u"c d.hm1"_s};
        // Behind a bare "--" a word is a file even if it looks like an option. The early check has
        // to know this too, or it would take the run for a help request.
        QTest::newRow("files after --") << u"one file"_s << QStringList{u"--"_s, u"--help"_s} << -1 << QString()
                                        << QString() << QStringList{u"--help"_s};
        QTest::newRow("a command's options") << u"command"_s << QStringList{u"render"_s, u"--at"_s, u"x"_s, u"-o"_s}
                                             << -1 << QString() << QString()
                                             << QStringList{u"render"_s, u"--at"_s, u"x"_s, u"-o"_s};
        // The command answers its own --help, so the program has to go on although the word is
        // there.
        QTest::newRow("a command's --help") << u"command"_s << QStringList{u"render"_s, u"--help"_s} << -1
                                            << QString() << QString() << QStringList{u"render"_s, u"--help"_s};
        // Ahead of the command the same word belongs to the program, which answers and drops the
        // command.
        QTest::newRow("--help before the command")
            << u"command"_s << QStringList{u"--help"_s, u"render"_s} << 0 << u"usage: hvskin render"_s << QString()
            << QStringList();
        QTest::newRow("a command's option before it")
            << u"command"_s << QStringList{u"-o"_s, u"render"_s} << 2 << QString() << u"hvskin: Unknown option 'o'."_s
            << QStringList();
    }
    // Help and version go to standard output with exit code 0; a usage error names the problem
    // and shows the usage on standard error with exit code 2. Whatever is answered at once is
    // known as such before the application object exists, so it needs no display.
    void commandLine()
    {
        QFETCH(QString, shape);
        QFETCH(QStringList, words);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QFETCH(QStringList, arguments);
        // The first word stands for the program's own path and must not turn up among the
        // arguments.
        const QStringList all = QStringList{u"/usr/bin/program"_s} + words;
        const hv::CommandLine line = hv::readCommandLine(spec(shape), all);
        // An empty optional means that the program goes on; the table writes this as -1.
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        QCOMPARE(line.arguments, arguments);
        if (output.isEmpty())
            QVERIFY2(line.output.isEmpty(), qPrintable(line.output));
        else
            QVERIFY2(line.output.contains(output), qPrintable(line.output));
        if (error.isEmpty()) {
            QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        } else {
            // The added line break makes the message fill the whole first line, so extra words
            // after it would fail the row.
            QVERIFY2(line.error.startsWith(error + u'\n'), qPrintable(line.error));
            QVERIFY2(line.error.contains(u"Usage: "_s), qPrintable(line.error));
        }
        // What goes on needs the full application object, what answers at once does not.
        const bool commandTakesRest = spec(shape).commandTakesRest;
        // The raw-byte check has to match the parser for answers and for runs that go on. Rows
        // with exit code 2 are held to neither result.
        if (exitCode == 0)
            QVERIFY(hv::answersOnly(bytes(all), commandTakesRest));
        if (exitCode == -1)
            QVERIFY(!hv::answersOnly(bytes(all), commandTakesRest));
    }

    void forcedPlatform_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("platformSet");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("platform"); // empty: Qt's own choice
        QTest::newRow("neither") << false << false << false << QStringList() << QByteArray();
        QTest::newRow("X11 only") << false << true << false << QStringList() << QByteArray();
        // With both servers within reach the X11 plugin is forced, even though Wayland is there.
        QTest::newRow("Wayland with XWayland") << true << true << false << QStringList{u"a.hm1"_s}
                                               << QByteArray("xcb");
        // No X server to reach: xcb would end the program at once.
        QTest::newRow("Wayland only") << true << false << false << QStringList() << QByteArray();
        // A platform set in the environment wins, so nothing is forced over it.
        QTest::newRow("QT_QPA_PLATFORM set") << true << true << true << QStringList() << QByteArray();
        // A platform named on the command line wins as well; the row below shows that two dashes
        // and a place behind a file count too.
        QTest::newRow("-platform given") << true << true << false << QStringList{u"-platform"_s, u"wayland"_s}
                                         << QByteArray();
        QTest::newRow("--platform after a file")
            << true << true << false << QStringList{u"a.hm1"_s, u"--platform"_s, u"wayland"_s} << QByteArray();
        // Without a name after it the option chooses nothing, so the usual choice stands.
        QTest::newRow("-platform without a name") << true << true << false << QStringList{u"-platform"_s}
                                                  << QByteArray("xcb");
        // The word has to match in full. The x behind it would pass for a platform name if the
        // start of the word were enough.
        QTest::newRow("a file named -platform.hm1")
            << true << true << false << QStringList{u"-platform.hm1"_s, u"x"_s} << QByteArray("xcb");
    }
    void forcedPlatform()
    {
        QFETCH(bool, wayland);
        QFETCH(bool, x11);
        QFETCH(bool, platformSet);
        QFETCH(QStringList, words);
        QFETCH(QByteArray, platform);
        const std::optional<QByteArray> forced =
            hv::forcedPlatform({wayland, x11, platformSet}, bytes(QStringList{u"hv"_s} + words));
        // When nothing is forced the optional is empty, and value_or turns it into the table's
        // empty entry.
        QCOMPARE(forced.value_or(QByteArray()), platform);
    }

    // A path handed to another process names the same file from anywhere.
    void absoluteArgument_data()
    {
        QTest::addColumn<QString>("typed");
        // The expected path as seen from the working folder; empty for a path that is already
        // absolute and has to come back as typed.
        QTest::addColumn<QString>("inWorkingFolder");
        QTest::newRow("plain name") << u"a.hm1"_s << u"a.hm1"_s;
        // Neither sub nor the file is ever made, so the dots have to be resolved in the text and
        // not by looking at the disk.
        QTest::newRow("dot and dot-dot") << u"./sub/../b c.hm1"_s << u"b c.hm1"_s;
        QTest::newRow("up from the folder") << u"../x/a.hm1"_s << u"../x/a.hm1"_s;
        QTest::newRow("absolute") << u"/srv/skins/a.hm1"_s << QString();
    }
    void absoluteArgument()
    {
        QFETCH(QString, typed);
        QFETCH(QString, inWorkingFolder);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The working folder belongs to the whole process. It is put back before the result is
        // compared, so a failing row cannot leave later rows in a folder that is about to be
        // deleted.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Has to run between the two changes of folder, because a relative path is resolved
        // against the folder that is current at the time of the call.
        const QString absolute = hv::absoluteArgument(typed);
        QVERIFY(QDir::setCurrent(before));
        // Worked out by hand from the folder's real path.
        const QString folder = QDir(dir.path()).canonicalPath();
        // The system reports the working folder with links resolved, so the expected path is built
        // on the canonical folder; dir.path() could differ if the temporary root is a link.
        QString expected = typed;
        // For a folder /tmp/t1 and "../x/a.hm1", section drops the last part and leaves /tmp,
        // mid(2) leaves "/x/a.hm1", and together they give /tmp/x/a.hm1.
        if (inWorkingFolder.startsWith(u"../"_s))
            expected = folder.section(u'/', 0, -2) + inWorkingFolder.mid(2);
        else if (!inWorkingFolder.isEmpty())
            expected = folder + u'/' + inWorkingFolder;
        QCOMPARE(absolute, expected);
    }
};

// Runs without a GUI application, which is enough here because the functions are meant to work
// before one exists.
QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
