/*
 * Runs clipboard history sessions on a temporary folder and checks which numbered file ends up
 * with which entry. A Session loads the folder when it is made, the test changes its history or
 * leaves it alone, and exit() saves and hands back the failures, which must be none. Sessions that
 * save before the files are inspected live in inner blocks, so they are gone by then. Another
 * Session on the same folder then shows what the next start would read. The tests share nothing
 * but the folder in m_dir, which is replaced before each data row.
 */
#include "../common/filebytes.h"
#include "../common/filesizelimit.h"
#include "../common/specialfiles.h"
#include "cliphistoryfixture.h"
#include "clock/core/clipboard/clipdeletenotice.h"
#include "clock/core/language/languagetable.h"
#include "common/inidocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace cliphistory_fixture;

// Which file holds which entry: skipped files never written over, files following the history,
// bytes and files left as they were, special files and links left alone.
class TestClipHistoryFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void skippedFileIsNeverWrittenOver_data();
    void skippedFileIsNeverWrittenOver();
    void filesFollowTheHistory_data();
    void filesFollowTheHistory();
    void untouchedTextsKeepTheirBytes_data();
    void untouchedTextsKeepTheirBytes();
    void unchangedHistoryIsNotRewritten();
    void specialFilesAreLeftOut_data();
    void specialFilesAreLeftOut();
    void linksAreNeitherReadNorWrittenThrough_data();
    void linksAreNeitherReadNorWrittenThrough();

private:
    // Owns the folder of the current row; destroying it deletes the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Usable only after init() has run, since it dereferences m_dir.
    QString path(const QString &fileName) const { return QDir(m_dir->path()).filePath(fileName); }
};

// Qt Test calls this before every test function and every data row. Assigning the new folder
// destroys the previous one, so no row sees files of another; a failure here makes Qt Test skip
// the row.
void TestClipHistoryFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestClipHistoryFiles::skippedFileIsNeverWrittenOver_data()
{
    QTest::addColumn<int>("step"); // 0: none, 1: a new copy, 2: the entry after the skipped file put back
    QTest::addColumn<QStringList>("texts");

    // The texts are what the next start must show, newest first. Number 5 is absent from each row
    // because txt0005.dat is the skipped file.
    QTest::newRow("closed unchanged") << 0 << QStringList{u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s};
    QTest::newRow("a new copy") << 1
                                << QStringList{u"new\r\n"_s, u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s};
    // The entry from txt0006.dat moves to the front and the other four keep their order behind it.
    QTest::newRow("put back") << 2 << QStringList{u"6\r\n"_s, u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s};
}

void TestClipHistoryFiles::skippedFileIsNeverWrittenOver()
{
    QFETCH(int, step);
    QFETCH(QStringList, texts);
    // Leaves a gap at number 5 for the large file, so the entry of number 6 sits behind a file the
    // history does not own.
    for (const int number : {1, 2, 3, 4, 6})
        writeBytes(path(ClipHistoryStore::textFileName(number)), QByteArray::number(number) + "\r\n");
    // 10 MB: far more than any text the history records, so it is skipped at start.
    const QString skipped = path(u"txt0005.dat"_s);
    {
        QFile big(skipped);
        // The marker is written first and the file then extended to 10 << 20 = 10,485,760 bytes,
        // so its start can still be recognised after the session. The block closes the file before
        // its identity is taken.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write("not the history's") > 0 && big.resize(10 << 20));
    }
    const QString skippedBefore = identity(skipped);
    {
        Session session(m_dir->path());
        QCOMPARE(textsOf(session.history),
                 (QStringList{u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s}));
        // Ranks count from zero: with five entries loaded, rank 4 is the text "6", although it
        // came from file number 6. A new copy makes six entries, so the save has to pass over
        // number 5 and use one more file.
        if (step == 1)
            session.clipboard.copy(u"new"_s);
        else if (step == 2)
            session.history.putBackText(4, session.clipboard);
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(identity(skipped), skippedBefore);
    QVERIFY(readBytes(skipped).startsWith("not the history's"));

    // The next start reads the history as it was left: nothing lost, nothing twice.
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), texts);
    // One file per entry plus the skipped one: 5 + 1 = 6 files, or 6 + 1 = 7 after a new copy. A
    // leftover or doubled file would change the count even if the texts looked right.
    QCOMPARE(QDir(m_dir->path()).entryList({u"txt*.dat"_s}, QDir::Files).size(), texts.size() + 1);
}

void TestClipHistoryFiles::filesFollowTheHistory_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // txt0001.dat, ...; empty: no file
    QTest::addColumn<int>("compactTo");           // the options dialog's count, then back to 10; 0: not opened
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("left");

    // Number 3 is missing, so the four entries load as ranks 0 to 3 and are saved as numbers 1 to
    // 4. The file txt0005.dat has to go, or the text "5" would be loaded twice at the next start.
    QTest::newRow("a missing file: the next close up, their old files go")
        << QList<QByteArray>{"1", "2", {}, "4", "5"} << 0 << QStringList{u"1\r\n"_s, u"2\r\n"_s, u"4\r\n"_s, u"5\r\n"_s}
        << QStringList{u"txt0001.dat"_s, u"txt0002.dat"_s, u"txt0003.dat"_s, u"txt0004.dat"_s};
    // Files 3 and 4 must be deleted at exit; left behind, they would be loaded again as entries.
    QTest::newRow("entries the options dropped do not come back")
        << QList<QByteArray>{"1", "2", "3", "4"} << 2 << QStringList{u"1\r\n"_s, u"2\r\n"_s}
        << QStringList{u"txt0001.dat"_s, u"txt0002.dat"_s};
    // The text "2" is the only entry, so it moves from number 2 to number 1, over the blank file,
    // and txt0002.dat goes.
    QTest::newRow("a blank file is no entry") << QList<QByteArray>{" \r\n", "2"} << 0 << QStringList{u"2\r\n"_s}
                                              << QStringList{u"txt0001.dat"_s};
}

void TestClipHistoryFiles::filesFollowTheHistory()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(int, compactTo);
    QFETCH(QStringList, texts);
    // The list counts from 0 and the files from 1: the item at index 2 becomes txt0003.dat.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!files.at(i).isEmpty())
            writeBytes(path(ClipHistoryStore::textFileName(int(i) + 1)), files.at(i));
    }
    {
        // compact() shortens the history in memory; the files follow only when exit() saves.
        Session session(m_dir->path());
        if (compactTo > 0)
            session.history.compact(compactTo, session.settings.clipRecSize);
        QVERIFY(session.exit().empty());
    }
    // QTEST compares with the named column of the current row. The listing comes sorted by name,
    // so the expected names have to be in that order too.
    QTEST(QDir(m_dir->path()).entryList({u"txt*.dat"_s}, QDir::Files), "left");
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), texts);
}

void TestClipHistoryFiles::untouchedTextsKeepTheirBytes_data()
{
    // The first column holds the raw bytes on disk, the second the text the history shows for
    // them, with CR LF line ends and a break after the last line.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");

    // アラーム in code page 932.
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x41\x83\x89\x81\x5B\x83\x80") << u"アラーム\r\n"_s;
    // 0xE9 followed by a space is no code page 932 character.
    const QByteArray latin1("caf\xE9 cr\xE8me");
    // Expected is one character per byte, so 0xE9 and 0xE8 become é and è.
    QTest::newRow("Latin-1") << latin1 << QString::fromLatin1(latin1) + u"\r\n"_s;
    // The mark is not part of the shown text and the line ends differ from the file's, yet the ten
    // bytes on disk must survive unchanged.
    QTest::newRow("UTF-8 with LF lines and a byte-order mark") << QByteArray("\xEF\xBB\xBFone\ntwo") << u"one\r\ntwo\r\n"_s;
}

// Follows one file's bytes from number 1 to number 2 and back. Saving the shown text instead of
// the bytes read would fail here: the Latin-1 row has 10 bytes, but its shown text takes 14 in
// UTF-8, two more for the accents and two for the line break.
void TestClipHistoryFiles::untouchedTextsKeepTheirBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    writeBytes(path(u"txt0001.dat"_s), file);
    {
        Session session(m_dir->path());
        QCOMPARE(textsOf(session.history), QStringList{shown});
        // Rank 0 is already the newest, so this keeps the order and checks that the clipboard gets
        // the decoded text.
        session.history.putBackText(0, session.clipboard);
        QCOMPARE(session.clipboard.text(), shown);
        // The new copy moves the old entry to the second file.
        session.clipboard.copy(u"newer"_s);
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), QByteArray("newer\r\n"));
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), file);

    // A new session knows the old entry only from txt0002.dat. Putting back rank 1 swaps the two
    // entries, so both files are rewritten, again with the original bytes.
    Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), (QStringList{u"newer\r\n"_s, shown}));
    next.history.putBackText(1, next.clipboard);
    QVERIFY(next.exit().empty());
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), file);
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("newer\r\n"));
}

void TestClipHistoryFiles::unchangedHistoryIsNotRewritten()
{
    const QDir dir(m_dir->path());
    {
        Session first(m_dir->path());
        // Each copy brings a text and a picture, so two copies leave two files of each kind.
        first.clipboard.copy(u"older"_s, pattern({6, 4}, 1));
        first.clipboard.copy(u"newer"_s, pattern({9, 4}, 2));
        QVERIFY(first.exit().empty());
    }
    const QStringList written = identities(dir);
    // Makes sure there is something to compare; two empty lists would also be equal.
    QCOMPARE(written.size(), 4);
    {
        Session again(m_dir->path());
        // The options dialog's OK without a change of count: only the thumbnails are redrawn.
        again.history.compact(again.settings.clipRecCount, 20);
        // The second exit must find nothing to write either, as the comparison below covers both
        // saves.
        QVERIFY(again.exit().empty());
        QVERIFY(again.exit().empty());
    }
    QCOMPARE(identities(dir), written);

    // The same check sees a file written anew: a new copy moves both entries of each kind.
    {
        Session third(m_dir->path());
        third.clipboard.copy(u"newest"_s, pattern({3, 3}, 3));
        QVERIFY(third.exit().empty());
    }
    const QStringList after = identities(dir);
    QCOMPARE(after.size(), 6);
    // Numbers 1 and 2 of both kinds now hold other entries, so none of the four old lines may
    // remain. Comparing the whole lists would prove less: the two added files alone make them
    // differ.
    for (const QString &line : written)
        QVERIFY2(!after.contains(line), qPrintable(line));
}

void TestClipHistoryFiles::specialFilesAreLeftOut_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("kind");
    using Kind = specialfiles::Kind;
    const std::pair<const char *, Kind> kinds[] = {
        {"named pipe", Kind::Pipe},           {"/dev/zero", Kind::DevZero},          {"folder", Kind::Folder},
        {"link to a pipe", Kind::LinkToPipe}, {"over the limit", Kind::OverLimit},
    };
    // Five kinds for texts and five for pictures give ten rows.
    for (const bool picture : {false, true}) {
        for (const auto &[name, kind] : kinds)
            QTest::addRow("%s, %s", picture ? "picture" : "text", name) << picture << int(kind);
    }
}

void TestClipHistoryFiles::specialFilesAreLeftOut()
{
    QFETCH(bool, picture);
    QFETCH(int, kind);
    const hv::ClipLimits limits;
    // The special file takes number 1, the place where the newest entry would be saved.
    const QString first = picture ? ClipHistoryStore::pictureFileName(1) : ClipHistoryStore::textFileName(1);
    const qint64 limit = picture ? hv::clipPictureFileLimit(limits) : hv::clipTextFileLimit(limits);
    const QString special = specialfiles::make(QDir(m_dir->path()), first, specialfiles::Kind(kind), limit);
    QVERIFY(!special.isEmpty());
    // A good file at number 2 shows that loading goes on after the special one.
    if (picture)
        writeBytes(path(u"bmp0002.dat"_s), hv::clipPictureToFile(pattern({5, 3}, 7)));
    else
        writeBytes(path(u"txt0002.dat"_s), "second");

    // The second file is the whole history, at once; the special file stays as it was.
    QString specialBefore;
    {
        Session session(m_dir->path());
        QCOMPARE(textsOf(session.history), picture ? QStringList() : QStringList{u"second\r\n"_s});
        QCOMPARE(widthsOf(session.history), picture ? QList<int>{5} : QList<int>());
        // The swap waits until the session has loaded, so the load meets the real device, and
        // comes before the identity is taken, so the comparison covers the new link.
        if (specialfiles::Kind(kind) == specialfiles::Kind::DevZero) {
            // A save that wrote through the link would replace the system's device: it meets a
            // pipe of the test's own instead.
            const QString pipe = path(u"instead.fifo"_s);
            // Removing the link leaves its target alone. The order matters: the old name must be
            // free before a link can be made under it.
            QVERIFY(QFile::remove(special) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0
                    && QFile::link(pipe, special));
        }
        specialBefore = identity(special);
        // The other kind is passed as a null string or image, so the copy adds one entry of the
        // row's kind only.
        session.clipboard.copy(picture ? QString() : u"new"_s, picture ? pattern({7, 2}, 3) : QImage());
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(identity(special), specialBefore);
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), picture ? QStringList() : (QStringList{u"new\r\n"_s, u"second\r\n"_s}));
    // Newest first: the copied picture is 7 wide, the one loaded from number 2 is 5 wide.
    QCOMPARE(widthsOf(next.history), picture ? (QList<int>{7, 5}) : QList<int>());
}

void TestClipHistoryFiles::linksAreNeitherReadNorWrittenThrough_data()
{
    QTest::addColumn<bool>("textsAtStart"); // off: the link is first met where the history writes

    QTest::newRow("at start") << true;
    QTest::newRow("met at exit") << false;
}

void TestClipHistoryFiles::linksAreNeitherReadNorWrittenThrough()
{
    QFETCH(bool, textsAtStart);
    const QString precious = path(u"precious.txt"_s);
    writeBytes(precious, "someone else's file");
    const QString link = path(u"txt0001.dat"_s);
    QVERIFY(QFile::link(precious, link));
    const QString before = identity(link);
    {
        hv::Settings settings;
        // With texts off nothing is loaded, so the session does not meet the link before it saves.
        settings.clipRecText = textsAtStart ? 1 : 0;
        Session session(m_dir->path(), settings);
        // Holds in both rows for different reasons: the link is refused in one, texts are off in
        // the other.
        QVERIFY(session.history.texts().used() == 0);
        // Has to come before the copy and the exit, so that the new text is recorded and saved.
        session.settings.clipRecText = 1; // the options dialog's OK
        session.clipboard.copy(u"new"_s);
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(identity(link), before);
    QCOMPARE(readBytes(precious), QByteArray("someone else's file"));
    // Number 1 is taken by the link, so the newest entry goes to number 2.
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("new\r\n"));
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), QStringList{u"new\r\n"_s});
}

// Starts a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestClipHistoryFiles)
#include "tst_cliphistoryfiles.moc"
