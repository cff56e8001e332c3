#include "clock/core/clipboard/clipdeletenotice.h"
#include "../common/filebytes.h"
#include "clock/core/clipboard/cliphistorystore.h"
#include "clock/core/languagetable.h"
#include "clock/core/settings.h"
#include "clock/platform/fake/fakeclipboard.h"
#include "common/inidocument.h"
#include "../common/filesizelimit.h"
#include "../common/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using hv::ClipHistory;
using hv::ClipHistoryStore;

namespace {

// A picture in which every pixel differs from its neighbours, so a row or column out of place shows.
QImage pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 13 + seed) & 0xFF, (x ^ y) & 0xFF));
    }
    return image;
}

// The history after copying `texts` and `pictures` in turn, the last of each the newest.
ClipHistory copied(const QStringList &texts, const QList<QImage> &pictures, const hv::Settings &settings)
{
    ClipHistory history;
    hv::FakeClipboard clipboard;
    for (const QString &text : texts) {
        clipboard.copy(text);
        history.record(clipboard, settings);
    }
    for (const QImage &picture : pictures) {
        clipboard.copy(QString(), picture);
        history.record(clipboard, settings);
    }
    return history;
}

QStringList textsOf(const ClipHistory &history)
{
    const std::vector<QString> texts = history.textsByRank(100);
    return QStringList(texts.begin(), texts.end());
}

QList<int> widthsOf(const ClipHistory &history)
{
    QList<int> widths;
    for (const QImage &picture : history.picturesByRank(100))
        widths << picture.width();
    return widths;
}

// What is at a path and which file it is, the link itself and what it leads to: a file written
// anew has another inode, whatever its content and however soon.
QString identity(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    QString out;
    for (const bool follow : {false, true}) {
        struct stat info{};
        if ((follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
            out += u"[none]"_s;
            continue;
        }
        out += u"[mode %1 size %2 inode %3 modified %4.%5]"_s.arg(info.st_mode, 0, 8)
                   .arg(info.st_size)
                   .arg(info.st_ino)
                   .arg(info.st_mtim.tv_sec)
                   .arg(info.st_mtim.tv_nsec);
    }
    return out;
}

QStringList identities(const QDir &dir)
{
    QStringList out;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        out << name + u": "_s + identity(dir.filePath(name));
    return out;
}

// The clock's side of the history from start to end: the files loaded, every copy recorded,
// the files saved at exit.
struct Session
{
    explicit Session(const QString &dir, const hv::Settings &clockSettings = {})
        : settings(clockSettings)
        , store(dir)
    {
        QObject::connect(&clipboard, &hv::Clipboard::changed, &clipboard, [this] { history.record(clipboard, settings); });
        store.load(history, settings);
    }
    hv::FileFailures exit() { return store.save(history, settings); }

    hv::Settings settings;
    hv::FakeClipboard clipboard;
    ClipHistory history;
    ClipHistoryStore store;
};

} // namespace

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
    void failedRemovalIsToldAndTheRestGo_data();
    void failedRemovalIsToldAndTheRestGo();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &fileName) const { return QDir(m_dir->path()).filePath(fileName); }
};

void TestClipHistoryStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestClipHistoryStore::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("CR LF lines") << u"one\r\ntwo\r\n"_s << QByteArray("one\r\ntwo\r\n") << u"one\r\ntwo\r\n"_s;
    QTest::newRow("a line break after the last line") << u"one\r\ntwo"_s << QByteArray("one\r\ntwo\r\n")
                                                       << u"one\r\ntwo\r\n"_s;
    QTest::newRow("LF and CR become CR LF") << u"a\nb\rc"_s << QByteArray("a\r\nb\r\nc\r\n") << u"a\r\nb\r\nc\r\n"_s;
    QTest::newRow("empty lines stay") << u"a\r\n\r\n\r\nb\r\n\r\n"_s << QByteArray("a\r\n\r\n\r\nb\r\n\r\n")
                                      << u"a\r\n\r\n\r\nb\r\n\r\n"_s;
    QTest::newRow("Japanese, UTF-8") << u"日本語\r\n二行目"_s << u"日本語\r\n二行目\r\n"_s.toUtf8()
                                     << u"日本語\r\n二行目\r\n"_s;
    QTest::newRow("tabs and trailing blanks") << u"\tx  "_s << QByteArray("\tx  \r\n") << u"\tx  \r\n"_s;
}

void TestClipHistoryStore::textsRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, loaded);
    const hv::Settings settings;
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
    ClipHistory again;
    store.load(again, settings);
    QCOMPARE(textsOf(again), textsOf(history));
}

void TestClipHistoryStore::picturesRoundTrip()
{
    hv::Settings settings;
    settings.clipRecSize = 32;
    const QList<QImage> pictures{pattern({1, 1}, 0), pattern({37, 5}, 50), pattern({64, 200}, 99)};
    const ClipHistory saved = copied({}, pictures, settings);
    ClipHistoryStore store(m_dir->path());
    QVERIFY(store.save(saved, settings).empty());
    QVERIFY(readBytes(path(u"bmp0001.dat"_s)).startsWith("BM")); // a Windows bitmap file
    QVERIFY(!QFile::exists(path(u"bmp0004.dat"_s)));

    settings.clipRecSize = 20;
    ClipHistory history;
    store.load(history, settings);
    const std::vector<QImage> loaded = history.picturesByRank(10);
    QCOMPARE(loaded.size(), std::size_t(3));
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const QImage &expected = pictures.at(qsizetype(2 - i));
        QCOMPARE(loaded[i].convertToFormat(QImage::Format_RGB32), expected);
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
    QTest::newRow("texts not kept") << 0 << 1 << 1 << 101;
    QTest::newRow("pictures not kept") << 1 << 0 << 102 << 0;
    QTest::newRow("neither") << 0 << 0 << 1 << 0;
}

void TestClipHistoryStore::filesOfKindsNotKeptAreDeleted()
{
    QFETCH(int, clipRecText);
    QFETCH(int, clipRecBitmap);
    for (int i = 0; i <= 100; ++i) {
        writeBytes(path(ClipHistoryStore::textFileName(i)), "old\r\n");
        writeBytes(path(ClipHistoryStore::pictureFileName(i)), "old");
    }
    writeBytes(path(u"txt0101.dat"_s), "not ours");
    writeBytes(path(u"s003All.dat"_s), "not ours");
    hv::Settings settings;
    settings.clipRecText = clipRecText;
    settings.clipRecBitmap = clipRecBitmap;
    const ClipHistory history = copied({u"new"_s}, {pattern({4, 4}, 1)}, settings);

    QVERIFY(ClipHistoryStore(m_dir->path()).save(history, settings).empty());
    const QDir dir(m_dir->path());
    QTEST(int(dir.entryList({u"txt*.dat"_s}, QDir::Files).size()), "textFilesLeft");
    QTEST(int(dir.entryList({u"bmp*.dat"_s}, QDir::Files).size()), "pictureFilesLeft");
    QVERIFY(dir.exists(u"txt0101.dat"_s) && dir.exists(u"s003All.dat"_s));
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

    QByteArray good = hv::clipPictureToFile(pattern({5, 3}, 7));
    QByteArray wider = hv::clipPictureToFile(pattern({9, 3}, 7));
    QByteArray huge = good;
    const QByteArray million("\x00\x00\x10\x00", 4);
    huge.replace(18, 4, million).replace(22, 4, million); // claims 1,048,576 x 1,048,576 pixels
    QTest::newRow("a missing file: the others close up") << QList<QByteArray>{good, {}, wider} << 10
                                                         << QList<int>{5, 9};
    QTest::newRow("only up to the count") << QList<QByteArray>{good, wider} << 1 << QList<int>{5};
    QTest::newRow("garbage") << QList<QByteArray>{"BM not a bitmap", wider} << 10 << QList<int>{9};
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
    writeBytes(path(u"txt0003.dat"_s), " \r\n");
    writeBytes(path(u"txt0004.dat"_s), "fourth");
    hv::Settings settings;
    settings.clipRecCount = count;

    ClipHistory history;
    ClipHistoryStore(m_dir->path()).load(history, settings);
    QList<int> widths;
    for (const QImage &picture : history.picturesByRank(100))
        widths << picture.width();
    QTEST(widths, "loadedWidths");
    const QStringList texts = count == 1 ? QStringList{u"first\r\n"_s} : QStringList{u"first\r\n"_s, u"fourth\r\n"_s};
    QCOMPARE(textsOf(history), texts);
    // Nothing read while the history keeps no files.
    settings.clipRecText = settings.clipRecBitmap = 0;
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

    const ClipHistory bigger = copied({QString(4000, u'x')}, {pattern({200, 200}, 2)}, settings);
    hv::FileFailures failures;
    {
        const FileSizeLimit limit(1000);
        failures = store.save(bigger, settings);
    }
    QCOMPARE(failures.size(), std::size_t(2));
    QCOMPARE(failures[0].path, path(u"txt0001.dat"_s));
    QCOMPARE(failures[1].path, path(u"bmp0001.dat"_s));
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), textBefore);
    QCOMPARE(readBytes(path(u"bmp0001.dat"_s)), pictureBefore);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2); // no temporary files left
}

void TestClipHistoryStore::skippedFileIsNeverWrittenOver_data()
{
    QTest::addColumn<int>("step"); // 0: none, 1: a new copy, 2: the entry after the skipped file put back
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("closed unchanged") << 0 << QStringList{u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s};
    QTest::newRow("a new copy") << 1
                                << QStringList{u"new\r\n"_s, u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s};
    QTest::newRow("put back") << 2 << QStringList{u"6\r\n"_s, u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s};
}

void TestClipHistoryStore::skippedFileIsNeverWrittenOver()
{
    QFETCH(int, step);
    QFETCH(QStringList, texts);
    for (const int number : {1, 2, 3, 4, 6})
        writeBytes(path(ClipHistoryStore::textFileName(number)), QByteArray::number(number) + "\r\n");
    // 10 MB: far more than any text the history records, so it is skipped at start.
    const QString skipped = path(u"txt0005.dat"_s);
    {
        QFile big(skipped);
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write("not the history's") > 0 && big.resize(10 << 20));
    }
    const QString skippedBefore = identity(skipped);
    {
        Session session(m_dir->path());
        QCOMPARE(textsOf(session.history),
                 (QStringList{u"1\r\n"_s, u"2\r\n"_s, u"3\r\n"_s, u"4\r\n"_s, u"6\r\n"_s}));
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
    QCOMPARE(QDir(m_dir->path()).entryList({u"txt*.dat"_s}, QDir::Files).size(), texts.size() + 1);
}

void TestClipHistoryStore::filesFollowTheHistory_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // txt0001.dat, ...; empty: no file
    QTest::addColumn<int>("compactTo");           // the options dialog's count, then back to 10; 0: not opened
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("a missing file: the next close up, their old files go")
        << QList<QByteArray>{"1", "2", {}, "4", "5"} << 0 << QStringList{u"1\r\n"_s, u"2\r\n"_s, u"4\r\n"_s, u"5\r\n"_s}
        << QStringList{u"txt0001.dat"_s, u"txt0002.dat"_s, u"txt0003.dat"_s, u"txt0004.dat"_s};
    QTest::newRow("entries the options dropped do not come back")
        << QList<QByteArray>{"1", "2", "3", "4"} << 2 << QStringList{u"1\r\n"_s, u"2\r\n"_s}
        << QStringList{u"txt0001.dat"_s, u"txt0002.dat"_s};
    QTest::newRow("a blank file is no entry") << QList<QByteArray>{" \r\n", "2"} << 0 << QStringList{u"2\r\n"_s}
                                              << QStringList{u"txt0001.dat"_s};
}

void TestClipHistoryStore::filesFollowTheHistory()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(int, compactTo);
    QFETCH(QStringList, texts);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!files.at(i).isEmpty())
            writeBytes(path(ClipHistoryStore::textFileName(int(i) + 1)), files.at(i));
    }
    {
        Session session(m_dir->path());
        if (compactTo > 0)
            session.history.compact(compactTo, session.settings.clipRecSize);
        QVERIFY(session.exit().empty());
    }
    QTEST(QDir(m_dir->path()).entryList({u"txt*.dat"_s}, QDir::Files), "left");
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), texts);
}

void TestClipHistoryStore::untouchedTextsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");

    // アラーム in code page 932.
    QTest::newRow("Shift-JIS") << QByteArray("\x83\x41\x83\x89\x81\x5B\x83\x80") << u"アラーム\r\n"_s;
    // 0xE9 followed by a space is no code page 932 character.
    const QByteArray latin1("caf\xE9 cr\xE8me");
    QTest::newRow("Latin-1") << latin1 << QString::fromLatin1(latin1) + u"\r\n"_s;
    QTest::newRow("UTF-8 with LF lines and a byte-order mark") << QByteArray("\xEF\xBB\xBFone\ntwo") << u"one\r\ntwo\r\n"_s;
}

void TestClipHistoryStore::untouchedTextsKeepTheirBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    writeBytes(path(u"txt0001.dat"_s), file);
    {
        Session session(m_dir->path());
        QCOMPARE(textsOf(session.history), QStringList{shown});
        session.history.putBackText(0, session.clipboard);
        QCOMPARE(session.clipboard.text(), shown);
        // The new copy moves the old entry to the second file.
        session.clipboard.copy(u"newer"_s);
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), QByteArray("newer\r\n"));
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), file);

    Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), (QStringList{u"newer\r\n"_s, shown}));
    next.history.putBackText(1, next.clipboard);
    QVERIFY(next.exit().empty());
    QCOMPARE(readBytes(path(u"txt0001.dat"_s)), file);
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("newer\r\n"));
}

void TestClipHistoryStore::unchangedHistoryIsNotRewritten()
{
    const QDir dir(m_dir->path());
    {
        Session first(m_dir->path());
        first.clipboard.copy(u"older"_s, pattern({6, 4}, 1));
        first.clipboard.copy(u"newer"_s, pattern({9, 4}, 2));
        QVERIFY(first.exit().empty());
    }
    const QStringList written = identities(dir);
    QCOMPARE(written.size(), 4);
    {
        Session again(m_dir->path());
        // The options dialog's OK without a change of count: only the thumbnails are redrawn.
        again.history.compact(again.settings.clipRecCount, 20);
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
    for (const QString &line : written)
        QVERIFY2(!after.contains(line), qPrintable(line));
}

void TestClipHistoryStore::specialFilesAreLeftOut_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("kind");
    using Kind = specialfiles::Kind;
    const std::pair<const char *, Kind> kinds[] = {
        {"named pipe", Kind::Pipe},           {"/dev/zero", Kind::DevZero},          {"folder", Kind::Folder},
        {"link to a pipe", Kind::LinkToPipe}, {"over the limit", Kind::OverLimit},
    };
    for (const bool picture : {false, true}) {
        for (const auto &[name, kind] : kinds)
            QTest::addRow("%s, %s", picture ? "picture" : "text", name) << picture << int(kind);
    }
}

void TestClipHistoryStore::specialFilesAreLeftOut()
{
    QFETCH(bool, picture);
    QFETCH(int, kind);
    const hv::ClipLimits limits;
    const QString first = picture ? ClipHistoryStore::pictureFileName(1) : ClipHistoryStore::textFileName(1);
    const qint64 limit = picture ? hv::clipPictureFileLimit(limits) : hv::clipTextFileLimit(limits);
    const QString special = specialfiles::make(QDir(m_dir->path()), first, specialfiles::Kind(kind), limit);
    QVERIFY(!special.isEmpty());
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
        if (specialfiles::Kind(kind) == specialfiles::Kind::DevZero) {
            // A save that wrote through the link would replace the system's device: it meets a
            // pipe of the test's own instead.
            const QString pipe = path(u"instead.fifo"_s);
            QVERIFY(QFile::remove(special) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0
                    && QFile::link(pipe, special));
        }
        specialBefore = identity(special);
        session.clipboard.copy(picture ? QString() : u"new"_s, picture ? pattern({7, 2}, 3) : QImage());
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(identity(special), specialBefore);
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), picture ? QStringList() : (QStringList{u"new\r\n"_s, u"second\r\n"_s}));
    QCOMPARE(widthsOf(next.history), picture ? (QList<int>{7, 5}) : QList<int>());
}

void TestClipHistoryStore::linksAreNeitherReadNorWrittenThrough_data()
{
    QTest::addColumn<bool>("textsAtStart"); // off: the link is first met where the history writes

    QTest::newRow("at start") << true;
    QTest::newRow("met at exit") << false;
}

void TestClipHistoryStore::linksAreNeitherReadNorWrittenThrough()
{
    QFETCH(bool, textsAtStart);
    const QString precious = path(u"precious.txt"_s);
    writeBytes(precious, "someone else's file");
    const QString link = path(u"txt0001.dat"_s);
    QVERIFY(QFile::link(precious, link));
    const QString before = identity(link);
    {
        hv::Settings settings;
        settings.clipRecText = textsAtStart ? 1 : 0;
        Session session(m_dir->path(), settings);
        QVERIFY(session.history.texts().used() == 0);
        session.settings.clipRecText = 1; // the options dialog's OK
        session.clipboard.copy(u"new"_s);
        QVERIFY(session.exit().empty());
    }
    QCOMPARE(identity(link), before);
    QCOMPARE(readBytes(precious), QByteArray("someone else's file"));
    QCOMPARE(readBytes(path(u"txt0002.dat"_s)), QByteArray("new\r\n"));
    const Session next(m_dir->path());
    QCOMPARE(textsOf(next.history), QStringList{u"new\r\n"_s});
}

void TestClipHistoryStore::failedRemovalIsToldAndTheRestGo_data()
{
    QTest::addColumn<QStringList>("stuck"); // folders with a file in them: no file removal takes them
    QTest::addColumn<QString>("line2");

    QTest::newRow("all go") << QStringList() << QString();
    QTest::newRow("one stays") << QStringList{u"txt0002.dat"_s} << u"Files: txt0002.dat"_s;
    QTest::newRow("five stay: three named")
        << QStringList{u"txt0002.dat"_s, u"txt0100.dat"_s, u"bmp0000.dat"_s, u"bmp0003.dat"_s, u"bmp0004.dat"_s}
        << u"Files: txt0002.dat, txt0100.dat, bmp0000.dat, ..."_s;
}

void TestClipHistoryStore::failedRemovalIsToldAndTheRestGo()
{
    QFETCH(QStringList, stuck);
    QDir dir(m_dir->path());
    for (const int number : {0, 1, 3, 50, 100}) {
        writeBytes(path(ClipHistoryStore::textFileName(number)), "text");
        writeBytes(path(ClipHistoryStore::pictureFileName(number)), "picture");
    }
    for (const QString &name : stuck) {
        QFile::remove(path(name));
        QVERIFY(dir.mkpath(name + u"/inside"_s));
    }
    writeBytes(path(u"s003All.dat"_s), "not the history's");

    ClipHistoryStore store(m_dir->path());
    const hv::FileFailures failures = store.removeAll();
    QStringList failed;
    for (const hv::FileFailure &failure : failures) {
        failed << QFileInfo(failure.path).fileName();
        QVERIFY(!failure.reason.isEmpty());
    }
    QCOMPARE(failed, stuck);
    QStringList left = stuck + QStringList{u"s003All.dat"_s};
    left.sort();
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), left);

    const hv::LanguageTable language = hv::LanguageTable::read(hv::IniDocument::parse(
        "[main]\r\nlangMainClipNotDelete1=Not all deleted.\r\nlangMainClipNotDelete2=Files:\r\n"
        "langMainClipNotDelete3=Folder:\r\nlangMainClipNotDeleteC=History\r\n"));
    const std::optional<hv::Notice> notice = hv::clipDeleteNotice(failures, language);
    QCOMPARE(notice.has_value(), !stuck.isEmpty());
    if (notice) {
        QFETCH(QString, line2);
        QCOMPARE(notice->texts, (hv::MessageTexts{u"History"_s, u"Not all deleted."_s, line2,
                                                  u"Folder: "_s + QDir::toNativeSeparators(dir.absolutePath())}));
    }
}

QTEST_GUILESS_MAIN(TestClipHistoryStore)
#include "tst_cliphistorystore.moc"
