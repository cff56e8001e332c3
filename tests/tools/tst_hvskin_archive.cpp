/*
 * Drives the hvskin program as a child process and judges it by exit code, standard error and the
 * files it leaves behind. A fresh temporary folder with two valid skins is made before each data
 * row, so rows cannot see one another's output. The round trip packs both skins, checks the
 * archive header through the library, unpacks into a new folder and compares the parsed records
 * with the fixtures. The refusal rows prepare a broken input or command line, then expect the
 * given code and message and no output file.
 */
#include "archive/format/archivereader.h"
#include "tests/archive/archivefixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs `hvskin pack` and `hvskin unpack` as a skin author and a user would.
class TestHvskinArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void packThenUnpack_data();
    void packThenUnpack();
    void refusals_data();
    void refusals();

private:
    struct Result
    {
        // Stays -1 when the program fails to start, times out or crashes, which matches none of
        // the codes the rows expect (0, 1 and 2).
        int exitCode = -1;
        QString errors;
    };
    Result run(const QStringList &arguments);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Held by pointer so that init() can swap in a new folder; the assignment destroys the old
    // QTemporaryDir, which removes its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHvskinArchive::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir dir(m_dir->path());
    QVERIFY(!archivefixture::writeSkin(dir, u"a.hm1"_s, archivefixture::skin(1)).isEmpty());
    QVERIFY(!archivefixture::writeSkin(dir, u"b.hm1"_s, archivefixture::skin(2)).isEmpty());
}

TestHvskinArchive::Result TestHvskinArchive::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), arguments);
    // False also when the program could not be started. On a timeout the QProcess destructor kills
    // the child, so a hung run does not outlive the test.
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

void TestHvskinArchive::packThenUnpack_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("userText");
    QTest::newRow("texts omitted") << QStringList() << u" Ann "_s << QByteArray(" Ann ");
    // The label and the user text are joined by one space: "使用者 :" and "Ann" give "使用者 : Ann".
    // Without a label the user text is kept as typed, outer spaces included.
    QTest::newRow("prompt and label") << QStringList{u"--prompt"_s, u"お名前"_s, u"--label"_s, u"使用者 :"_s}
                                      << u"Ann"_s << u"使用者 : Ann"_s.toUtf8();
}

void TestHvskinArchive::packThenUnpack()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, user);
    QFETCH(QByteArray, userText);
    const Result packed = run(QStringList{u"pack"_s, path(u"skins.hvm"_s), path(u"a.hm1"_s), path(u"b.hm1"_s)} + texts);
    QVERIFY2(packed.exitCode == 0, qPrintable(packed.errors));
    const hv::ArchiveHeaderCheck header = hv::checkArchiveHeader(path(u"skins.hvm"_s));
    QCOMPARE(header.status, hv::ArchiveHeaderCheck::Status::Accepted);
    // Item 1 of texts is the value after --prompt. For the row without texts, value(1) is out of
    // range and yields an empty string, so the stored prompt must be empty too.
    QCOMPARE(QString::fromUtf8(header.prompt), texts.value(1));

    // The folder is created with its missing parents.
    const QString folder = path(u"new/parent/skins"_s);
    const Result unpacked = run({u"unpack"_s, path(u"skins.hvm"_s), folder, u"--user"_s, user});
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.errors));
    // The list's element type is deduced from its first entry, which is why that one spells out
    // std::pair. The seeds must match those init() used for the same names.
    for (const auto &[name, seed] : {std::pair{u"a.hm1"_s, 1}, {u"b.hm1"_s, 2}}) {
        const auto written = hv::parseSkinFile(archivefixture::readAll(QDir(folder).filePath(name)));
        QVERIFY(written);
        QCOMPARE(*written, archivefixture::asExtracted(archivefixture::skin(seed), userText));
    }
}

void TestHvskinArchive::refusals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString modified = u"Horvane Skin Compress(Main) のアーカイブ、及び、保存中にエラーが発生しました。\n"
                             u"スキンファイルの中に、データを改良したものが含まれている可能性があります。"_s;
    QTest::newRow("modified skin") << u"modified"_s << QStringList{u"pack"_s, u"out.hvm"_s, u"a.hm1"_s, u"bad.hm1"_s}
                                   << 1 << modified;
    QTest::newRow("missing skin") << QString() << QStringList{u"pack"_s, u"out.hvm"_s, u"a.hm1"_s, u"gone.hm1"_s} << 1
                                  << u"Horvane Skin Compress(Main) の保存中にエラーが発生しました。"_s;
    QTest::newRow("no skins") << QString() << QStringList{u"pack"_s, u"out.hvm"_s} << 1
                              << u"スキンファイルが設定されていません。"_s;
    QTest::newRow("not an archive") << u"packed"_s << QStringList{u"unpack"_s, u"a.hm1"_s, u"out"_s, u"--user"_s, u"u"_s}
                                    << 1 << u"ファイルの処理中にエラーが出ました。"_s;
    QTest::newRow("blank user") << u"packed"_s
                                << QStringList{u"unpack"_s, u"skins.hvm"_s, u"out"_s, u"--user"_s, u"   "_s} << 1
                                << u"再配布を防ぐための入力がされていません (使用者の氏名など)"_s;
    QTest::newRow("damaged archive") << u"damaged"_s
                                     << QStringList{u"unpack"_s, u"skins.hvm"_s, u"out"_s, u"--user"_s, u"u"_s} << 1
                                     << u"Horvane Skin Compress(Main) の解凍中にエラーが発生しました。"_s;
    // A missing option is a usage error with code 2, whereas the blank user text above is a
    // refusal with code 1.
    QTest::newRow("no --user") << u"packed"_s << QStringList{u"unpack"_s, u"skins.hvm"_s, u"out"_s} << 2
                               << u"hvskin: unpack needs an archive, a folder and --user TEXT"_s;
}

void TestHvskinArchive::refusals()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    hv::SkinFileRecord bad = archivefixture::skin(3);
    // Changing one marker is enough to make pack refuse the skin. The file is written for every
    // row, so "modified" needs no branch below.
    bad.laterMarkers[0] += 1;
    QVERIFY(!archivefixture::writeSkin(QDir(m_dir->path()), u"bad.hm1"_s, bad).isEmpty());
    if (setup == u"packed" || setup == u"damaged")
        QCOMPARE(run({u"pack"_s, path(u"skins.hvm"_s), path(u"a.hm1"_s)}).exitCode, 0);
    if (setup == u"damaged") {
        const QByteArray stored = archivefixture::readAll(path(u"skins.hvm"_s));
        // Cuts the archive to its first half, leaving a file that starts correctly and ends too
        // early.
        QVERIFY(archivefixture::writeAll(path(u"skins.hvm"_s), stored.left(stored.size() / 2)));
    }
    // Starts at 1 to leave the subcommand alone. Names with a dot and the folder "out" move into
    // the temporary folder, while "--user", "u" and the blank text pass unchanged. A new row with
    // a dotless file name would need its own case here.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).contains(u'.') || arguments.at(i) == u"out")
            arguments[i] = path(arguments.at(i));
    }

    const Result result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // The added newline requires the message to end its line, so trailing extra text would fail.
    QVERIFY2(result.errors.contains(message + u'\n'), qPrintable(result.errors));
    // A refused pack must leave no partial archive, even where a.hm1 itself was good, and a
    // refused unpack must leave no extracted skin.
    QVERIFY(!QFile::exists(path(u"out.hvm"_s)));
    QVERIFY(!QFile::exists(path(u"out/a.hm1"_s)));
}

QTEST_GUILESS_MAIN(TestHvskinArchive)
#include "tst_hvskin_archive.moc"
