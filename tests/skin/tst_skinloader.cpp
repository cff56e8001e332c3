/*
 * Checks that a serialized skin record loads back value for value, and that a damaged file still
 * yields a usable result: a fault, a reason and the built-in skin. A typical test takes the
 * fixture's record of distinct values, changes one thing, serializes it and passes the bytes to
 * loadSkinFile or loadSkinBytes. Edits to raw numbers go through unscrambling and scrambling
 * again, while cuts are made in the stored bytes at offsets worked out from the record. Those
 * offsets come from a second, hand-kept walk over the file layout, which must change together with
 * the format. Separate tables cover bitmap decoding, bitmap writing and the preview reader.
 */
#include "skin/file/skinbitmap.h"
#include "skin/file/skinloader.h"
#include "skin/file/skinrecordfields.h"
#include "tst_skinfile_fixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using hv::SkinFileRecord;
using hv::SkinLoadFault;
namespace fx = skinfile_fixture;

// Makes the fault type known to Qt's meta-type system, through which the data tables store their
// columns; the Faults column holds lists of it.
Q_DECLARE_METATYPE(SkinLoadFault)
using Faults = QList<SkinLoadFault>;

namespace {

// Overwrites four bytes of the unscrambled stream in place, so the stream keeps its length and
// everything behind the number stays where it was. The offset counts from the start of that stream
// and must leave four bytes to write.
QByteArray withStreamInt(const QByteArray &stored, qsizetype offset, qint32 value)
{
    QByteArray stream = hv::unscrambleSkinBytes(stored);
    qToLittleEndian(value, stream.data() + offset);
    return hv::scrambleSkinBytes(stream);
}

// A bitmap file header and info header claiming the given size, followed by a few pixel bytes.
QByteArray bitmapClaiming(qint32 width, qint32 height)
{
    // 54 bytes of headers and 60 of pixels. The file size field below tells the true 114 bytes, so
    // only the width and height can be a false claim. Fields not set stay zero, which for the
    // compression field means uncompressed.
    QByteArray bytes(54 + 60, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

// The image encoded by Qt's own writer, a source of bitmaps independent of hv::encodeSkinBitmap
// and of formats a skin must not contain.
QByteArray savedAs(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Where each item ends in the unscrambled stream of a record, up to the last picture.
struct Cut
{
    // Becomes part of the test row's name, so a failure tells which cut was not refused.
    QByteArray name;
    qsizetype offset;
};
// Walks the record in file order by sizes alone: a number takes four bytes, a text or picture a
// four-byte length and then its bytes. The item numbers in the names follow from the order of the
// end() calls, and preview_data looks one up by name, so an item added here shifts the names
// behind it.
QList<Cut> cutsBeforeLastPicture(const SkinFileRecord &r)
{
    QList<Cut> cuts;
    qsizetype pos = 0;
    int item = 0;
    // Moves past one item and records its end, which is also the start of the next one. Several
    // fields may be passed as one item; then only the end of the whole block becomes a cut.
    const auto end = [&](qsizetype size) {
        pos += size;
        cuts.append({"after item " + QByteArray::number(++item), pos});
    };
    for (const QByteArray &text : {r.version1, r.version2})
        end(4 + text.size());
    end(4);
    end(4 + r.creditText.size());
    end(4 + r.productIdText.size());
    end(4);
    end(4 + r.userText.size());
    end(4 + r.creatorText.size());
    end(4);
    end(4 * hv::skinFileMetricCount);
    // All texts of the table count as a single item, so no cut falls between two of them.
    qsizetype texts = 0;
    for (const QByteArray &text : r.texts)
        texts += 4 + text.size();
    end(texts);
    // The 258 numbers, split where their meaning changes. With the values of distinctRecord, where
    // number k is k, the blocks start at 0, 22, 32, 42, 52, 214, 226, 232, 238 and 240, as
    // numbersAndTextsInFileOrder shows.
    for (int count : {22, 10, 10, 10, 162, 12, 6, 6, 2, 18})
        end(4 * count);
    // First slot and number of pictures of each group: backgrounds, digit sets, string sets,
    // hands, buttons. A marker copy stands ahead of each group.
    const int groups[][2] = {{0, 10}, {10, 3}, {13, 3}, {16, 3}, {19, 13}};
    for (const auto &group : groups) {
        end(4); // the marker copy
        qsizetype pictures = 0;
        for (int i = group[0]; i < group[0] + group[1]; ++i) {
            const QByteArray &picture = r.pictures[size_t(i)];
            // The extra 4 skips the picture's length, so the cut falls halfway through its bytes.
            // Slots 0 and 31 both hold a picture in distinctRecord; an empty slot would put this
            // cut right behind the length.
            if (i == 0 || i == hv::skinFilePictureCount - 1)
                cuts.append({"inside picture " + QByteArray::number(i), pos + pictures + 4 + picture.size() / 2});
            if (i == hv::skinFilePictureCount - 1)
                cuts.append({"before the last picture", pos + pictures});
            pictures += 4 + picture.size();
        }
        // The end of the last group is left out on purpose: a file holding every picture loads
        // even when its trailer is cut, so that offset would not be refused.
        if (group[0] == 19)
            break;
        end(pictures);
    }
    return cuts;
}

// What a refused file must leave behind: the built-in face, and mode and marker 0 instead of
// values taken from the file. distinctRecord has mode 2 and a marker other than 0, so a value
// leaking from a half-read file shows. A failed comparison returns from this helper only; the test
// is marked failed all the same.
void verifyBuiltin(const hv::SkinModel &skin)
{
    QCOMPARE(skin.background[0], hv::builtinPicture(u"base_main"));
    QCOMPARE(skin.transparencyMode, 0);
    QCOMPARE(skin.skinMarker, 0);
}

} // namespace

// Each slot with a _data partner runs once per row of its table. Refusals are tested twice over:
// by fault and fallback skin through a file on disk, and by the wording of the reason from bytes
// in memory.
class TestSkinLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loads through a real file and checks the result by two routes: numbers and texts by turning
    // the model back into a record, pictures slot by slot. The first route alone would miss a
    // field read and written in the same wrong place, which numbersAndTextsInFileOrder catches.
    void writtenSkinLoadsExactly()
    {
        const SkinFileRecord record = fx::distinctRecord();
        QTemporaryDir dir;
        const QString path = fx::write(dir, u"skin.hm1"_s, hv::serializeSkinFile(record));
        const std::optional<hv::SkinLoad> load = hv::loadSkinFile(path);
        QVERIFY(load);
        QVERIFY2(load->reason.isEmpty(), qPrintable(load->reason));
        QCOMPARE(load->fault, SkinLoadFault::None);
        const hv::SkinModel &skin = load->model;
        QCOMPARE(skin.skinMarker, record.marker);
        QCOMPARE(skin.transparencyMode, 2);

        // Written back from the loaded model, every number and text is the file's again.
        QCOMPARE(hv::skinRecordOf(skin, skin.transparencyMode, record.marker, record.pictures), record);

        // Pictures arrive in their own slots, with tinted copies equal to them.
        const auto check = [&](const auto &pictures, const auto *tinted, int firstSlot, QStringView placeholder) {
            // The slot is the picture's position in the file, counted over all groups, and gives
            // both the expected size and colour. Button 0 is slot 19, and 19 % 5 is 4, so it was
            // left empty and must be the placeholder; button 1 is slot 20, a 28 x 10 picture.
            for (int i = 0; i < int(pictures.size()); ++i) {
                const int slot = firstSlot + i;
                const QImage expected = slot % 5 == 4 ? hv::builtinPicture(placeholder)
                                                      : fx::solid(8 + slot, 6 + slot % 3 * 2, fx::slotColour(slot));
                QCOMPARE(pictures[size_t(i)], expected);
                if (tinted)
                    QCOMPARE((*tinted)[size_t(i)], expected);
            }
        };
        check(skin.background, &skin.backgroundTinted, 0, u"blank1");
        check(skin.digitImage, &skin.digitImageTinted, 10, u"blank2");
        check(skin.stringImage, &skin.stringImageTinted, 13, u"blank2");
        // Hand pictures are compared without tinted copies. The null pointer still needs a type,
        // because the lambda is compiled for it and dereferences it in a branch not taken here.
        check(skin.handImage, static_cast<decltype(skin.handImage) *>(nullptr), 16, u"blank2");
        check(skin.buttonImage, &skin.buttonImageTinted, 19, u"blank2");
    }

    // Pins each field to its place in the file. As every value in the record is its own index, a
    // wrong result tells which entry was read instead: getting 503 for a digit width means metric
    // 3 was taken.
    void numbersAndTextsInFileOrder()
    {
        const SkinFileRecord record = fx::distinctRecord(); // metric k = 500 + k, text k = "tk", number k = k
        hv::SkinModel m;
        hv::applySkinRecordFields(record, m);
        QCOMPARE(m.digitWidth[0], 500);
        QCOMPARE(m.slashWidth[0], 503);
        QCOMPARE(m.colonWidth[2], 508);
        QCOMPARE(m.weekWidth[0], 509);
        QCOMPARE(m.symbolWidth[0], 512);
        QCOMPARE(m.digitHeight[0], 515);
        QCOMPARE(m.stringHeight[0], 518);
        QCOMPARE(m.digitSpaceWidth[0], 521);
        QCOMPARE(m.stringSpaceWidth[0], 524);
        QCOMPARE(m.analogWidth[0], 527);
        QCOMPARE(m.analogHeight[2], 532);

        QCOMPARE(m.digitFormat[5], u"t5"_s);
        QCOMPARE(m.stringFormat[0], u"t6"_s);
        QCOMPARE(m.needleStyle[0], "t9");
        QCOMPARE(m.centreStyle[0], "t12");
        QCOMPARE(m.chipStyle[0], "t15");
        QCOMPARE(m.pictureStyle[2], "t20");
        QCOMPARE(m.countdownFormat, u"t21"_s);

        QCOMPARE(m.digitMode[5], 5);
        QCOMPARE(m.stringMode[0], 6);
        QCOMPARE(m.analogMode[0], 9);
        QCOMPARE(m.countdownMode, 12);
        QCOMPARE(m.buttonUse[0], 13);
        QCOMPARE(m.buttonUse[8], 21);
        QCOMPARE(m.backNumber[0], 22);
        QCOMPARE(m.digitSet[0], 32);
        QCOMPARE(m.stringSet[0], 38);
        QCOMPARE(m.countdownSet, 41);
        QCOMPARE(m.backSpan[0], 42);
        QCOMPARE(m.backSpan[9], 51);
        // Colours take three numbers each, hands run within a clock and clocks within a table.
        // Clock 1, hand 0 therefore starts at 52 + 3 * 3 = 61, and the next table at 52 + 27 = 79.
        QCOMPARE(hv::handColour(m.needlePen, 0, 0), qRgb(52, 53, 54));
        QCOMPARE(hv::handColour(m.needlePen, 0, 2), qRgb(58, 59, 60));
        QCOMPARE(hv::handColour(m.needlePen, 1, 0), qRgb(61, 62, 63));
        QCOMPARE(hv::handColour(m.needleBrush, 0, 0), qRgb(79, 80, 81));
        QCOMPARE(hv::handColour(m.chipBrush, 2, 2), qRgb(211, 212, 213));
        QCOMPARE(m.digitPos[0], QPoint(214, 215));
        QCOMPARE(m.stringPos[0], QPoint(226, 227));
        QCOMPARE(m.analogPos[0], QPoint(232, 233));
        QCOMPARE(m.countdownPos, QPoint(238, 239));
        QCOMPARE(m.buttonPos[0], QPoint(240, 241));
        QCOMPARE(m.buttonPos[8], QPoint(256, 257));
    }

    // What the clock cannot use as stored is kept as stored all the same: a colour component
    // beyond 0-255 is drawn by its low eight bits, a style that is no UTF-8 keeps its bytes, and
    // both are written back unchanged.
    void storedValuesKeptAsStored()
    {
        SkinFileRecord record = fx::distinctRecord();
        record.numbers[52] = 300; // needle pen of clock 1, hour hand: red
        record.numbers[53] = -1;  // green
        record.texts[9] = "\xc3(1_0"; // needle style of clock 1
        hv::SkinModel m;
        hv::applySkinRecordFields(record, m);
        // 300 keeps its low eight bits, 300 - 256 = 44, and -1 has all of them set, giving 255.
        // Blue is still number 54.
        QCOMPARE(hv::handColour(m.needlePen, 0, 0), qRgb(44, 255, 54));
        QCOMPARE(m.needleStyle[0], QByteArray("\xc3(1_0"));
        QCOMPARE(hv::skinRecordOf(m, m.transparencyMode, record.marker, record.pictures), record);
    }

    // One row per way to spoil a file. Each starts from a good record or its stored bytes, so the
    // fault listed has a single cause.
    void refusedFileGivesBuiltinSkin_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Faults>("faults"); // any of them

        const SkinFileRecord good = fx::distinctRecord();
        const QByteArray stored = hv::serializeSkinFile(good);
        const auto rowFor = [](const SkinFileRecord &r) { return hv::serializeSkinFile(r); };

        SkinFileRecord r = good;
        r.transparencyMode = 0;
        QTest::newRow("transparency mode 0") << rowFor(r) << Faults{SkinLoadFault::TransparencyModeZero};
        // Copy 1 is the record's own marker; the later copies keep the old value and so differ
        // from it.
        r = good;
        r.marker ^= 1;
        QTest::newRow("marker copy 1 changed") << rowFor(r) << Faults{SkinLoadFault::MarkerDiffers};
        for (int k = 0; k < hv::skinFileLaterMarkerCount; ++k) {
            r = good;
            // Another bit is flipped for each copy, 0, 5, 10 and so on, so a comparison of only
            // part of the marker would let some row through.
            r.laterMarkers[size_t(k)] ^= 1 << (k * 5);
            QTest::addRow("marker copy %d changed", k + 2) << rowFor(r) << Faults{SkinLoadFault::MarkerDiffers};
        }

        // A cut file's short last group stays scrambled, so a length just before the cut may read
        // as a different number: the file is then refused for a bad length instead.
        for (const Cut &cut : cutsBeforeLastPicture(good))
            QTest::addRow("cut %s", cut.name.constData())
                << stored.left(cut.offset) << Faults{SkinLoadFault::Truncated, SkinLoadFault::BadLength};
        // A file that exists but holds nothing counts as cut short, not as Missing.
        QTest::newRow("empty file") << QByteArray() << Faults{SkinLoadFault::Truncated};
        QTest::newRow("three bytes") << QByteArray("abc") << Faults{SkinLoadFault::Truncated};
        QTest::newRow("negative text length") << withStreamInt(stored, 14, -1) << Faults{SkinLoadFault::BadLength};
        // The largest length a signed 32-bit number can hold: added to a read position in 32 bits
        // it would overflow, so the length has to be compared with what is left.
        QTest::newRow("text length 2^31 - 1") << withStreamInt(stored, 14, 0x7fffffff) << Faults{SkinLoadFault::BadLength};

        // Changes a copy of the good record before serializing, so lengths and markers stay
        // consistent and only the decoding of that one picture can fail.
        const auto withPicture = [&good](int slot, const QByteArray &bytes) {
            SkinFileRecord changed = good;
            changed.pictures[size_t(slot)] = bytes;
            return hv::serializeSkinFile(changed);
        };
        QTest::newRow("picture of noise") << withPicture(11, QByteArray(300, 'x'))
                                          << Faults{SkinLoadFault::PictureDoesNotDecode};
        // Qt can read this picture, but a slot takes bitmaps only.
        QTest::newRow("PNG picture") << withPicture(0, savedAs(fx::solid(8, 8, 0xff0000), "PNG"))
                                     << Faults{SkinLoadFault::PictureDoesNotDecode};
        // The claimed pixel count, 10^10, does not fit in 32 bits. The 8000 x 8000 claim below
        // does fit, at 64 million, and has to be refused because 60 bytes of pixels cannot back
        // it.
        QTest::newRow("header claims 100000 x 100000") << withPicture(20, bitmapClaiming(100000, 100000))
                                                       << Faults{SkinLoadFault::PictureDoesNotDecode};
        QTest::newRow("header claims 8000 x 8000") << withPicture(1, bitmapClaiming(8000, 8000))
                                                   << Faults{SkinLoadFault::PictureDoesNotDecode};
        QTest::newRow("header claims a negative width") << withPicture(1, bitmapClaiming(-5, 5))
                                                        << Faults{SkinLoadFault::PictureDoesNotDecode};
        // A kilobyte that would decode to 33 M pixels.
        const QByteArray bomb8 = fx::runLengthBitmap(5792, 5792, 8, 1080 - 62);
        QTest::newRow("8-bit run-length bomb") << withPicture(0, bomb8) << Faults{SkinLoadFault::PictureDoesNotDecode};
        QTest::newRow("4-bit run-length bomb") << withPicture(4, fx::runLengthBitmap(5792, 5792, 4, 1080 - 62))
                                               << Faults{SkinLoadFault::PictureDoesNotDecode};
        // Must be refused as a picture that does not decode, not for the pixel total: a false
        // claim is caught on the picture itself.
        SkinFileRecord bombs = good;
        bombs.pictures.fill(bomb8);
        QTest::newRow("run-length bomb in every slot") << rowFor(bombs) << Faults{SkinLoadFault::PictureDoesNotDecode};
        // Each picture is honest, but together they hold 32 M pixels.
        SkinFileRecord large = good;
        // 1024 x 1024 is 2^20 pixels, and 32 slots make 2^25, about 33.5 million. A row needs five
        // runs, four of 255 and one of 4, so each picture takes only some 12 kB in the file.
        large.pictures.fill(fx::runLengthBitmap(1024, 1024, 8));
        QTest::newRow("pictures over the skin's pixel budget") << rowFor(large) << Faults{SkinLoadFault::TooManyPixels};
    }
    // A refusal still returns a load: the optional is set, the reason is filled in and the model
    // is the built-in skin.
    void refusedFileGivesBuiltinSkin()
    {
        QFETCH(QByteArray, stored);
        QFETCH(Faults, faults);
        QTemporaryDir dir;
        const std::optional<hv::SkinLoad> load = hv::loadSkinFile(fx::write(dir, u"bad.hm1"_s, stored));
        QVERIFY(load);
        QVERIFY(!load->reason.isEmpty());
        QVERIFY2(faults.contains(load->fault), qPrintable(load->reason));
        verifyBuiltin(load->model);
    }

    // The reason names the rule and the place, so an author finds what to mend.
    void refusalNamesWhatAndWhere_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("reason");

        const SkinFileRecord good = fx::distinctRecord();
        SkinFileRecord r = good;
        r.transparencyMode = 0;
        r.laterMarkers[2] ^= 1;
        // Two rules are broken at once, and the reason must name the transparency mode, which
        // fixes the order of the checks.
        QTest::newRow("transparency mode before markers")
            << hv::serializeSkinFile(r) << u"the transparency mode is 0"_s;
        r = good;
        r.laterMarkers[3] ^= 1;
        r.laterMarkers[4] ^= 1;
        // Later marker k is copy k + 2, so entries 3 and 4 are copies 5 and 6, and the first of
        // them is named.
        QTest::newRow("first differing copy") << hv::serializeSkinFile(r) << u"marker copy 5 differs"_s;

        // The first and last slot of every group.
        const std::pair<int, QString> slots[] = {
            {0, u"background 0"_s},     {9, u"background 9"_s},     {10, u"digit set 1"_s},
            {12, u"digit set 3"_s},     {13, u"string set 1"_s},    {15, u"string set 3"_s},
            {16, u"hand picture 1"_s},  {18, u"hand picture 3"_s},  {19, u"button picture 1"_s},
            {31, u"button picture 13"_s},
        };
        // Backgrounds count from 0 in the reason, the other groups from 1: slot 10 is digit set 1
        // and slot 31 is button picture 31 - 19 + 1 = 13.
        for (const auto &[slot, name] : slots) {
            r = good;
            r.pictures[size_t(slot)] = QByteArray(300, 'x');
            QTest::addRow("slot %d", slot) << hv::serializeSkinFile(r) << name + u" does not decode"_s;
        }
    }
    void refusalNamesWhatAndWhere()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, reason);
        const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(stored);
        QVERIFY(load);
        // Only the start is fixed; further detail may follow in the reason.
        QVERIFY2(load->reason.startsWith(reason), qPrintable(load->reason));
    }

    // The counterpart of the cuts in refusedFileGivesBuiltinSkin_data, which stop short of the
    // last picture's end. As padding is at most 2 bytes, removing 3 takes at least one byte of the
    // trailer proper.
    void cutInsideTrailerStillLoads()
    {
        const QByteArray stored = hv::serializeSkinFile(fx::distinctRecord());
        // The trailer is 8 bytes plus at most 2 bytes of padding; 3 bytes lie surely inside it.
        const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(stored.left(stored.size() - 3));
        QVERIFY(load);
        QCOMPARE(load->fault, SkinLoadFault::None);
    }

    void missingOrUnreadableFileGivesBuiltinSkin()
    {
        QTemporaryDir dir;
        std::optional<hv::SkinLoad> load = hv::loadSkinFile(dir.filePath(u"nothing.hm1"_s));
        QVERIFY(load);
        QCOMPARE(load->fault, SkinLoadFault::Missing);
        verifyBuiltin(load->model);

        // A folder exists but cannot be read as a file, which must be told apart from a path that
        // leads nowhere.
        load = hv::loadSkinFile(dir.path()); // a folder
        QVERIFY(load);
        QCOMPARE(load->fault, SkinLoadFault::Unreadable);
        verifyBuiltin(load->model);
    }

    void randomBytesGiveBuiltinSkin()
    {
        // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 20; ++round) {
            QByteArray bytes(int(random.bounded(1, 5000)), '\0');
            // Fills whole 32-bit words only; up to three bytes at the end stay zero, and sizes 1
            // to 3 are all zero. Which fault results depends on the bytes, so the test asks only
            // that there is one.
            random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(bytes);
            QVERIFY(load);
            QVERIFY(load->fault != SkinLoadFault::None);
            verifyBuiltin(load->model);
        }
    }

    void emptySlotsGetPlaceholders()
    {
        SkinFileRecord r = fx::distinctRecord();
        // Clears every slot, including those distinctRecord fills. An empty slot is valid and
        // loads without a fault, unlike one whose bytes do not decode.
        r.pictures = {};
        const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(hv::serializeSkinFile(r));
        QVERIFY(load);
        QCOMPARE(load->fault, SkinLoadFault::None);
        // Background 0 sets the window's size.
        QCOMPARE(load->model.background[0].size(), QSize(40, 40));
        QCOMPARE(load->model.background[9], hv::builtinPicture(u"blank1"));
        QCOMPARE(load->model.digitImage[0], hv::builtinPicture(u"blank2"));
        QCOMPARE(load->model.buttonImageTinted[12], hv::builtinPicture(u"blank2"));
    }

    // Rows pair bytes with the picture they must give. The accepted ones cover several depths and
    // both run-length forms, the refused ones cut data, other formats and claims the data cannot
    // back.
    void decodesBitmapsOnly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected"); // null: does not decode

        QImage picture = fx::solid(7, 5, qRgb(10, 20, 30));
        // One odd pixel in the bottom right corner makes a flipped or mirrored result, or a wrong
        // row padding, visible.
        picture.setPixel(6, 4, qRgb(200, 100, 0));
        QTest::newRow("24-bit, odd width") << hv::encodeSkinBitmap(picture) << picture;
        QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("8-bit") << savedAs(indexed, "BMP") << picture;
        // Nine pixels need a second byte in each row, of which a single bit is used.
        const QImage mono = fx::solid(9, 3, qRgb(255, 255, 255)).convertToFormat(QImage::Format_Mono);
        QTest::newRow("1-bit") << savedAs(mono, "BMP") << fx::solid(9, 3, qRgb(255, 255, 255));
        const QByteArray whole = hv::encodeSkinBitmap(picture);
        // Seven pixels take 21 bytes, padded to 24, so exactly one stored row is gone. Rows are
        // stored bottom-up, so it is the top one.
        QTest::newRow("last row missing") << whole.left(whole.size() - 24) << QImage();
        QTest::newRow("header only") << whole.left(54) << QImage();
        QTest::newRow("PNG") << savedAs(picture, "PNG") << QImage();
        QTest::newRow("empty") << QByteArray() << QImage();
        QTest::newRow("huge claim") << bitmapClaiming(30000, 30000) << QImage();
        const QImage flat = fx::solid(300, 4, qRgb(0x33, 0x66, 0xcc)); // palette entries are blue, green, red
        // 300 pixels exceed the 255 a run can hold, so each row needs two runs, 255 and 45.
        QTest::newRow("8-bit run-length") << fx::runLengthBitmap(300, 4, 8) << flat;
        QTest::newRow("4-bit run-length") << fx::runLengthBitmap(300, 4, 4) << flat;
        // The 4000 zero bytes are 2000 end-of-line codes: no pixel is set and even the 3000 rows
        // are not reached.
        QTest::newRow("run-length, more pixels than runs") << fx::runLengthBitmap(3000, 3000, 8, 4000) << QImage();
    }
    void decodesBitmapsOnly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        const QImage decoded = hv::decodeSkinBitmap(bytes);
        QCOMPARE(decoded.isNull(), expected.isNull());
        if (!expected.isNull()) {
            QCOMPARE(decoded.format(), QImage::Format_RGB32);
            QCOMPARE(decoded, expected);
        }
    }

    // Plain 24-bit bottom-up bitmaps, as every program and the built-in pictures store them.
    // Widths around the 4-byte row padding, and the built-in face's own.
    void writerStores24BitBitmaps_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("2 wide, 2 pad bytes") << 2 << 3;
        QTest::newRow("3 wide, 3 pad bytes") << 3 << 2;
        QTest::newRow("4 wide, no padding") << 4 << 2;
        QTest::newRow("face") << 170 << 85;
    }
    void writerStores24BitBitmaps()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QImage image(width, height, QImage::Format_RGB32);
        // Red follows x, green follows y and blue follows both, so swapped channels, rows or
        // columns give another picture.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y * 7) % 256));

        const QByteArray bytes = hv::encodeSkinBitmap(image);
        const auto le32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        // Row length rounded up to a multiple of four: width 2 gives 6 bytes, stored as 8, and
        // width 170 gives 510, stored as 512. The face is thus 54 + 512 * 85 = 43574 bytes.
        const int stride = (width * 3 + 3) / 4 * 4;
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(le32(2), quint32(bytes.size()));
        QCOMPARE(le32(10), 54u);
        QCOMPARE(le32(14), 40u); // BITMAPINFOHEADER
        QCOMPARE(qint32(le32(18)), width);
        QCOMPARE(qint32(le32(22)), height); // positive: bottom-up
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
        QCOMPARE(le32(30), 0u); // uncompressed
        QCOMPARE(bytes.size(), 54 + stride * height);
        // Padding must be zero, so the same picture gives the same bytes each time.
        for (int row = 0; row < height; ++row)
            for (int pad = width * 3; pad < stride; ++pad)
                QCOMPARE(bytes.at(54 + row * stride + pad), '\0');
        // The first stored pixel is the bottom-left one, blue first.
        const QRgb bottomLeft = image.pixel(0, height - 1);
        // For the 2 x 3 image this pixel is red 0, green 106, blue 14, so byte 54 holds 14 and
        // byte 56 holds 0.
        QCOMPARE(quint8(bytes.at(54)), quint8(qBlue(bottomLeft)));
        QCOMPARE(quint8(bytes.at(56)), quint8(qRed(bottomLeft)));
        QCOMPARE(hv::decodeSkinBitmap(bytes), image);
    }

    // The preview needs the file only up to the end of background 0, so damage behind that point
    // must not matter and damage before it leaves no preview.
    void preview_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QImage>("background"); // null: no preview
        QTest::addColumn<int>("transparencyMode");

        const SkinFileRecord good = fx::distinctRecord();
        const QImage background0 = fx::solid(8, 6, fx::slotColour(0));
        const QByteArray stored = hv::serializeSkinFile(good);
        QTest::newRow("valid") << stored << background0 << 2;

        // Everything after background 0 is left alone.
        const QList<Cut> cuts = cutsBeforeLastPicture(good);
        // Item 22 is the first marker copy: eleven items up to the text table, ten blocks of
        // numbers, then the marker. Background 0's length and bytes follow it. The result is
        // dereferenced unchecked, so the name must be in the list.
        const qsizetype background0End = std::find_if(cuts.begin(), cuts.end(), [](const Cut &c) {
            return c.name == "after item 22";
        })->offset + 4 + good.pictures[0].size();
        // Cut after the group that holds background 0's last byte: a short last group stays scrambled.
        const qsizetype wholeGroups = (background0End + 2) / 3 * 3;
        QTest::newRow("cut after background 0") << stored.left(wholeGroups) << background0 << 2;
        SkinFileRecord r = good;
        r.laterMarkers[2] ^= 1;
        r.pictures[5] = "not a picture";
        QTest::newRow("later items damaged") << hv::serializeSkinFile(r) << background0 << 2;
        r = good;
        r.texts[3] = QByteArray(100000, 'x'); // pushes background 0 past the first read
        QTest::newRow("long texts before it") << hv::serializeSkinFile(r) << background0 << 2;

        r = good;
        r.pictures[0].clear();
        QTest::newRow("empty slot") << hv::serializeSkinFile(r) << hv::builtinPicture(u"blank1") << 2;
        // With no preview expected, the mode in the row is a filler that preview() does not
        // compare.
        QTest::newRow("cut inside background 0") << stored.left(background0End - 5) << QImage() << 0;
        QTest::newRow("few bytes") << stored.left(30) << QImage() << 0;
    }
    void preview()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QImage, background);
        QFETCH(int, transparencyMode);
        QTemporaryDir dir;
        const std::optional<hv::SkinPreview> preview = hv::readSkinPreview(fx::write(dir, u"p.hm1"_s, stored));
        QCOMPARE(preview.has_value(), !background.isNull());
        if (preview) {
            QCOMPARE(preview->background, background);
            QCOMPARE(preview->transparencyMode, transparencyMode);
        }
    }
};

// Runs without a GUI application object, which is enough here because the tests use QImage and no
// windows or pixmaps.
QTEST_GUILESS_MAIN(TestSkinLoader)
#include "tst_skinloader.moc"
