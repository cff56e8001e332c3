/*
 * Drives ClipHistoryStore directly, without a session around it. Some tests save a history built
 * with copied(), compare the numbered files and load them into a fresh ClipHistory; others write
 * the files themselves, damaged or impossible to remove, and check what is read, kept or deleted.
 * save() and removeAll() return a list of failures, where an empty list means that everything
 * worked. The failures from removeAll() also go through clipDeleteNotice() to check the message
 * shown for them. Every row works in its own temporary folder, held in m_dir.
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

// What the store saves and loads: texts and pictures, the kinds kept, what cannot be read, a
// full disk and a Delete.
class TestClipHistoryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void picturesRoundTrip();
    void filesOfKindsNotKeptAreDeleted_data();
    void filesOfKindsNotKeptAreDeleted();
    void loadSkipsWhatCannotBeRead_data();
    void loadSkipsWhatCannotBeRead();
    void fullDiskKeepsTheOldFiles();
    void failedRemovalIsToldAndTheRestGo_data();
    void failedRemovalIsToldAndTheRestGo();

private:
    // Replaced by init(); the old folder is deleted with its object.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &fileName) const { return QDir(m_dir->path()).filePath(fileName); }
};

// Runs before each test function and each data row, so counts of files in the folder start from
// zero.
void TestClipHistoryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestClipHistoryStore::textsRoundTrip_data()
{
    // The copied text, the bytes expected in txt0001.dat, and the text expected after loading that
    // file.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("CR LF lines") << u"one\r\ntwo\r\n"_s << QByteArray("one\r\ntwo\r\n") << u"one\r\ntwo\r\n"_s;
    QTest::newRow("a line break after the last line") << u"one\r\ntwo"_s << QByteArray("one\r\ntwo\r\n")
                                                       << u"one\r\ntwo\r\n"_s;
    // Both lone LF and lone CR count as line ends: the 5 characters become 9 bytes, three letters
    // with a CR LF after each.
    QTest::newRow("LF and CR become CR LF") << u"a\nb\rc"_s << QByteArray("a\r\nb\r\nc\r\n") << u"a\r\nb\r\nc\r\n"_s;
    // The text already ends with a line break, so none is added and the empty last line is neither
    // lost nor doubled.
    QTest::newRow("empty lines stay") << u"a\r\n\r\n\r\nb\r\n\r\n"_s << QByteArray("a\r\n\r\n\r\nb\r\n\r\n")
                                      << u"a\r\n\r\n\r\nb\r\n\r\n"_s;
    // Each of these characters takes three bytes, so the file has 9 + 2 + 9 + 2 = 22 bytes, with
    // no byte-order mark in front.
    QTest::newRow("Japanese, UTF-8") << u"日本語\r\n二行目"_s << u"日本語\r\n二行目\r\n"_s.toUtf8()
                                     << u"日本語\r\n二行目\r\n"_s;
    QTest::newRow("tabs and trailing blanks") << u"\tx  "_s << QByteArray("\tx  \r\n") << u"\tx  \r\n"_s;
}

void TestClipHistoryStore::textsRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, loaded);
    const hv::Settings settings;
    // The texts are copied in list order, so the last one is the newest and gets number 1.
    const ClipHistory saved = copied({u"older"_s, text}, {}, settings);
    ClipHistoryStore store(m_dir->path());
    QVERIFY(store.save(saved, settings).empty());
    QTEST(readBytes(path(u"txt0001.dat"_s)), "file"); // the newest
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("older\r\n"));

    ClipHistory history;
    store.load(history, settings);
    QCOMPARE(textsOf(history), (QStringList{loaded, u"older\r\n"_s}));
    // Saved again unchanged: a loaded text reads back as it was.
    QVERIFY(store.save(history, settings).empty());
    // A second round trip shows that the line ends have settled: a save that added a break each
    // time would make the texts grow.
    ClipHistory again;
    store.load(again, settings);
    QCOMPARE(textsOf(again), textsOf(history));
}

void TestClipHistoryStore::picturesRoundTrip()
{
    hv::Settings settings;
    // Saved with one thumbnail size and loaded with another, to show that the size follows the
    // settings given to load().
    settings.clipRecSize = 32;
    const QList<QImage> pictures{pattern({1, 1}, 0), pattern({37, 5}, 50), pattern({64, 200}, 99)};
    const ClipHistory saved = copied({}, pictures, settings);
    ClipHistoryStore store(m_dir->path());
    QVERIFY(store.save(saved, settings).empty());
    QVERIFY(readBytes(path(u"bmp0001.dat"_s)).startsWith("BM")); // a Windows bitmap file
    // Three pictures make three files, numbered 1 to 3.
    QVERIFY(!QFile::exists(path(u"bmp0004.dat"_s)));

    settings.clipRecSize = 20;
    ClipHistory history;
    store.load(history, settings);
    // The argument is only an upper bound; three pictures come back. The size check below also
    // guards the index 2 - i, which would wrap around for a fourth.
    const std::vector<QImage> loaded = history.picturesByRank(10);
    QCOMPARE(loaded.size(), std::size_t(3));
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Ranks run from the newest, the list from the oldest: rank 0 is pictures[2], the 64 x 200
        // one, and rank 2 is pictures[0].
        const QImage &expected = pictures.at(qsizetype(2 - i));
        // QImages of different formats compare unequal, so the loaded one is converted first and
        // the check is about pixels.
        QCOMPARE(loaded[i].convertToFormat(QImage::Format_RGB32), expected);
        // Thumbnails are square whatever the picture's shape, for 1 x 1 as for 64 x 200.
        QCOMPARE(history.thumbnailsByRank(10)[i].size(), QSize(20, 20));
    }
}

void TestClipHistoryStore::filesOfKindsNotKeptAreDeleted_data()
{
    QTest::addColumn<int>("clipRecText");
    QTest::addColumn<int>("clipRecBitmap");
    QTest::addColumn<int>("textFilesLeft");
    QTest::addColumn<int>("pictureFilesLeft");

    // Before the save: txt0000 to txt0101 and bmp0000 to bmp0100; the history holds one text
    // and one picture. txt0101.dat is no history file.
    QTest::newRow("both kept: the newest rewritten, older files left as they are") << 1 << 1 << 102 << 101;
    // Of the 102 text files, numbers 0 to 100 are deleted, which leaves only txt0101.dat.
    QTest::newRow("texts not kept") << 0 << 1 << 1 << 101;
    QTest::newRow("pictures not kept") << 1 << 0 << 102 << 0;
    QTest::newRow("neither") << 0 << 0 << 1 << 0;
}

void TestClipHistoryStore::filesOfKindsNotKeptAreDeleted()
{
    QFETCH(int, clipRecText);
    QFETCH(int, clipRecBitmap);
    // Both ends are included, so this makes 101 files of each kind.
    for (int i = 0; i <= 100; ++i) {
        writeBytes(path(ClipHistoryStore::textFileName(i)), "old\r\n");
        writeBytes(path(ClipHistoryStore::pictureFileName(i)), "old");
    }
    // One name just past the last history number and one of another pattern; both must survive in
    // every row, even when neither kind is kept.
    writeBytes(path(u"txt0101.dat"_s), "not ours");
    writeBytes(path(u"s003All.dat"_s), "not ours");
    hv::Settings settings;
    settings.clipRecText = clipRecText;
    settings.clipRecBitmap = clipRecBitmap;
    const ClipHistory history = copied({u"new"_s}, {pattern({4, 4}, 1)}, settings);

    // This store has loaded nothing beforehand. It writes the one entry of each kept kind to
    // number 1 and does not touch the files after it, as txt0002.dat shows below.
    QVERIFY(ClipHistoryStore(m_dir->path()).save(history, settings).empty());
    const QDir dir(m_dir->path());
    QTEST(int(dir.entryList({u"txt*.dat"_s}, QDir::Files).size()), "textFilesLeft");
    QTEST(int(dir.entryList({u"bmp*.dat"_s}, QDir::Files).size()), "pictureFilesLeft");
    QVERIFY(dir.exists(u"txt0101.dat"_s) && dir.exists(u"s003All.dat"_s));
    // Contents are checked only for a kept kind; otherwise the files are gone.
    if (clipRecText == 1) {
        QCOMPARE(readBytes(path(u"txt0001.dat"_s)), QByteArray("new\r\n"));
        QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("old\r\n"));
    }
    if (clipRecBitmap == 1)
        QVERIFY(readBytes(path(u"bmp0001.dat"_s)).startsWith("BM"));
}

void TestClipHistoryStore::loadSkipsWhatCannotBeRead_data()
{
    QTest::addColumn<QList<QByteArray>>("pictureFiles"); // bmp0001.dat, ...; empty: no file
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("loadedWidths");

    // The pictures differ in width, 5 and 9, so the widths alone tell which files were loaded and
    // in what order.
    QByteArray good = hv::clipPictureToFile(pattern({5, 3}, 7));
    QByteArray wider = hv::clipPictureToFile(pattern({9, 3}, 7));
    QByteArray huge = good;
    // The length is given because the bytes start with a zero, where a plain string constructor
    // would stop. Read in little-endian order they are 0x00100000.
    const QByteArray million("\x00\x00\x10\x00", 4);
    // A bitmap file stores its width at byte 18 and its height at byte 22. Four bytes replace
    // four, so the file stays as small as before and only its claim is wrong.
    huge.replace(18, 4, million).replace(22, 4, million); // claims 1,048,576 x 1,048,576 pixels
    QTest::newRow("a missing file: the others close up") << QList<QByteArray>{good, {}, wider} << 10
                                                         << QList<int>{5, 9};
    QTest::newRow("only up to the count") << QList<QByteArray>{good, wider} << 1 << QList<int>{5};
    // Begins with the right two letters, so checking the signature alone would let it through.
    QTest::newRow("garbage") << QList<QByteArray>{"BM not a bitmap", wider} << 10 << QList<int>{9};
    // Twenty bytes hold the 14-byte file header and only the start of the next one.
    QTest::newRow("cut short") << QList<QByteArray>{good.first(20), wider} << 10 << QList<int>{9};
    QTest::newRow("claims to be huge") << QList<QByteArray>{huge, wider} << 10 << QList<int>{9};
    QTest::newRow("not a bitmap file") << QList<QByteArray>{QByteArray("\x89PNG\r\n\x1a\n"), good} << 10
                                       << QList<int>{5};
}

void TestClipHistoryStore::loadSkipsWhatCannotBeRead()
{
    QFETCH(QList<QByteArray>, pictureFiles);
    QFETCH(int, count);
    for (qsizetype i = 0; i < pictureFiles.size(); ++i) {
        if (!pictureFiles.at(i).isEmpty())
            writeBytes(path(ClipHistoryStore::pictureFileName(int(i) + 1)), pictureFiles.at(i));
    }
    // The texts the same way: a missing middle file, a blank one, a byte-order mark.
    writeBytes(path(u"txt0001.dat"_s), "\xEF\xBB\xBF" "first");
    // White space alone makes no entry, so "fourth" follows "first" directly although numbers 2
    // and 3 lie between them.
    writeBytes(path(u"txt0003.dat"_s), " \r\n");
    writeBytes(path(u"txt0004.dat"_s), "fourth");
    hv::Settings settings;
    settings.clipRecCount = count;

    ClipHistory history;
    ClipHistoryStore(m_dir->path()).load(history, settings);
    QList<int> widths;
    // Asks for more than the rows can hold, so any limit seen in the widths comes from load().
    for (const QImage &picture : history.picturesByRank(100))
        widths << picture.width();
    QTEST(widths, "loadedWidths");
    // The count applies to each kind on its own: with 1, one text and one picture are loaded.
    const QStringList texts = count == 1 ? QStringList{u"first\r\n"_s} : QStringList{u"first\r\n"_s, u"fourth\r\n"_s};
    QCOMPARE(textsOf(history), texts);
    // Nothing read while the history keeps no files.
    settings.clipRecText = settings.clipRecBitmap = 0;
    // A fresh history, because the first one already holds entries.
    ClipHistory off;
    ClipHistoryStore(m_dir->path()).load(off, settings);
    QCOMPARE(off.texts().used() + off.pictures().used(), 0);
}

void TestClipHistoryStore::fullDiskKeepsTheOldFiles()
{
    const hv::Settings settings;
    ClipHistoryStore store(m_dir->path());
    QVERIFY(store.save(copied({u"old text"_s}, {pattern({8, 8}, 1)}, settings), settings).empty());
    const QByteArray textBefore = readBytes(path(u"txt0001.dat"_s));
    const QByteArray pictureBefore = readBytes(path(u"bmp0001.dat"_s));

    // Both entries are far over the limit of 1000 bytes: the text alone needs 4002 with its line
    // break.
    const ClipHistory bigger = copied({QString(4000, u'x')}, {pattern({200, 200}, 2)}, settings);
    hv::FileFailures failures;
    {
        // The limit object lives only in this block, around the save. The list of failures is
        // declared outside so that it can be checked afterwards.
        const FileSizeLimit limit(1000);
        failures = store.save(bigger, settings);
    }
    // The failed text does not stop the picture from being tried: both are reported, the text
    // first. The size is checked before the list is indexed.
    QCOMPARE(failures.size(), std::size_t(2));
    QCOMPARE(failures[0].path, path(u"txt0001.dat"_s));
    QCOMPARE(failures[1].path, path(u"bmp0001.dat"_s));
    // A failed save leaves the previous contents whole, neither emptied nor cut off at the limit.
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), textBefore);
    QCOMPARE(readBytes(path(u"bmp0001.dat"_s)), pictureBefore);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary files left
}

void TestClipHistoryStore::failedRemovalIsToldAndTheRestGo_data()
{
    QTest::addColumn<QStringList>("stuck"); // folders with a file in them: no file removal takes them
    QTest::addColumn<QString>("line2");

    QTest::newRow("all go") << QStringList() << QString();
    QTest::newRow("one stays") << QStringList{u"txt0002.dat"_s} << u"Files: txt0002.dat"_s;
    // The names come in the order of the failures, texts before pictures and each by number; after
    // the third, dots stand for the rest.
    QTest::newRow("five stay: three named")
        << QStringList{u"txt0002.dat"_s, u"txt0100.dat"_s, u"bmp0000.dat"_s, u"bmp0003.dat"_s, u"bmp0004.dat"_s}
        << u"Files: txt0002.dat, txt0100.dat, bmp0000.dat, ..."_s;
}

void TestClipHistoryStore::failedRemovalIsToldAndTheRestGo()
{
    QFETCH(QStringList, stuck);
    QDir dir(m_dir->path());
    // Includes both ends of the range, 0 and 100, with gaps between, so a removal that stopped at
    // the first missing number would leave files behind.
    for (const int number : {0, 1, 3, 50, 100}) {
        writeBytes(path(ClipHistoryStore::textFileName(number)), "text");
        writeBytes(path(ClipHistoryStore::pictureFileName(number)), "picture");
    }
    for (const QString &name : stuck) {
        // Frees the name for the folder. The result is ignored because some names, such as
        // txt0002.dat, were not written above.
        QFile::remove(path(name));
        // Makes the name a folder with another folder inside it, so that it is not empty and
        // cannot be removed as an empty folder either.
        QVERIFY(dir.mkpath(name + u"/inside"_s));
    }
    writeBytes(path(u"s003All.dat"_s), "not the history's");

    // Nothing is loaded or saved first: removeAll() has to find the files by itself.
    ClipHistoryStore store(m_dir->path());
    const hv::FileFailures failures = store.removeAll();
    QStringList failed;
    for (const hv::FileFailure &failure : failures) {
        failed << QFileInfo(failure.path).fileName();
        QVERIFY(!failure.reason.isEmpty());
    }
    // Compares the order as well, which the rows list as texts first, then pictures, by number.
    QCOMPARE(failed, stuck);
    QStringList left = stuck + QStringList{u"s003All.dat"_s};
    // The stuck names start with the texts, while the listing is sorted by name with bmp before
    // s003 and txt. Folders are listed too, since the stuck entries are folders.
    left.sort();
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), left);

    // A small table with just the strings the expected notice is made of.
    const hv::LanguageTable language = hv::LanguageTable::read(hv::IniDocument::parse(
        "[main]\r\nlangMainClipNotDelete1=Not all deleted.\r\nlangMainClipNotDelete2=Files:\r\n"
        "langMainClipNotDelete3=Folder:\r\nlangMainClipNotDeleteC=History\r\n"));
    const std::optional<hv::Notice> notice = hv::clipDeleteNotice(failures, language);
    // No failures, no notice: the first row must give an empty optional.
    QCOMPARE(notice.has_value(), !stuck.isEmpty());
    if (notice) {
        QFETCH(QString, line2);
        // The order is title, message, file names, folder. The labels in the table end with a
        // colon, and the space after it is added when the line is put together.
        QCOMPARE(notice->texts, (hv::MessageTexts{u"History"_s, u"Not all deleted."_s, line2,
                                                  u"Folder: "_s + QDir::toNativeSeparators(dir.absolutePath())}));
    }
}

// QImage works without a GUI application, so the picture tests run here without a display as well.
QTEST_GUILESS_MAIN(TestClipHistoryStore)
#include "tst_cliphistorystore.moc"
