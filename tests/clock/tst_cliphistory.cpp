/*
 * Runs the clipboard history against a fake clipboard and checks which texts and pictures it
 * keeps, in what order, and what captions, thumbnails and menu items come out of them. A Session
 * joins settings, clipboard and history: a copy emits a change, the handler records it, and the
 * test reads the entries back newest first. Recording and reading both use the count in the
 * session's settings, so a test that compacts the history has to change that count too. The
 * put-back tests rely on the history ignoring the one change it causes itself.
 */
#include "clock/core/clipboard/cliphistory.h"
#include "clock/core/clipboard/clipmenuitems.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakeclipboard.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::ClipHistory;
using hv::MenuCommand;
using hv::MenuItem;

namespace {

// One colour throughout, so any single pixel identifies the picture. The default is 40 x 30 at 4
// bytes a pixel, 4800 bytes, the unit of the budget in pictures().
QImage filled(QRgb colour, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Rank 0 free, used slots first, their ranks a permutation of 1 to n.
template <typename Slots>
bool ranksHold(const Slots &slots)
{
    const int n = slots.used();
    // One element more than there are ranks, so a rank is its own index; element 0 stays unused.
    std::vector<char> seen(std::size_t(n) + 1, 0);
    for (int i = 0; i < Slots::capacity; ++i) {
        const int rank = slots.slot(i).rank;
        // The first n slots must have a rank and the rest must not. The range test also has to
        // come before `seen` is indexed. With n = 3, ranks 2, 3, 1, 0 pass, while 2, 0, 1, 3 fail
        // at the second slot.
        if ((i < n) != (rank != 0) || rank < 0 || rank > n)
            return false;
        // exchange() marks the rank and returns the earlier mark, so a repeated rank fails. n
        // different ranks between 1 and n must then be a permutation.
        if (rank != 0 && std::exchange(seen[std::size_t(rank)], char(1)))
            return false;
    }
    return true;
}

// A clock's clipboard and its history, listening as the window does.
struct Session
{
    // The handler captures `this`, so a Session has to stay where it was constructed.
    explicit Session(int count = 10, hv::ClipLimits limits = {})
        : history(limits)
    {
        settings.clipRecCount = count;
        QObject::connect(&clipboard, &hv::Clipboard::changed, &clipboard, [this] {
            if (listening)
                history.record(clipboard, settings);
        });
    }

    // "A" copies A; "!A" copies A as a password manager's secret; "<1" puts text item 1 back.
    void run(const QStringList &steps)
    {
        // Put-back numbers count from 0 at the newest: after A, B, C, "<2" means A. Ranks are
        // checked after each step, so a failure names the step that broke them.
        for (const QString &step : steps) {
            if (step.startsWith(u'<'))
                history.putBackText(step.mid(1).toInt(), clipboard);
            else if (step.startsWith(u'!'))
                clipboard.copy(step.mid(1), {}, true);
            else
                clipboard.copy(step);
            QVERIFY2(ranksHold(history.texts()), qPrintable(step));
        }
    }

    QStringList texts() const
    {
        const std::vector<QString> byRank = history.textsByRank(settings.clipRecCount);
        return QStringList(byRank.begin(), byRank.end());
    }

    // The top left pixel stands for the whole picture, which holds for pictures made by filled().
    QList<QRgb> pictureColours() const
    {
        QList<QRgb> colours;
        for (const QImage &picture : history.picturesByRank(settings.clipRecCount))
            colours << picture.pixel(0, 0);
        return colours;
    }

    hv::Settings settings;
    hv::FakeClipboard clipboard;
    ClipHistory history;
    // While false, changes still arrive but are not recorded, which leaves a put-back's ignore
    // flag unused.
    bool listening = true;
};

// qRgb() sets alpha to 255, and pixel() gives the same for Format_RGB32, so colours compare
// exactly.
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);

} // namespace

class TestClipHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textRanks_data();
    void textRanks();
    void pictures_data();
    void pictures();
    void putBackComesBackOnceOnly();
    void clearForgetsEverything();
    void thumbnailDropsRowsAndColumns_data();
    void thumbnailDropsRowsAndColumns();
    void compaction_data();
    void compaction();
    void textCaptions_data();
    void textCaptions();
    void menuItems();
};

void TestClipHistory::textRanks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("newestFirst");

    QTest::newRow("copies, newest first") << 10 << QStringList{u"A"_s, u"B"_s, u"C"_s}
                                          << QStringList{u"C"_s, u"B"_s, u"A"_s};
    QTest::newRow("the same text twice is one entry") << 10 << QStringList{u"A"_s, u"A"_s} << QStringList{u"A"_s};
    QTest::newRow("A, B, A promotes A") << 10 << QStringList{u"A"_s, u"B"_s, u"A"_s}
                                        << QStringList{u"A"_s, u"B"_s};
    // C is the oldest of the three, so D takes its place: D, A, B.
    QTest::newRow("count 3: D overwrites the oldest")
        << 3 << QStringList{u"C"_s, u"B"_s, u"A"_s, u"D"_s} << QStringList{u"D"_s, u"A"_s, u"B"_s};
    // Copying C again makes it the newest and B the oldest, so D now overwrites B and C survives.
    QTest::newRow("count 3: promotion in a full history")
        << 3 << QStringList{u"C"_s, u"B"_s, u"A"_s, u"C"_s, u"D"_s} << QStringList{u"D"_s, u"C"_s, u"A"_s};
    QTest::newRow("count 1") << 1 << QStringList{u"A"_s, u"B"_s} << QStringList{u"B"_s};
    // Trailing blanks are left out of the comparison: the third copy promotes the stored "A" and
    // does not replace its text.
    QTest::newRow("trailing blanks equal the trimmed twin, which stays")
        << 10 << QStringList{u"A"_s, u"B"_s, u"A \t\r\n"_s} << QStringList{u"A"_s, u"B"_s};
    // The first spelling stays here as well, this time the one with the blanks.
    QTest::newRow("the trimmed twin of the last copy") << 10 << QStringList{u"A  "_s, u"A"_s}
                                                       << QStringList{u"A  "_s};
    QTest::newRow("leading blanks differ") << 10 << QStringList{u"A"_s, u" A"_s} << QStringList{u" A"_s, u"A"_s};
    QTest::newRow("blank texts are not kept") << 10 << QStringList{u"A"_s, u" \r\n\t"_s} << QStringList{u"A"_s};
    QTest::newRow("a put-back is not recorded again and becomes the newest")
        << 10 << QStringList{u"A"_s, u"B"_s, u"C"_s, u"<2"_s} << QStringList{u"A"_s, u"C"_s, u"B"_s};
    QTest::newRow("after a put-back the next copy counts")
        << 10 << QStringList{u"A"_s, u"B"_s, u"<1"_s, u"D"_s} << QStringList{u"D"_s, u"A"_s, u"B"_s};
    // The text that a put-back replaced counts as the last one recorded.
    QTest::newRow("copying the replaced text again changes nothing")
        << 10 << QStringList{u"A"_s, u"B"_s, u"<1"_s, u"B"_s} << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("a secret is not recorded") << 10 << QStringList{u"A"_s, u"!password"_s} << QStringList{u"A"_s};
    // Nothing is put back, so no ignore flag may be left behind; it would swallow the copy of B.
    QTest::newRow("a put-back of an item that is not there")
        << 10 << QStringList{u"A"_s, u"<5"_s, u"B"_s} << QStringList{u"B"_s, u"A"_s};
}

void TestClipHistory::textRanks()
{
    QFETCH(int, count);
    QFETCH(QStringList, steps);
    Session session(count);
    session.run(steps);
    QTEST(session.texts(), "newestFirst");
}

// texts and pictures run in parallel, one copy per index, and a null text stands for a picture
// copied alone. Both lists need the same length.
void TestClipHistory::pictures_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QRgb>>("pictures");
    QTest::addColumn<qint64>("budgetPictures"); // the full pictures' budget, in pictures
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<QList<QRgb>>("picturesAfter");

    QTest::newRow("with a text, one entry each")
        << QStringList{u"T"_s} << QList<QRgb>{red} << qint64(100) << QStringList{u"T"_s} << QList<QRgb>{red};
    QTest::newRow("no duplicate test for pictures") << QStringList{QString(), QString()} << QList<QRgb>{red, red}
                                                    << qint64(100) << QStringList() << QList<QRgb>{red, red};
    // The second copy repeats the last text, so recording ends before green is reached.
    QTest::newRow("a text again stops the picture too")
        << QStringList{u"T"_s, u"T"_s} << QList<QRgb>{red, green} << qint64(100) << QStringList{u"T"_s}
        << QList<QRgb>{red};
    // The budget is 2 x 4800 = 9600 bytes and three pictures need 14400, so red, the oldest, goes.
    QTest::newRow("the budget drops the oldest pictures")
        << QStringList{QString(), QString(), QString()} << QList<QRgb>{red, green, blue} << qint64(2)
        << QStringList() << QList<QRgb>{blue, green};
}

void TestClipHistory::pictures()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<QRgb>, pictures);
    QFETCH(qint64, budgetPictures);
    hv::ClipLimits limits;
    limits.maxPictureBytes = budgetPictures * filled(red).sizeInBytes();
    Session session(10, limits);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        session.clipboard.copy(texts.at(i), filled(pictures.at(i)));
        QVERIFY(ranksHold(session.history.pictures()));
    }
    QTEST(session.texts(), "textsAfter");
    QTEST(session.pictureColours(), "picturesAfter");
}

void TestClipHistory::putBackComesBackOnceOnly()
{
    Session session;
    session.clipboard.copy(QString(), filled(red));
    session.clipboard.copy(u"T"_s, filled(green));
    // Item 1 is the older picture, red. Putting it back makes it the newest without adding a third
    // entry, and the text list stays as it was.
    session.history.putBackPicture(1, session.clipboard);
    QCOMPARE(session.clipboard.currentPicture().pixel(0, 0), red);
    QCOMPARE(session.pictureColours(), (QList<QRgb>{red, green}));
    QCOMPARE(session.texts(), QStringList{u"T"_s});

    // The put-back's own change was absorbed: the next picture is recorded.
    session.clipboard.copy(QString(), filled(blue));
    QCOMPARE(session.pictureColours(), (QList<QRgb>{blue, red, green}));

    // Too large to keep: not even read past its size.
    hv::ClipLimits limits;
    // The limit is inclusive: 11 x 10 = 110 pixels are refused, 10 x 10 = 100 are kept.
    limits.maxPicturePixels = 100;
    Session small(10, limits);
    small.clipboard.copy(QString(), filled(red, {11, 10}));
    QCOMPARE(small.pictureColours(), QList<QRgb>());
    small.clipboard.copy(QString(), filled(red, {10, 10}));
    QCOMPARE(small.pictureColours(), QList<QRgb>{red});
}

void TestClipHistory::clearForgetsEverything()
{
    Session session;
    session.run({u"A"_s, u"B"_s});
    session.clipboard.copy(QString(), filled(red));
    // A put-back whose change has not come yet: its ignore flag is pending.
    session.listening = false;
    // The change caused here is not heard, so the history still expects one to ignore when clear()
    // comes.
    session.history.putBackText(1, session.clipboard);
    session.listening = true;
    session.history.clear();
    QCOMPARE(session.history.texts().used(), 0);
    QCOMPARE(session.history.pictures().used(), 0);
    QCOMPARE(session.history.lastText(), QString());

    // B was in the history before clear(). A surviving ignore flag would swallow this copy, and a
    // surviving last text would treat it as a repeat and stop the picture too.
    session.clipboard.copy(u"B"_s, filled(green));
    QCOMPARE(session.texts(), QStringList{u"B"_s});
    QCOMPARE(session.pictureColours(), QList<QRgb>{green});
}

// Sides must not exceed 256, because the test stores x and y in one colour byte each.
void TestClipHistory::thumbnailDropsRowsAndColumns_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("size");

    QTest::newRow("wide, shrunk") << QSize(200, 50) << 48;
    QTest::newRow("tall, shrunk") << QSize(30, 250) << 16;
    QTest::newRow("small, stretched") << QSize(20, 10) << 48;
    QTest::newRow("one pixel") << QSize(1, 1) << 16;
}

void TestClipHistory::thumbnailDropsRowsAndColumns()
{
    QFETCH(QSize, pictureSize);
    QFETCH(int, size);
    // Every pixel tells where it came from; the blue byte checks that it was not blended.
    const auto colourAt = [](int x, int y) { return qRgb(x, y, (x * 31 + y * 17) & 0xFF); };
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colourAt(x, y));
    }
    const QImage thumbnail = hv::clipThumbnail(picture, size);
    QCOMPARE(thumbnail.size(), QSize(size, size));

    // Source column for each thumbnail column, and below it the source row for each row. The -1 is
    // overwritten before it is compared, as the first row and first column skip their check.
    std::vector<int> columnSource(std::size_t(size), -1);
    std::vector<int> rowSource(std::size_t(size), -1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = thumbnail.pixel(x, y);
            const int sx = qRed(c);
            const int sy = qGreen(c);
            QCOMPARE(c, colourAt(sx, sy)); // a picture's pixel, not a mix of several
            // A whole column and a whole row of the picture are taken or dropped.
            if (y > 0)
                QCOMPARE(sx, columnSource[std::size_t(x)]);
            if (x > 0)
                QCOMPARE(sy, rowSource[std::size_t(y)]);
            // Each row is compared with the one before it, so equality carries down the whole
            // column.
            columnSource[std::size_t(x)] = sx;
            rowSource[std::size_t(y)] = sy;
        }
    }
    // In order, and from one end of the picture to the other: the aspect ratio is not kept.
    QVERIFY(std::is_sorted(columnSource.begin(), columnSource.end()));
    QVERIFY(std::is_sorted(rowSource.begin(), rowSource.end()));
    // `step` is length / size rounded up, the widest gap allowed at either end. For 200 to 48 it
    // is 247 / 48 = 5, so the first source must be below 5 and the last at least 195. When
    // stretching 20 to 48 it is 1, which demands exactly 0 and 19.
    const auto reachesBothEnds = [size](const std::vector<int> &sources, int length) {
        const int step = (length + size - 1) / size;
        return sources.front() < step && sources.back() >= length - step;
    };
    QVERIFY(reachesBothEnds(columnSource, pictureSize.width()));
    QVERIFY(reachesBothEnds(rowSource, pictureSize.height()));
}

// An empty copyAfter means that no copy follows the compaction.
void TestClipHistory::compaction_data()
{
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<QString>("copyAfter");
    QTest::addColumn<QStringList>("newestFirst");

    const QStringList ten{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
    QTest::newRow("10 to 5 keeps the five newest in order")
        << ten << 5 << QString() << QStringList{u"10"_s, u"9"_s, u"8"_s, u"7"_s, u"6"_s};
    // The five kept are 10 down to 6, so "new" pushes out 6.
    QTest::newRow("then a copy overwrites the oldest kept")
        << ten << 5 << u"new"_s << QStringList{u"new"_s, u"10"_s, u"9"_s, u"8"_s, u"7"_s};
    // The second A promotes the first, giving A, D, C, B; the two newest are A and D, not D and C.
    QTest::newRow("promoted entries keep their rank")
        << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"A"_s} << 2 << QString() << QStringList{u"A"_s, u"D"_s};
    QTest::newRow("a larger count changes nothing")
        << QStringList{u"A"_s, u"B"_s} << 100 << u"C"_s << QStringList{u"C"_s, u"B"_s, u"A"_s};
}

void TestClipHistory::compaction()
{
    QFETCH(QStringList, copies);
    QFETCH(int, newCount);
    QFETCH(QString, copyAfter);
    Session session(10);
    // Cycling through three colours gives neighbouring copies different pictures, so a wrong order
    // shows.
    const QRgb colours[] = {red, green, blue};
    for (qsizetype i = 0; i < copies.size(); ++i)
        session.clipboard.copy(copies.at(i), filled(colours[i % 3], {60, 20}));
    // Read before compact(), because the expected pictures are the first newCount of this list.
    const QList<QRgb> picturesBefore = session.pictureColours();

    session.history.compact(newCount, 20);
    // compact() is handed the count directly, while texts(), pictureColours() and later recording
    // take it from the settings. Both must agree for the checks below.
    session.settings.clipRecCount = newCount;
    QVERIFY(ranksHold(session.history.texts()));
    QVERIFY(ranksHold(session.history.pictures()));
    // The pictures went the same way as the texts, each with a thumbnail at the new size.
    QCOMPARE(session.pictureColours(), picturesBefore.first(std::min<qsizetype>(newCount, picturesBefore.size())));
    const std::vector<QImage> pictures = session.history.picturesByRank(newCount);
    const std::vector<QImage> thumbnails = session.history.thumbnailsByRank(newCount);
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        QCOMPARE(thumbnails[i].size(), QSize(20, 20));
        // The pictures are of one colour, so the thumbnail's middle pixel shows whether it still
        // belongs to the picture of the same rank.
        QCOMPARE(thumbnails[i].pixel(10, 10), pictures[i].pixel(0, 0));
    }
    if (!copyAfter.isEmpty())
        session.clipboard.copy(copyAfter);
    QTEST(session.texts(), "newestFirst");
}

void TestClipHistory::textCaptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shorten");
    QTest::addColumn<QString>("caption");

    // No character repeats, so a cut at the wrong place changes the caption.
    const QString forty = u"0123456789abcdefghijklmnopqrstuvwxyzABCD"_s;
    QTest::newRow("numbered from 0") << 0 << u"copied"_s << true << u"0. copied"_s;
    QTest::newRow("two digits") << 12 << u"copied"_s << true << u"12. copied"_s;
    QTest::newRow("the first line, CR LF") << 0 << u"first\r\nsecond"_s << true << u"0. first"_s;
    QTest::newRow("the first line, LF") << 0 << u"first\nsecond"_s << true << u"0. first"_s;
    QTest::newRow("an empty first line") << 1 << u"\r\nsecond"_s << true << u"1. "_s;
    QTest::newRow("40 characters, shortened") << 0 << forty << true << u"0. "_s + forty.first(29) + u"..."_s;
    QTest::newRow("40 characters in full") << 0 << forty << false << u"0. "_s + forty;
    QTest::newRow("29 characters stay") << 0 << forty.first(29) << true << u"0. "_s + forty.first(29);
    // The boundary: 29 characters stay, 30 become 29 and three dots, which is longer than the text
    // was.
    QTest::newRow("30 characters are cut") << 0 << forty.first(30) << true << u"0. "_s + forty.first(29) + u"..."_s;
    QTest::newRow("trimmed before the cut") << 0 << u"    "_s + forty << true << u"0. "_s + forty.first(29) + u"..."_s;
    // Whether to shorten is decided on the untrimmed line: 2 + 26 + 4 = 32 characters exceed 29.
    // The trimmed 26 then fit, yet the dots are added.
    QTest::newRow("trimmed short still gets the dots")
        << 0 << u"  "_s + forty.first(26) + u"    "_s << true << u"0. "_s + forty.first(26) + u"..."_s;
    QTest::newRow("only the first line counts")
        << 0 << u"short\r\n"_s + forty << true << u"0. short"_s;
    const QString japanese = u"日本語のテキストを四十文字まで書いてみるとメニューの幅がどうなるかを確かめるための文"_s;
    QTest::newRow("Japanese") << 0 << japanese << true << u"0. "_s + japanese.first(29) + u"..."_s;
    // The emoji takes two UTF-16 units, at positions 28 and 29. A cut after 29 units would keep
    // only its first half, so the caption ends after the 28 x's.
    const QString emoji = QString(28, u'x') + u"\U0001F600 and more"_s;
    QTest::newRow("no half of a surrogate pair") << 0 << emoji << true << u"0. "_s + QString(28, u'x') + u"..."_s;
}

void TestClipHistory::textCaptions()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, shorten);
    QTEST(hv::clipTextCaption(index, text, shorten), "caption");
}

void TestClipHistory::menuItems()
{
    Session session;
    const hv::LanguageTable language;
    const QStringList launcher;
    // Empty, like the launcher list; both only complete the arguments of the menu builder. The
    // braces in QStringList{} keep this from being parsed as a function declaration.
    const hv::ParsedList<hv::CountdownRecord> countdown(QStringList{});
    // Captures by reference, so each call builds the menu from the history as it is then.
    const auto clipboardMenu = [&] {
        return hv::buildPopupMenu1({session.settings, hv::CountdownState::Stopped, countdown, launcher, language,
                                    hv::clipTextItems(session.history, session.settings),
                                    hv::clipPictureItems(session.history, session.settings)});
    };
    const auto captions = [](const MenuItem *menu) {
        QStringList out;
        for (const MenuItem &item : menu->children)
            out << item.caption;
        return out;
    };

    // An empty history still gives each submenu one child, the "[none]" line.
    std::vector<MenuItem> menu = clipboardMenu();
    QCOMPARE(captions(hv::findMenuItem(menu, u"popupClipTxt")), QStringList{u"[none]"_s});
    QCOMPARE(captions(hv::findMenuItem(menu, u"popupClipBmp")), QStringList{u"[none]"_s});

    session.clipboard.copy(u"Tom & Jerry\r\nsecond line"_s, filled(red));
    session.clipboard.copy(u"B"_s, filled(green));
    menu = clipboardMenu();
    // Looked up anew after the assignment, because findMenuItem() results point into the vector
    // that has just been replaced.
    const MenuItem *texts = hv::findMenuItem(menu, u"popupClipTxt");
    QCOMPARE(captions(texts), (QStringList{u"0. B"_s, u"1. Tom & Jerry"_s}));
    const MenuItem &older = texts->children.at(1);
    // The caption stops at the first line, while the hint keeps the whole text with its line
    // break.
    QCOMPARE(older.hint, u"Tom & Jerry\r\nsecond line"_s);
    QVERIFY(older.literal); // the '&' shows as written
    QCOMPARE(older.command, MenuCommand::ClipEntry);
    // Counted from the newest, like the number in the caption.
    QCOMPARE(older.index, 1);

    const std::vector<MenuItem> &pictures = hv::findMenuItem(menu, u"popupClipBmp")->children;
    QCOMPARE(pictures.size(), std::size_t(2));
    QCOMPARE(pictures.at(1).command, MenuCommand::ClipPicture);
    QCOMPARE(pictures.at(1).index, 1);
}

// QImage works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestClipHistory)
#include "tst_cliphistory.moc"
