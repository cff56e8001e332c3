/*
 * Checks the skin file format by writing records, reading them back and damaging the stream in
 * chosen places. One record has a distinct value in nearly every field and serves the round trips.
 * The other has empty texts, which puts its first picture size at a known offset, so that single
 * fields can be patched or cut. Bytes are scrambled in groups of three after serializing and
 * unscrambled before parsing. Whether a record is consistent is a separate question, asked of the
 * record after it has been parsed.
 */
#include "skin/file/skinfile.h"

#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using hv::SkinFileRecord;
using hv::SkinParseFault;

// Lets the enum be used as a test table column. It has to stand outside any namespace and before
// the first such use.
Q_DECLARE_METATYPE(SkinParseFault)

namespace {

// Every field holds a value of its own, so a swapped or shifted item shows.
SkinFileRecord distinctRecord()
{
    SkinFileRecord r;
    r.marker = -123456789;
    r.creditText = "(c) someone";
    r.productIdText = "ID-42";
    r.reserved = 0;
    r.userText = "user \xe6\x99\x82\xe8\xa8\x88"; // UTF-8 kept byte for byte
    r.creatorText = "";
    r.transparencyMode = 3;
    for (int i = 0; i < hv::skinFileMetricCount; ++i)
        r.metrics[size_t(i)] = 100 + i;
    for (int i = 0; i < hv::skinFileTextCount; ++i)
        r.texts[size_t(i)] = i == 5 ? QByteArray() : "text" + QByteArray::number(i);
    // Multiples of 7 are stored negated, 7 as -7, so the sign has to survive too.
    for (int i = 0; i < hv::skinFileNumberCount; ++i)
        r.numbers[size_t(i)] = i % 7 == 0 ? -i : 1000 + i;
    // The copies must equal the marker, or the record would not count as consistent.
    r.laterMarkers.fill(r.marker);
    // Picture i is i + 1 bytes long, so the size as well as the content tells the slots apart.
    // Slots 1, 5, 9 and so on stay empty.
    for (int i = 0; i < hv::skinFilePictureCount; ++i) {
        if (i % 4 != 1) // leave some slots empty
            r.pictures[size_t(i)] = QByteArray(i + 1, char('A' + i));
    }
    return r;
}

// The unscrambled stream of a record whose texts are all empty: the first background's size
// field then sits at a fixed offset.
constexpr qsizetype firstPictureSizeOffset = 5 + 5 + 4 + 4 + 4 + 4 + 4 + 4 + 4 + 33 * 4 + 22 * 4 + 258 * 4 + 4;

// With all texts empty the fields before the pictures have a fixed length, and the size field of
// the 30-byte picture starts at byte 1294. Giving any text here a value would shift every offset
// used in faults_data().
SkinFileRecord emptyTextRecord()
{
    SkinFileRecord r;
    r.marker = 7;
    r.laterMarkers.fill(7);
    r.pictures[0] = QByteArray(30, 'x');
    return r;
}

// Overwrites four bytes in little-endian order. The stream is taken by value, so the caller's
// bytes stay as they are; offset + 4 must not go past its end.
QByteArray withInt(QByteArray stream, qsizetype offset, qint32 value)
{
    qToLittleEndian(value, stream.data() + offset);
    return stream;
}

} // namespace

class TestSkinFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenRecordReadsBackExactly()
    {
        const SkinFileRecord written = distinctRecord();
        QString error;
        const auto read = hv::parseSkinFile(hv::serializeSkinFile(written), &error);
        // Returns from the test on a failed parse, before the empty optional would be
        // dereferenced.
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, written);
    }

    void inconsistentContentStillParses()
    {
        // The packer and unpacker carry such files through unchanged; only the clock refuses them.
        SkinFileRecord written = distinctRecord();
        written.transparencyMode = 0;
        written.laterMarkers[3] ^= 1;
        const auto read = hv::parseSkinFile(hv::serializeSkinFile(written));
        QVERIFY(read);
        QCOMPARE(*read, written);
        QVERIFY(!read->isConsistent());
    }

    void consistency_data()
    {
        QTest::addColumn<int>("changedMarkerCopy"); // -1: none
        QTest::addColumn<int>("transparencyMode");
        QTest::addColumn<QString>("broken"); // the rule reported; empty: consistent
        QTest::newRow("all equal") << -1 << 1 << QString();
        QTest::newRow("transparency mode 2") << -1 << 2 << QString();
        QTest::newRow("transparency mode 0") << -1 << 0 << u"mode 0"_s;
        // Both rules are broken here, and the transparency mode is the one reported.
        QTest::newRow("mode 0 before a marker") << 2 << 0 << u"mode 0"_s;
        for (int k = 0; k < hv::skinFileLaterMarkerCount; ++k)
            QTest::addRow("marker copy %d", k + 2) << k << 1 << u"copy %1"_s.arg(k + 2);
    }
    void consistency()
    {
        QFETCH(int, changedMarkerCopy);
        QFETCH(int, transparencyMode);
        QFETCH(QString, broken);
        SkinFileRecord r = distinctRecord();
        r.transparencyMode = transparencyMode;
        // Flipping one bit makes the copy differ from the marker whatever its value.
        if (changedMarkerCopy >= 0)
            r.laterMarkers[size_t(changedMarkerCopy)] ^= 0x10000;
        const std::optional<hv::SkinInconsistency> found = r.inconsistency();
        QString reported;
        if (found)
            reported = found->rule == hv::SkinInconsistency::Rule::TransparencyModeZero
                ? u"mode 0"_s
                : u"copy %1"_s.arg(found->markerCopy);
        QCOMPARE(reported, broken);
        QCOMPARE(r.isConsistent(), broken.isEmpty());
    }

    // The short group g, 0, 0 is stored as 0, g, 0. The explicit length of 9 keeps the zeros
    // inside the expected array.
    void scramblingPermutesEachGroup()
    {
        // (b0, b1, b2) is stored as (b2, b0, b1); a short last group is padded with zeros.
        QCOMPARE(hv::scrambleSkinBytes("abcdefg"), QByteArray("cabfde\0g\0", 9));
        // The reader leaves a short last group as it is.
        QCOMPARE(hv::unscrambleSkinBytes("cabfdeXY"), QByteArray("abcdefXY"));
    }

    void padding_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("padded");
        QTest::newRow("3k") << 9 << 9;
        QTest::newRow("3k + 1") << 10 << 12;
        QTest::newRow("3k + 2") << 11 << 12;
        QTest::newRow("empty") << 0 << 0;
    }
    void padding()
    {
        QFETCH(int, length);
        QFETCH(int, padded);
        QByteArray stream(length, '\0');
        // Bytes from 0x80 up are never zero, so data cannot be mistaken for padding. They also
        // show that high bytes pass through unchanged.
        for (int i = 0; i < length; ++i)
            stream[i] = char(0x80 + i);
        const QByteArray stored = hv::scrambleSkinBytes(stream);
        QCOMPARE(stored.size(), padded);
        // The padding is not removed: 10 bytes come back as 12, the last two zero.
        QCOMPARE(hv::unscrambleSkinBytes(stored), stream + QByteArray(padded - length, '\0'));
    }

    void serializedFileIsPaddedWhateverItsLength_data()
    {
        QTest::addColumn<int>("creditLength");
        // Three consecutive lengths give each remainder of the stream size modulo 3 once.
        for (int extra = 0; extra < 3; ++extra)
            QTest::addRow("credit %d", 10 + extra) << 10 + extra;
    }
    void serializedFileIsPaddedWhateverItsLength()
    {
        QFETCH(int, creditLength);
        SkinFileRecord r = distinctRecord();
        r.creditText = QByteArray(creditLength, 'c');
        const QByteArray stored = hv::serializeSkinFile(r);
        QCOMPARE(stored.size() % 3, 0);
        const auto read = hv::parseSkinFile(stored);
        QVERIFY(read);
        QCOMPARE(*read, r);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("stream"); // unscrambled
        QTest::addColumn<SkinParseFault>("fault");

        const QByteArray good = hv::unscrambleSkinBytes(hv::serializeSkinFile(emptyTextRecord()));
        // 1294 + 4 + 30 = 1328, the first byte after the only picture that has content.
        const qsizetype pictureEnd = firstPictureSizeOffset + 4 + 30;
        // Nine empty backgrounds, then four marker copies, each before 3, 3, 3 and 13 empty slots.
        const qsizetype lastPictureEnd = pictureEnd + 9 * 4 + 4 * 4 + (3 + 3 + 3 + 13) * 4;
        // Guards the computed offset: if the layout before the pictures changes, this fails before
        // the rows patch the wrong bytes.
        QCOMPARE(good.mid(firstPictureSizeOffset, 4), withInt(QByteArray(4, 0), 0, 30));

        QTest::newRow("as written") << good << SkinParseFault::None;
        QTest::newRow("empty file") << QByteArray() << SkinParseFault::Truncated;
        QTest::newRow("two bytes") << good.left(2) << SkinParseFault::Truncated;
        QTest::newRow("five bytes") << good.left(5) << SkinParseFault::Truncated;
        QTest::newRow("negative text length") << withInt(good, 0, -1) << SkinParseFault::BadLength;
        QTest::newRow("text length 2^31 - 1") << withInt(good, 0, 0x7fffffff) << SkinParseFault::BadLength;
        QTest::newRow("picture size 2^31 - 1")
            << withInt(good, firstPictureSizeOffset, 0x7fffffff) << SkinParseFault::BadLength;
        QTest::newRow("negative picture size")
            << withInt(good, firstPictureSizeOffset, -30) << SkinParseFault::BadLength;
        // 20 of the 30 bytes remain. The size field is whole but promises more than is left, which
        // counts as BadLength; a stream that ends within or before a fixed-size field is
        // Truncated.
        QTest::newRow("cut inside a picture") << good.left(pictureEnd - 10) << SkinParseFault::BadLength;
        QTest::newRow("cut before a marker copy") << good.left(firstPictureSizeOffset - 4)
                                                  << SkinParseFault::Truncated;
        // Leaves two bytes of the last four-byte size field.
        QTest::newRow("cut before the last picture") << good.left(lastPictureEnd - 2)
                                                     << SkinParseFault::Truncated;
        // All pictures have been read by then, so a short or absent trailer is not a fault.
        QTest::newRow("cut inside the trailer") << good.left(lastPictureEnd + 5) << SkinParseFault::None;
        QTest::newRow("no trailer") << good.left(lastPictureEnd) << SkinParseFault::None;
        QTest::newRow("bytes after the trailer") << good + QByteArray("junk") << SkinParseFault::None;
    }
    void faults()
    {
        QFETCH(QByteArray, stream);
        QFETCH(SkinParseFault, fault);
        // Scramble only whole groups so the bytes read are exactly the stream's.
        const qsizetype tail = stream.size() % 3;
        // Five bytes become one scrambled group and two plain bytes. Scrambling all five would pad
        // them to six and the parser would see a longer stream than the row describes.
        const QByteArray stored = hv::scrambleSkinBytes(stream.left(stream.size() - tail)) + stream.right(tail);
        const hv::SkinParseResult result = hv::parseSkinFileChecked(stored);
        QCOMPARE(result.fault, fault);
        QCOMPARE(result.record.has_value(), fault == SkinParseFault::None);
        QCOMPARE(result.message.isEmpty(), fault == SkinParseFault::None);
        // The rows that parse differ only after the last picture, so they must all give the same
        // record.
        if (result.record)
            QCOMPARE(*result.record, emptyTextRecord());
    }
};

QTEST_GUILESS_MAIN(TestSkinFile)
#include "tst_skinfile.moc"
