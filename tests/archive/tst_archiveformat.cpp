/*
 * Checks the archive format from the order of single bytes up to whole pack and extract runs on
 * files. Most tests make skins with archivefixture, pack them through archiveOf() and read the
 * result back raw, through parseArchive() or through extractArchive(). Damage is done either by
 * changing a number in the unscrambled bytes and scrambling them again, or by cutting the stored
 * bytes. Where an archive must be refused, the tests look at the folder as well as the result,
 * since a result alone would not show files left behind.
 */
#include "archive/format/archivebytes.h"
#include "archive/format/archiveextract.h"
#include "archive/format/archivewriter.h"
#include "common/littleendian.h"
#include "archivefixture.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;
using hv::ArchiveResult;
using hv::SkinFileRecord;

// Both enums are column types in the data tables below, and QTest keeps its columns by metatype.
Q_DECLARE_METATYPE(ArchiveResult)
Q_DECLARE_METATYPE(hv::ArchiveHeaderCheck::Status)

namespace {

// A header written by hand, for versions and kinds the packer never writes.
QByteArray storedHeader(qint32 version, qint32 count, qint32 kind, QByteArrayView prompt = "p",
                        QByteArrayView label = "l")
{
    // Three numbers and four texts, the last two empty, scrambled as they are in a file. No skin
    // data follows, so this serves the header check but not an extraction.
    hv::LittleEndianWriter out;
    out.writeInt(version);
    out.writeInt(count);
    out.writeInt(kind);
    out.writeBlock(prompt);
    out.writeBlock(label);
    out.writeBlock({});
    out.writeBlock({});
    return hv::scrambleArchiveBytes(out.take());
}

// The offset counts in unscrambled bytes: scrambling moves bytes within groups of five, so a
// number does not stay in one piece in the stored form. Nothing checks the bounds, so offset + 4
// must lie within the data.
QByteArray withIntAt(QByteArray stored, qsizetype offset, qint32 value)
{
    QByteArray plain = hv::unscrambleArchiveBytes(std::move(stored));
    qToLittleEndian(value, plain.data() + offset);
    return hv::scrambleArchiveBytes(plain);
}

// Folders and hidden entries count too, so a stray one fails the comparison. QDir sorts by name
// unless told otherwise, which the comparisons with a fixed list rely on.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, which QTest then runs once
// per row. init() runs before each of these runs, so no row sees the files of another.
class TestArchiveFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void scrambleIsTheFixedPermutation();
    void rowsRunOverAllSkins();
    void packedSkinComesBackExceptUserItems_data();
    void packedSkinComesBackExceptUserItems();
    void invalidSkinRefusesArchive_data();
    void invalidSkinRefusesArchive();
    void headerCheck_data();
    void headerCheck();
    void lengthNotMultipleOfFiveStillReads_data();
    void lengthNotMultipleOfFiveStillReads();
    void damagedArchiveWritesNothing_data();
    void damagedArchiveWritesNothing();
    void onlyPlainNamesAreWritten_data();
    void onlyPlainNamesAreWritten();
    void packerRefusesNamesNoUnpackerTakes_data();
    void packerRefusesNamesNoUnpackerTakes();
    void sameNameSecondReplacesFirst();
    void failedWriteStopsAndKeepsEarlierSkins();
    void progressStagesInOrder();

private:
    QString archiveOf(const QList<SkinFileRecord> &records, const QString &prompt = {}, const QString &label = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_out; // the extraction folder
};

void TestArchiveFormat::init()
{
    // Assigning the new folder destroys the old QTemporaryDir, which removes its folder with
    // everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_out = m_dir->filePath(u"out"_s);
    QVERIFY(QDir().mkpath(m_out));
}

// Packs the records, written as skin0.hm1, skin1.hm1, …, into pack.hvm.
QString TestArchiveFormat::archiveOf(const QList<SkinFileRecord> &records, const QString &prompt, const QString &label)
{
    QStringList paths;
    for (qsizetype i = 0; i < records.size(); ++i)
        paths << archivefixture::writeSkin(QDir(m_dir->path()), u"skin%1.hm1"_s.arg(i), records.at(i));
    const QString archive = m_dir->filePath(u"pack.hvm"_s);
    // An empty path reports the failure, since QVERIFY would only leave this helper and not the
    // test; callers check isEmpty() before they go on.
    if (hv::packArchive(paths, prompt, label, archive) != ArchiveResult::Ok)
        return {};
    return archive;
}

void TestArchiveFormat::scrambleIsTheFixedPermutation()
{
    // (b0, b1, b2, b3, b4) is stored as (b3, b0, b4, b1, b2); a short last group is zero-filled.
    QCOMPARE(hv::scrambleArchiveBytes("01234abc"), QByteArray("30412\0a\0bc", 10));
    // The filling zeros come back as data, 8 bytes in and 10 out, because the stored form does not
    // tell where the original ended. Here a, b, c, 0, 0 was stored as 0, a, 0, b, c.
    QCOMPARE(hv::unscrambleArchiveBytes(QByteArray("30412\0a\0bc", 10)), QByteArray("01234abc\0\0", 10));
    // The reader leaves a short last group as it is.
    QCOMPARE(hv::unscrambleArchiveBytes("30412xy"), QByteArray("01234xy"));
}

// Reads the archive value by value to pin the layout itself. Packer and unpacker could share a
// wrong order and still pass the tests that only compare what went in with what comes out.
void TestArchiveFormat::rowsRunOverAllSkins()
{
    const SkinFileRecord a = archivefixture::skin(1);
    const SkinFileRecord b = archivefixture::skin(2);
    const QString archive = archiveOf({a, b}, u"名前を入力"_s, u"Label"_s);
    QVERIFY(!archive.isEmpty());
    const QByteArray plain = hv::unscrambleArchiveBytes(archivefixture::readAll(archive));
    QCOMPARE(plain.size() % 5, 0);
    hv::LittleEndianReader in(plain);
    // Version 1, two skins and kind 1, in the order storedHeader() writes them.
    QCOMPARE(in.readInt(), 1);
    QCOMPARE(in.readInt(), 2);
    QCOMPARE(in.readInt(), 1);
    QCOMPARE(in.readBlock(), u"名前を入力"_s.toUtf8());
    QCOMPARE(in.readBlock(), "Label");
    QCOMPARE(in.readBlock(), "");
    QCOMPARE(in.readBlock(), "");
    // Names, then both first version texts, both second ones, both credits, both product IDs.
    for (const QByteArrayView expected :
         {"skin0.hm1", "skin1.hm1", "1", "1", "1", "1", "credit 1", "credit 2", "product 1", "product 2"})
        QCOMPARE(in.readBlock(), expected.toByteArray());
    for (const qint32 expected : {a.marker, b.marker, a.transparencyMode, b.transparencyMode})
        QCOMPARE(in.readInt(), expected);
    // G8 is the first nine metrics of each skin, G9 the next six.
    for (const auto &[record, first, count] : {std::tuple{a, 0, 9}, {b, 0, 9}, {a, 9, 6}, {b, 9, 6}}) {
        // The index is the one in the record's metrics, so the second pass over a skin goes on at
        // 9 and ends with 14.
        for (int i = first; i < first + count; ++i)
            QCOMPARE(in.readInt(), record.metrics[size_t(i)]);
    }
    // The last row before the trailer is the thirteen button pictures, skin by skin.
    const QByteArray lastPicture = b.pictures.back();
    // The picture is found by its content, which the fixture makes different for each skin and
    // slot. Only the eight bytes behind it are compared, as filling up to a multiple of five may
    // follow.
    const qsizetype trailer = plain.lastIndexOf(lastPicture) + lastPicture.size();
    QCOMPARE(plain.mid(trailer, 8), QByteArray(8, '\0'));
    // Skin 1's last picture precedes picture 19 of skin 2. Were the row ordered picture by
    // picture, this would be the other way round.
    QVERIFY(plain.indexOf(a.pictures.back()) < plain.indexOf(b.pictures[19]));
}

void TestArchiveFormat::packedSkinComesBackExceptUserItems_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("userText");
    // Without a label the user text is the typed name alone, with its outer spaces kept.
    QTest::newRow("no label") << QString() << u"  山田 "_s << u"  山田 "_s.toUtf8();
    // The single space between label and name comes from neither of them; composeUserText() has to
    // add it.
    QTest::newRow("label") << u"使用者の名前 :"_s << u"Ann"_s << u"使用者の名前 : Ann"_s.toUtf8();
}

void TestArchiveFormat::packedSkinComesBackExceptUserItems()
{
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QByteArray, userText);
    SkinFileRecord input = archivefixture::skin(3);
    // asExtracted() expects other values for these three, so the final comparison fails if any of
    // them is carried through the archive.
    input.reserved = 99; // items 6 to 8 are not archived
    input.userText = "old user";
    input.creatorText = "old creator";
    const QString archive = archiveOf({input}, u"prompt"_s, label);
    QVERIFY(!archive.isEmpty());

    const hv::ArchiveHeaderCheck header = hv::checkArchiveHeader(archive);
    QCOMPARE(header.status, hv::ArchiveHeaderCheck::Status::Accepted);
    QCOMPARE(header.label, label.toUtf8());
    // The label is taken from the header just read, so the run goes through header check, text
    // composition and extraction, each working on the result of the one before.
    QCOMPARE(hv::extractArchive(archive, m_out, hv::composeUserText(header.label, typed)), ArchiveResult::Ok);

    const std::optional<SkinFileRecord> output =
        hv::parseSkinFile(archivefixture::readAll(QDir(m_out).filePath(u"skin0.hm1"_s)));
    QVERIFY(output);
    // The fixture leaves this picture empty. An empty block must come back empty and must not
    // shift the pictures after it.
    QVERIFY(output->pictures[4].isEmpty());
    QCOMPARE(*output, archivefixture::asExtracted(input, userText));
}

void TestArchiveFormat::invalidSkinRefusesArchive_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<ArchiveResult>("result");
    // A skin that can be read but holds wrong values gives ModifiedSkin; one that is missing or
    // cut short gives PackFailed.
    QTest::newRow("transparency 0") << u"transparency"_s << ArchiveResult::ModifiedSkin;
    QTest::newRow("marker copy differs") << u"marker"_s << ArchiveResult::ModifiedSkin;
    QTest::newRow("truncated") << u"truncated"_s << ArchiveResult::PackFailed;
    QTest::newRow("missing") << u"missing"_s << ArchiveResult::PackFailed;
    QTest::newRow("no skins") << u"none"_s << ArchiveResult::NoSkinFiles;
    QTest::newRow("51 skins") << u"51"_s << ArchiveResult::TooManySkinFiles;
}

void TestArchiveFormat::invalidSkinRefusesArchive()
{
    QFETCH(QString, fault);
    QFETCH(ArchiveResult, result);
    const QDir dir(m_dir->path());
    const QString good = archivefixture::writeSkin(dir, u"good.hm1"_s, archivefixture::skin(1));
    SkinFileRecord bad = archivefixture::skin(2);
    if (fault == u"transparency")
        bad.transparencyMode = 0;
    // Flipping one bit in one copy is enough to make it differ from the marker, which the fixture
    // puts into all of them.
    if (fault == u"marker")
        bad.laterMarkers[3] ^= 1;
    QByteArray badBytes = hv::serializeSkinFile(bad);
    if (fault == u"truncated")
        badBytes.chop(40); // inside the last button picture
    const QString badPath = dir.filePath(u"bad.hm1"_s);
    // In the missing case the path is still listed below, but no file is there.
    if (fault != u"missing")
        QVERIFY(archivefixture::writeAll(badPath, badBytes));
    // The bad skin stands between two good ones, so a check of just the first or the last file
    // would not find it.
    QStringList paths{good, badPath, good};
    if (fault == u"none")
        paths.clear();
    // All 51 paths name the same valid file, which leaves the count as the only ground for
    // refusal.
    if (fault == u"51")
        paths = QStringList(51, good);

    const QString archive = dir.filePath(u"pack.hvm"_s);
    QCOMPARE(hv::packArchive(paths, u"p"_s, u"l"_s, archive), result);
    // A refusal must leave no archive behind, not even the part made from the good skin ahead of
    // the bad one.
    QVERIFY(!QFile::exists(archive));
    QVERIFY(!hv::archiveMessage(result).text.isEmpty());
}

void TestArchiveFormat::headerCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<hv::ArchiveHeaderCheck::Status>("status");
    using Status = hv::ArchiveHeaderCheck::Status;
    QTest::newRow("accepted") << u"a.hvm"_s << storedHeader(1, 1, 1) << Status::Accepted;
    QTest::newRow("extension case ignored") << u"a.HVM"_s << storedHeader(1, 1, 1) << Status::Accepted;
    QTest::newRow("H1 = 2") << u"a.hvm"_s << storedHeader(2, 1, 1) << Status::Refused;
    QTest::newRow("H3 = 0") << u"a.hvm"_s << storedHeader(1, 1, 0) << Status::Refused;
    // The bytes are those of the accepted rows, so the extension alone decides.
    QTest::newRow("not .hvm") << u"a.hvp"_s << storedHeader(1, 1, 1) << Status::Refused;
    // Empty bytes tell headerCheck() to write no file.
    QTest::newRow("missing") << u"a.hvm"_s << QByteArray() << Status::Unreadable;
    // Twenty stored bytes are four whole groups, so they unscramble fully: 12 bytes of numbers, 4
    // of text length and the first 4 characters of the prompt.
    QTest::newRow("cut in the prompt") << u"a.hvm"_s << storedHeader(1, 1, 1, "long prompt").left(20)
                                       << Status::Unreadable;
}

void TestArchiveFormat::headerCheck()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(hv::ArchiveHeaderCheck::Status, status);
    const QString path = m_dir->filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(archivefixture::writeAll(path, bytes));
    const hv::ArchiveHeaderCheck check = hv::checkArchiveHeader(path);
    QCOMPARE(check.status, status);
    if (status == hv::ArchiveHeaderCheck::Status::Accepted) {
        QCOMPARE(check.prompt, "p");
        QCOMPARE(check.label, "l");
    }
}

void TestArchiveFormat::lengthNotMultipleOfFiveStillReads_data()
{
    QTest::addColumn<int>("change"); // bytes added (positive) or cut from the end (negative)
    QTest::newRow("one cut") << -1;
    QTest::newRow("four cut") << -4;
    QTest::newRow("two added") << 2;
}

// The file ends in eight zero bytes and the filling, as rowsRunOverAllSkins() shows. The last
// group of five therefore holds no skin data, and losing up to four of its bytes must do no harm.
void TestArchiveFormat::lengthNotMultipleOfFiveStillReads()
{
    QFETCH(int, change);
    const QList<SkinFileRecord> records{archivefixture::skin(1), archivefixture::skin(2)};
    const QString archive = archiveOf(records);
    QVERIFY(!archive.isEmpty());
    QByteArray stored = archivefixture::readAll(archive);
    // The added bytes are not zero, so they cannot pass for filling; the reader has to ignore
    // them.
    if (change < 0)
        stored.chop(-change);
    else
        stored.append(change, '\x7f');
    const hv::ParsedArchive parsed = hv::parseArchive(stored);
    QCOMPARE(parsed.result, ArchiveResult::Ok);
    QCOMPARE(parsed.skins.size(), 2);
    // The second skin ends each row and so lies nearest to the changed end. Its record equals the
    // input without asExtracted(), because parsing alone puts in no user text.
    QCOMPARE(parsed.skins.at(1).record, records.at(1));
}

void TestArchiveFormat::damagedArchiveWritesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<ArchiveResult>("result");
    // A wrong version has its own result, while the other kinds of damage count as a failed
    // extraction.
    QTest::newRow("H1 = 2") << u"version"_s << ArchiveResult::HeaderRefused;
    QTest::newRow("no skins") << u"count 0"_s << ArchiveResult::ExtractFailed;
    QTest::newRow("51 skins") << u"count 51"_s << ArchiveResult::ExtractFailed;
    QTest::newRow("name length past the end") << u"name length"_s << ArchiveResult::ExtractFailed;
    QTest::newRow("cut in the pictures") << u"cut"_s << ArchiveResult::ExtractFailed;
    QTest::newRow("empty file") << u"empty"_s << ArchiveResult::ExtractFailed;
    QTest::newRow("missing file") << u"missing"_s << ArchiveResult::ExtractFailed;
}

void TestArchiveFormat::damagedArchiveWritesNothing()
{
    QFETCH(QString, damage);
    QFETCH(ArchiveResult, result);
    const QString archive = archiveOf({archivefixture::skin(1), archivefixture::skin(2)});
    QVERIFY(!archive.isEmpty());
    QByteArray stored = archivefixture::readAll(archive);
    // archiveOf() gets neither prompt nor label here, so each of the four texts is just its
    // four-byte length, and the length of the first name stands at 12 + 16 = 28.
    const qsizetype firstName = 3 * 4 + 4 * 4; // H1-H3 and four empty texts
    if (damage == u"version")
        stored = withIntAt(stored, 0, 2);
    // Offset 4 is the second number, the count of skins; the rows behind it still hold two.
    if (damage == u"count 0")
        stored = withIntAt(stored, 4, 0);
    if (damage == u"count 51")
        stored = withIntAt(stored, 4, 51);
    // This is the largest qint32, so a reader that added it to a 32-bit position would overflow
    // before comparing with the end.
    if (damage == u"name length")
        stored = withIntAt(stored, firstName, 0x7fffffff);
    // The zeros and the filling make up at most 12 bytes, so a cut of 60 reaches well into the
    // pictures.
    if (damage == u"cut")
        stored.chop(60);
    if (damage == u"empty")
        stored.clear();
    if (damage == u"missing")
        QVERIFY(QFile::remove(archive));
    else
        QVERIFY(archivefixture::writeAll(archive, stored));

    QCOMPARE(hv::extractArchive(archive, m_out, "user"), result);
    // The result would be the same if the first skin had been written before the damage was met;
    // the empty folder rules that out.
    QCOMPARE(filesIn(m_out), QStringList());
}

void TestArchiveFormat::onlyPlainNamesAreWritten_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << QByteArray("skin.hm1") << true;
    QTest::newRow("Japanese") << u"時計.hm1"_s.toUtf8() << true;
    // Dots are refused only as the whole name or as part of a path, not for standing next to each
    // other.
    QTest::newRow("dots inside") << QByteArray("..skin..hm1") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("dot") << QByteArray(".") << false;
    QTest::newRow("dot dot") << QByteArray("..") << false;
    QTest::newRow("parent by slash") << QByteArray("../evil.hm1") << false;
    QTest::newRow("parent by backslash") << QByteArray("..\\evil.hm1") << false;
    QTest::newRow("subfolder") << QByteArray("sub/evil.hm1") << false;
    QTest::newRow("absolute") << QByteArray("/tmp/evil.hm1") << false;
    // There is no separator here, yet the name points to a drive, so looking for slashes is not
    // enough.
    QTest::newRow("drive") << QByteArray("C:evil.hm1") << false;
    QTest::newRow("drive root") << QByteArray("c:\\evil.hm1") << false;
    // The length is given because a plain literal would end at the NUL and leave the harmless name
    // "evil".
    QTest::newRow("NUL") << QByteArray("evil\0.hm1", 9) << false;
    QTest::newRow("Qt resource") << QByteArray(":clock.hm1") << false;
}

void TestArchiveFormat::onlyPlainNamesAreWritten()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, plain);
    // The hostile name comes second: even the first, harmless skin is not written.
    const QList<hv::ArchiveSkin> skins{{"first.hm1", archivefixture::skin(1)}, {name, archivefixture::skin(2)}};
    const QString archive = m_dir->filePath(u"names.hvm"_s);
    // assembleArchive() is used directly because packArchive() refuses some of these names, as
    // packerRefusesNamesNoUnpackerTakes() shows.
    QVERIFY(archivefixture::writeAll(archive, hv::assembleArchive(skins, "p", "l")));
    // The folder has to exist, or writing sub/evil.hm1 would fail for want of it and the row would
    // prove nothing about the name.
    QVERIFY(QDir().mkpath(m_out + u"/sub"_s));
    // A name taken as absolute lands in the working folder: make that one we look into.
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // Restores the folder on every way out, including the early return of a failed QCOMPARE. Later
    // tests would otherwise start in a folder that the next init() deletes.
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });

    QCOMPARE(hv::extractArchive(archive, m_out, "user"),
             plain ? ArchiveResult::Ok : ArchiveResult::ExtractFailed);
    // A plain name gives first.hm1, the named skin and sub; a refused one leaves sub alone.
    QCOMPARE(filesIn(m_out).size(), plain ? 3 : 1); // "sub" is always there
    QCOMPARE(filesIn(m_out + u"/sub"_s), QStringList());
    // Would show a file that climbed out of m_out by way of its parent or landed in the working
    // folder.
    QCOMPARE(filesIn(m_dir->path()), QStringList({u"names.hvm"_s, u"out"_s}));
}

void TestArchiveFormat::packerRefusesNamesNoUnpackerTakes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("backslash") << u"a\\b.hm1"_s;
    QTest::newRow("drive") << u"C:x.hm1"_s;
    QTest::newRow("Qt resource") << u":x.hm1"_s;
}

void TestArchiveFormat::packerRefusesNamesNoUnpackerTakes()
{
    QFETCH(QString, name);
    const QDir dir(m_dir->path());
    const QStringList paths{archivefixture::writeSkin(dir, u"good.hm1"_s, archivefixture::skin(1)),
                            archivefixture::writeSkin(dir, name, archivefixture::skin(2))};
    // Shows that the file exists under this very name, so the refusal below comes from the name
    // and not from a missing file. The file system must allow such names for this to hold.
    QVERIFY(QFileInfo(paths[1]).isFile());
    const QString archive = dir.filePath(u"pack.hvm"_s);
    QCOMPARE(hv::packArchive(paths, {}, {}, archive), ArchiveResult::PackFailed);
    QVERIFY(!QFile::exists(archive));
}

void TestArchiveFormat::sameNameSecondReplacesFirst()
{
    const QDir dir(m_dir->path());
    // Two folders are needed, as one cannot hold two files of the same name.
    QVERIFY(dir.mkpath(u"a"_s) && dir.mkpath(u"b"_s));
    const SkinFileRecord first = archivefixture::skin(1);
    const SkinFileRecord second = archivefixture::skin(2);
    const QStringList paths{archivefixture::writeSkin(QDir(dir.filePath(u"a"_s)), u"same.hm1"_s, first),
                            archivefixture::writeSkin(QDir(dir.filePath(u"b"_s)), u"same.hm1"_s, second)};
    const QString archive = dir.filePath(u"pack.hvm"_s);
    QCOMPARE(hv::packArchive(paths, {}, {}, archive), ArchiveResult::Ok);
    // The archive keeps both skins; the replacing happens when they are written out.
    QCOMPARE(hv::parseArchive(archivefixture::readAll(archive)).skins.size(), 2);

    QCOMPARE(hv::extractArchive(archive, m_out, "u"), ArchiveResult::Ok);
    QCOMPARE(filesIn(m_out), QStringList{u"same.hm1"_s});
    const std::optional<SkinFileRecord> written =
        hv::parseSkinFile(archivefixture::readAll(QDir(m_out).filePath(u"same.hm1"_s)));
    QVERIFY(written);
    // Skins are written in archive order, so the later one remains.
    QCOMPARE(*written, archivefixture::asExtracted(second, "u"));
}

void TestArchiveFormat::failedWriteStopsAndKeepsEarlierSkins()
{
    const QString archive = archiveOf({archivefixture::skin(1), archivefixture::skin(2), archivefixture::skin(3)});
    QVERIFY(!archive.isEmpty());
    // A folder in the place of the second skin makes its write fail.
    QVERIFY(QDir(m_out).mkdir(u"skin1.hm1"_s));
    // With the middle one of three skins blocked, one run shows both sides: what was written
    // before the failure stays, and what comes after it is not tried.
    QCOMPARE(hv::extractArchive(archive, m_out, "u"), ArchiveResult::ExtractFailed);
    QVERIFY(QFileInfo(QDir(m_out).filePath(u"skin0.hm1"_s)).isFile());
    QVERIFY(QFileInfo(QDir(m_out).filePath(u"skin1.hm1"_s)).isDir());
    QVERIFY(!QFile::exists(QDir(m_out).filePath(u"skin2.hm1"_s)));
}

void TestArchiveFormat::progressStagesInOrder()
{
    const QString archive = archiveOf({archivefixture::skin(1)});
    QVERIFY(!archive.isEmpty());
    QStringList shown;
    const auto progress = [&](hv::ExtractionStage stage) { shown << hv::extractionStageText(stage); };
    QCOMPARE(hv::extractArchive(archive, m_out, "u", progress), ArchiveResult::Ok);
    // Comparing the whole list pins the wording and the order, and also catches a stage that is
    // left out or reported twice.
    QCOMPARE(shown, QStringList({u"解凍状況 - 解凍を開始しました"_s, u"解凍状況 - ファイルの情報を取得中"_s,
                                 u"解凍状況 - 部品に関する情報を取得中"_s, u"解凍状況 - Bitmapの読み込みを開始"_s,
                                 u"解凍状況 - スキンファイルを作成中"_s}));
}

// The tests handle only bytes, text and files, so an application without a GUI will do and no
// display is needed.
QTEST_GUILESS_MAIN(TestArchiveFormat)
#include "tst_archiveformat.moc"
