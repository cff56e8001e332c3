/*
 * Exports skin documents into a temporary folder and holds the file that comes out against the
 * document that went in. The shared path runs through exported(), which writes the file, reads it
 * back and parses it into a record; two tests go further and load the same file as a skin model.
 * writeBitmap() supplies pictures whose bytes differ by seed, so a picture in the wrong slot shows
 * up as a byte difference. init() has to run first, since path() works from the folder it makes,
 * and cleanup() undoes a change of the current folder.
 */
#include "editor/document/skinexport.h"
#include "editor/document/handsform.h"
#include "editor/document/workfile.h"
#include "skin/file/skinbitmap.h"
#include "skin/file/skinloader.h"
#include "tests/common/specialfiles.h"
#include "tests/editor/documentfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The export of main skin files: what the clock reads back, the marker, the bitmap entries and
// where relative paths are read from.
class TestSkinExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clockReadsEveryField();
    void transparencyMode_data();
    void transparencyMode();
    void exportsDifferOnlyInMarker();
    void emptyDocument();
    void typedTextsReachTheClock_data();
    void typedTextsReachTheClock();
    void unreadableBitmapsGiveEmptyEntries_data();
    void unreadableBitmapsGiveEmptyEntries();
    void specialBitmapGivesEmptyEntryAtOnce_data();
    void specialBitmapGivesEmptyEntryAtOnce();
    void relativePaths_data();
    void relativePaths();
    void writeFailure();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A small bitmap file of its own size and colour; returns its bytes.
    QByteArray writeBitmap(const QString &name, int seed) const;
    // Takes the document by non-const reference because an export stores its new marker there.
    hv::SkinFileRecord exported(hv::SkinDocument &document, const QString &name = u"out.hm1"_s);

    std::unique_ptr<QTemporaryDir> m_dir;
    // The current folder at the start of the test row, put back by cleanup().
    QString m_startFolder;
    // The fixed seed makes the sequence drawn from it the same in each run, so a failure can be
    // repeated.
    QRandomGenerator m_random{1234};
};

// Qt Test calls this before every row, so no row sees files left by another; replacing m_dir
// deletes the folder of the row before.
void TestSkinExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_startFolder = QDir::currentPath();
}

// Also runs after a failed row. relativePaths() moves the current folder into m_dir, which the
// next init() deletes, so later rows would otherwise stand in a folder that is gone.
void TestSkinExport::cleanup()
{
    QDir::setCurrent(m_startFolder);
}

QByteArray TestSkinExport::writeBitmap(const QString &name, int seed) const
{
    // Seed 1 gives 5 x 4 pixels and seed 2 gives 6 x 6. Sizes recur as the seed grows, but the
    // green part, 200 - seed, keeps the pictures apart; for that the seed must stay within 0 to
    // 200.
    QImage image(4 + seed % 5, 2 + seed % 3 * 2, QImage::Format_RGB32);
    image.fill(qRgb(seed * 7 % 256, 200 - seed, 30));
    const QByteArray bytes = hv::encodeSkinBitmap(image);
    // QFile does not make folders, so those in a name such as work/pics/back.bmp are made here.
    QDir(m_dir->path()).mkpath(QFileInfo(path(name)).path());
    QFile file(path(name));
    // An empty result stands for a failed write, which callers can test with isEmpty().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return bytes;
}

// A failed export, an unreadable file or one that does not parse ends in a default record, not in
// a failed check here: QVERIFY returns without a value and so does not fit a function with a
// result. The callers' own comparisons have to notice it.
hv::SkinFileRecord TestSkinExport::exported(hv::SkinDocument &document, const QString &name)
{
    const hv::SkinExportResult result = hv::exportSkinFile(document, path(name), m_random);
    if (!result.ok)
        qWarning() << result.detail;
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return hv::parseSkinFile(file.readAll()).value_or(hv::SkinFileRecord());
}

// Every field of the document as the clock takes it from the exported file.
void TestSkinExport::clockReadsEveryField()
{
    hv::SkinDocument document;
    document.fields = documentfixture::distinctFields();
    QVERIFY(QDir().mkpath(path(u"work"_s)));
    // Saving sets the document's work file path, and with it the folder that relative picture
    // paths start from, so it has to come before the export. The picture paths themselves are
    // replaced afterwards, in memory.
    QVERIFY(saveWorkFile(document, path(u"work/w.hs1"_s)).ok);
    // Backgrounds relative to the work file, the rest absolute; every seventh slot left empty.
    std::array<QByteArray, hv::skinFilePictureCount> bytes;
    // Counts on across the calls of place(), so the calls must follow the order of the pictures in
    // the file: backgrounds from 0, digits from 10, hands from 16, buttons from 19.
    int slot = 0;
    const auto place = [&](auto &paths) {
        for (QString &p : paths) {
            const QString name = u"pics/%1.bmp"_s.arg(slot);
            // Slots 6, 13, 20 and 27 stay empty. Slot 3 becomes ../pics/3.bmp, which from the work
            // folder leads to pics/3.bmp in m_dir, where writeBitmap() puts it.
            p = slot % 7 == 6 ? QString() : slot < 10 ? u"../"_s + name : path(name);
            if (!p.isEmpty())
                bytes[size_t(slot)] = writeBitmap(name, slot);
            ++slot;
        }
    };
    hv::SkinDocumentFields &f = document.fields;
    place(f.backgroundPath);
    place(f.digitImagePath);
    place(f.stringImagePath);
    place(f.handImagePath);
    place(f.buttonImagePath);

    const hv::SkinFileRecord record = exported(document);
    // An entry holds the bitmap file's bytes unchanged, and an empty path gives an empty entry.
    QCOMPARE(record.pictures, bytes);
    QCOMPARE(record.creditText, f.creditText.toUtf8());
    QCOMPARE(record.productIdText, f.productId.toUtf8());
    QCOMPARE(record.version1, QByteArray("1"));
    QCOMPARE(record.version2, QByteArray("1"));
    QCOMPARE(record.reserved, 0);
    QVERIFY(record.userText.isEmpty() && record.creatorText.isEmpty());

    // This is the file exported() has just written under its default name, now taken through the
    // full loader.
    const std::optional<hv::SkinLoad> load = hv::loadSkinFile(path(u"out.hm1"_s));
    QVERIFY(load);
    QVERIFY2(load->fault == hv::SkinLoadFault::None, qPrintable(load->reason));
    const hv::SkinModel &m = load->model;
    QCOMPARE(m.skinMarker, document.skinMarker);
    // distinctFields() has a transparent background with the bottom-left corner chosen, which is
    // mode 3 in transparencyMode_data().
    QCOMPARE(m.transparencyMode, 3);
    QCOMPARE(m.digitWidth, f.digitWidth);
    QCOMPARE(m.slashWidth, f.slashWidth);
    QCOMPARE(m.colonWidth, f.colonWidth);
    QCOMPARE(m.weekWidth, f.weekWidth);
    QCOMPARE(m.symbolWidth, f.symbolWidth);
    QCOMPARE(m.digitHeight, f.digitHeight);
    QCOMPARE(m.stringHeight, f.stringHeight);
    QCOMPARE(m.digitSpaceWidth, f.digitSpaceWidth);
    QCOMPARE(m.stringSpaceWidth, f.stringSpaceWidth);
    QCOMPARE(m.analogWidth, f.analogWidth);
    QCOMPARE(m.analogHeight, f.analogHeight);
    QCOMPARE(m.digitFormat, f.digitFormat);
    QCOMPARE(m.stringFormat, f.stringFormat);
    QCOMPARE(m.countdownFormat, f.countdownFormat);
    QCOMPARE(m.needleStyle, f.needleStyle);
    QCOMPARE(m.centreStyle, f.centreStyle);
    QCOMPARE(m.chipStyle, f.chipStyle);
    QCOMPARE(m.pictureStyle, f.pictureStyle);
    QCOMPARE(m.digitMode, f.digitMode);
    QCOMPARE(m.stringMode, f.stringMode);
    QCOMPARE(m.analogMode, f.analogMode);
    QCOMPARE(m.countdownMode, f.countdownMode);
    QCOMPARE(m.buttonUse, f.buttonUse);
    QCOMPARE(m.backNumber, f.backNumber);
    QCOMPARE(m.digitSet, f.digitSet);
    QCOMPARE(m.stringSet, f.stringSet);
    QCOMPARE(m.countdownSet, f.countdownSet);
    QCOMPARE(m.backSpan, f.backSpan);
    QCOMPARE(m.needlePen, f.needlePen);
    QCOMPARE(m.needleBrush, f.needleBrush);
    QCOMPARE(m.centrePen, f.centrePen);
    QCOMPARE(m.centreBrush, f.centreBrush);
    QCOMPARE(m.chipPen, f.chipPen);
    QCOMPARE(m.chipBrush, f.chipBrush);
    QCOMPARE(m.digitPos, f.digitPos);
    QCOMPARE(m.stringPos, f.stringPos);
    QCOMPARE(m.analogPos, f.analogPos);
    QCOMPARE(m.countdownPos, f.countdownPos);
    QCOMPARE(m.buttonPos, f.buttonPos);
    QVERIFY(static_cast<const hv::SkinFields &>(m) == f); // nothing above left out
    // The pictures land in their own slots.
    QCOMPARE(m.background[3], hv::decodeSkinBitmap(bytes[3]));
    // Hand picture 1 is slot 16 + 1 = 17 and button picture 12 is slot 19 + 12 = 31. Both were
    // filled above, as 17 % 7 and 31 % 7 are 3.
    QCOMPARE(m.handImage[1], hv::decodeSkinBitmap(bytes[17]));
    QCOMPARE(m.buttonImage[12], hv::decodeSkinBitmap(bytes[31]));
}

void TestSkinExport::transparencyMode_data()
{
    QTest::addColumn<int>("backTransparent");
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<int>("mode");
    // With backTransparent 0 the mode is 1 whichever corner is chosen; the corner matters just for
    // a transparent background, giving 2 for top-left and 3 for bottom-left.
    QTest::newRow("rectangular") << 0 << 1 << 1;
    QTest::newRow("rectangular, bottom-left chosen") << 0 << 0 << 1;
    QTest::newRow("top-left colour") << 1 << 1 << 2;
    QTest::newRow("bottom-left colour") << 1 << 0 << 3;
}

void TestSkinExport::transparencyMode()
{
    QFETCH(int, backTransparent);
    QFETCH(int, topLeft);
    QFETCH(int, mode);
    hv::SkinDocument document;
    document.fields.backTransparent = backTransparent;
    document.fields.backTransparentTopLeft = topLeft;
    QCOMPARE(exported(document).transparencyMode, mode);
}

void TestSkinExport::exportsDifferOnlyInMarker()
{
    hv::SkinDocument document;
    document.fields = documentfixture::distinctFields();
    document.fields.backgroundPath[0] = path(u"back.bmp"_s);
    QVERIFY(!writeBitmap(u"back.bmp"_s, 3).isEmpty());
    const hv::SkinDocument before = document;

    const hv::SkinFileRecord first = exported(document, u"a.hm1"_s);
    // Kept now, because the second export overwrites the document's marker.
    const int firstMarker = document.skinMarker;
    hv::SkinFileRecord second = exported(document, u"b.hm1"_s);
    QVERIFY(first.isConsistent() && second.isConsistent());
    QCOMPARE(first.marker, firstMarker);
    QCOMPARE(second.marker, document.skinMarker);
    QVERIFY(first.marker != second.marker);
    // With the marker and laterMarkers made equal, whatever else differs between the two files
    // fails the comparison.
    second.marker = first.marker;
    second.laterMarkers = first.laterMarkers;
    QCOMPARE(second, first);
    // The export changes nothing in the document but the marker.
    hv::SkinDocument unchanged = document;
    unchanged.skinMarker = before.skinMarker;
    QVERIFY(unchanged == before);
}

void TestSkinExport::emptyDocument()
{
    hv::SkinDocument document;
    const hv::SkinFileRecord record = exported(document);
    QVERIFY(record.isConsistent());
    for (const QByteArray &entry : record.pictures)
        QVERIFY(entry.isEmpty());
    // A fresh document's numbers reach the file too: metric 1 is digitWidth 1 (2), the first
    // brush component is 255.
    QCOMPARE(record.metrics[0], 2);
    QCOMPARE(record.numbers[52 + 27], 255);
    // Text 9 is the first clock's needle style, which in a fresh document is this pattern and not
    // empty.
    QCOMPARE(record.texts[9], "01101010101_01101010101_01101010101_01101010101_01101010101_01101010101");
}

void TestSkinExport::typedTextsReachTheClock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("ASCII") << u"1101_0101_0101"_s;
    // These 4 characters take 10 bytes in UTF-8, so a text written in another encoding or cut by
    // character count would not match.
    QTest::newRow("not ASCII") << u"針１ 時"_s;
}

// A format and a hand style are written as the UTF-8 of what was typed; the clock shows the format
// as that text and reads the style as those bytes.
void TestSkinExport::typedTextsReachTheClock()
{
    QFETCH(QString, typed);
    hv::SkinDocument document;
    document.fields.digitFormat[0] = typed;
    hv::setHandStyles(document.fields, 0, {typed, typed, typed, typed});
    const hv::SkinFileRecord record = exported(document);
    // The styles take three texts to a kind, one per clock, which is why those of clock 1 lie
    // three apart.
    for (const int text : {0, 9, 12, 15, 18}) // digit format 1; needle, centre, chip, picture of clock 1
        QCOMPARE(record.texts[size_t(text)], typed.toUtf8());

    const std::optional<hv::SkinLoad> load = hv::loadSkinFile(path(u"out.hm1"_s));
    QVERIFY(load);
    QVERIFY2(load->fault == hv::SkinLoadFault::None, qPrintable(load->reason));
    QCOMPARE(load->model.digitFormat[0], typed);
    QCOMPARE(load->model.pictureStyle[0], typed.toUtf8());
}

void TestSkinExport::unreadableBitmapsGiveEmptyEntries_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("deleted file") << u"gone.bmp"_s;
    QTest::newRow("a folder") << u"folder"_s;
}

void TestSkinExport::unreadableBitmapsGiveEmptyEntries()
{
    QFETCH(QString, missing);
    const QByteArray kept = writeBitmap(u"kept.bmp"_s, 1);
    QVERIFY(!writeBitmap(u"gone.bmp"_s, 2).isEmpty());
    QVERIFY(QFile::remove(path(u"gone.bmp"_s)));
    // Both the deleted file and the folder are set up in either row; the column picks which one
    // the document names.
    QVERIFY(QDir(m_dir->path()).mkdir(u"folder"_s));

    hv::SkinDocument document;
    document.fields.backgroundPath[0] = path(u"kept.bmp"_s);
    // Digit picture 1 is slot 10 + 1 = 11. It lies between two readable pictures, so the checks
    // below also show that an empty entry does not shift the ones after it.
    document.fields.digitImagePath[1] = path(missing);
    document.fields.buttonImagePath[12] = path(u"kept.bmp"_s);
    // Called directly, since exported() does not hand back the result: an unreadable bitmap is no
    // failure and gives no message.
    const hv::SkinExportResult result = hv::exportSkinFile(document, path(u"out.hm1"_s), m_random);
    QVERIFY(result.ok);
    QVERIFY(result.message.isEmpty());
    const hv::SkinFileRecord record = exported(document);
    QCOMPARE(record.pictures[0], kept);
    QVERIFY(record.pictures[11].isEmpty());
    QCOMPARE(record.pictures[31], kept);
}

void TestSkinExport::specialBitmapGivesEmptyEntryAtOnce_data()
{
    specialfiles::addRows();
}

// A pipe or a device named as a bitmap is left out as a missing file is: the export neither waits
// for a writer nor reads without end.
void TestSkinExport::specialBitmapGivesEmptyEntryAtOnce()
{
    QFETCH(int, kind);
    const QByteArray kept = writeBitmap(u"kept.bmp"_s, 1);
    const QString special = specialfiles::make(QDir(m_dir->path()), u"digits.bmp"_s, specialfiles::Kind(kind),
                                               hv::documentBitmapMaxBytes);
    QVERIFY(!special.isEmpty());
    hv::SkinDocument document;
    document.fields.backgroundPath[0] = path(u"kept.bmp"_s);
    document.fields.digitImagePath[0] = special;

    // Taken before the export, so that just the growth during it counts; reading an endless device
    // into memory would go past the allowance.
    const qint64 peak = specialfiles::peakMemory();
    const hv::SkinFileRecord record = exported(document);
    QVERIFY(specialfiles::peakMemory() - peak < specialfiles::memoryAllowance);
    QCOMPARE(record.pictures[0], kept);
    QVERIFY(record.pictures[10].isEmpty());
}

void TestSkinExport::relativePaths_data()
{
    QTest::addColumn<bool>("withWorkFile");
    QTest::newRow("from the work file's folder") << true;
    QTest::newRow("from the current folder") << false;
}

void TestSkinExport::relativePaths()
{
    QFETCH(bool, withWorkFile);
    // The same relative name exists under both folders with different contents, so the exported
    // bytes tell which folder was used.
    const QByteArray nearWorkFile = writeBitmap(u"work/pics/back.bmp"_s, 1);
    const QByteArray inCurrent = writeBitmap(u"current/pics/back.bmp"_s, 2);
    QVERIFY(QDir::setCurrent(path(u"current"_s)));

    hv::SkinDocument document;
    if (withWorkFile) {
        // Saved elsewhere first, then loaded: the last one counts.
        QVERIFY(saveWorkFile(document, path(u"w.hs1"_s)).ok);
        QVERIFY(saveWorkFile(document, path(u"work/w.hs1"_s)).ok);
        QVERIFY(loadWorkFile(document, path(u"work/w.hs1"_s)).ok);
    }
    // Set after the load, which replaces the document's fields and would wipe the path.
    document.fields.backgroundPath[0] = u"pics/back.bmp"_s;
    QCOMPARE(exported(document).pictures[0], withWorkFile ? nearWorkFile : inCurrent);
    QCOMPARE(document.fields.backgroundPath[0], u"pics/back.bmp"_s); // kept as written
}

void TestSkinExport::writeFailure()
{
    hv::SkinDocument document;
    // The export does not make missing folders. It reports the failure through ok and a message,
    // and no file is left at the path.
    const hv::SkinExportResult result = hv::exportSkinFile(document, path(u"no/such/folder/out.hm1"_s), m_random);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, u"Horvane Skin(Main) Ver1 の保存中にエラーが発生しました。"_s);
    QVERIFY(!QFile::exists(path(u"no/such/folder/out.hm1"_s)));
}

// QImage needs no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSkinExport)
#include "tst_skinexport.moc"
