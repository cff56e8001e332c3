/*
 * Checks that a work file becomes a skin file which the program's other commands can read back.
 * The main test saves a document through the library, exports it with the program, then reads the
 * result through `info` as JSON and through `render` as a picture. The refusal rows spoil one
 * thing at a time in an otherwise valid work file or command line and look for the messages and
 * for the absence of output. The last test puts a missing or special file in the place of a digit
 * bitmap and parses the exported record directly.
 */
#include "common/linefile.h"
#include "editor/document/workfile.h"
#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "tests/common/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// `hvskin export` turns a work file into a main skin file that `hvskin info` and `render` read.
class TestHvskinExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exportThenInfoAndRender();
    void refusals_data();
    void refusals();
    void unreadableDigitBitmap_data();
    void unreadableDigitBitmap();

private:
    struct Result
    {
        // Keeps -1 unless the program exits normally, so a crash or timeout cannot pass for an
        // expected refusal.
        int exitCode = -1;
        QString errors;
        QByteArray output;
    };
    Result run(const QStringList &arguments);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHvskinExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

TestHvskinExport::Result TestHvskinExport::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), arguments);
    // Must end before the output is read, since the streams are collected whole afterwards. A run
    // that blocks for a minute comes back as an empty Result, and the child is killed with the
    // QProcess object.
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}

void TestHvskinExport::exportThenInfoAndRender()
{
    const QRgb colour = qRgb(0, 128, 255);
    QImage background(120, 60, QImage::Format_RGB32);
    background.fill(colour);
    QVERIFY(QDir(m_dir->path()).mkpath(u"skin/pics"_s));
    QFile bitmap(path(u"skin/pics/back.bmp"_s));
    QVERIFY(bitmap.open(QIODevice::WriteOnly) && bitmap.write(hv::encodeSkinBitmap(background)) > 0);
    // QFile buffers what it writes; closing flushes the bitmap before another process opens it.
    bitmap.close();

    hv::SkinDocument document;
    document.fields.backgroundPath[0] = u"pics/back.bmp"_s; // relative to the work file
    document.fields.creditText = u"作者 Ann"_s;
    document.fields.digitWidth[0] = 30;
    // The three indices reappear in the JSON checked below: chipPen[1][2] must read [0, 0, 9],
    // with the last index picking the third component.
    document.fields.chipPen[hv::colourIndex(1, 2, 2)] = 9;
    // Not stored under the same number: a value of 1 here is expected as transparencyMode 2 in the
    // exported skin.
    document.fields.backTransparent = 1;
    QVERIFY(saveWorkFile(document, path(u"skin/w.hs1"_s)).ok);

    const Result exported = run({u"export"_s, path(u"skin/w.hs1"_s), u"-o"_s, path(u"out.hm1"_s)});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.errors));
    // A zero exit code is not enough, since a warning could accompany it. Text without the
    // program's name is tolerated.
    QVERIFY2(!exported.errors.contains(u"hvskin"_s), qPrintable(exported.errors));

    const Result info = run({u"info"_s, path(u"out.hm1"_s)});
    QVERIFY2(info.exitCode == 0, qPrintable(info.errors));
    // Output that is not a JSON object gives an empty one here, so the field comparisons below
    // fail instead of crashing.
    const QJsonObject fields = QJsonDocument::fromJson(info.output).object();
    QCOMPARE(fields[u"creditText"].toString(), u"作者 Ann"_s);
    QCOMPARE(fields[u"digitWidth"][0].toInt(), 30);
    QCOMPARE(fields[u"chipPen"][1][2], QJsonValue(QJsonArray{0, 0, 9}));
    QCOMPARE(fields[u"transparencyMode"].toInt(), 2);
    QCOMPARE(fields[u"background"][0], QJsonValue(QJsonArray{120, 60}));

    const Result rendered = run({u"render"_s, path(u"out.hm1"_s), u"--at"_s, u"2021-03-07 09:05:02"_s, u"-o"_s,
                                 path(u"out.png"_s)});
    QVERIFY2(rendered.exitCode == 0, qPrintable(rendered.errors));
    // Conversion to RGB32 makes the alpha byte 0xff, as in the qRgb() value, so the pixel can be
    // compared whole.
    const QImage frame = QImage(path(u"out.png"_s)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), QSize(120, 60));
    QCOMPARE(frame.pixel(2, 2), colour);
}

void TestHvskinExport::refusals_data()
{
    QTest::addColumn<QByteArray>("work"); // null: no work file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");
    const QString load = u"Horvane Skin(一時保存) Ver1 のロード中にエラーが発生しました。"_s;
    // Default fields give a complete, valid work file, so each row below fails for its own reason
    // alone.
    const QStringList lines = hv::workFileLines(hv::SkinDocumentFields());
    QStringList bad = lines;
    bad[32] = u"7x"_s;
    const QStringList out{u"-o"_s, u"out.hm1"_s};
    QTest::newRow("350 lines") << hv::serializeLines(lines.mid(0, 350)) << QStringList{u"w.hs1"_s} + out << 1
                               << QStringList{load, u"the file ends after line 350"_s};
    QTest::newRow("bad number") << hv::serializeLines(bad) << QStringList{u"w.hs1"_s} + out << 1
                                << QStringList{load, u"line 33: \"7x\" is not an integer"_s};
    QTest::newRow("no work file") << QByteArray() << QStringList{u"w.hs1"_s} + out << 1
                                  << QStringList{load, u"cannot read"_s};
    // The parent folders do not exist and export is expected not to create them, unlike unpack
    // with its target folder.
    QTest::newRow("unwritable output") << hv::serializeLines(lines)
                                       << QStringList{u"w.hs1"_s, u"-o"_s, u"no/such/out.hm1"_s} << 1
                                       << QStringList{u"Horvane Skin(Main) Ver1 の保存中にエラーが発生しました。"_s};
    // A usage error has code 2 and prints the usage line as well; the rows above, where the work
    // itself fails, have code 1.
    QTest::newRow("no -o") << hv::serializeLines(lines) << QStringList{u"w.hs1"_s} << 2
                           << QStringList{u"hvskin: export needs one work file and -o OUT.hm1"_s,
                                          u"hvskin export WORK.hs1 -o OUT.hm1"_s};
}

void TestHvskinExport::refusals()
{
    QFETCH(QByteArray, work);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);
    // Tests for null, not empty: a default QByteArray means that no file is made, while an empty
    // one would still create a file.
    if (!work.isNull()) {
        // The scope matters: the file is closed, and so flushed, at the end of this block, before
        // the program reads it.
        QFile file(path(u"w.hs1"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(work) == work.size());
    }
    for (QString &argument : arguments) {
        // Dotted arguments are file names and move into the temporary folder; "-o" has no dot and
        // stays an option.
        if (argument.contains(u'.'))
            argument = path(argument);
    }
    const Result result = run(QStringList{u"export"_s} + arguments);
    QCOMPARE(result.exitCode, exitCode);
    for (const QString &message : messages)
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
    QVERIFY(!QFile::exists(path(u"out.hm1"_s)));
    QVERIFY(!QFile::exists(path(u"no/such/out.hm1"_s)));
}

void TestHvskinExport::unreadableDigitBitmap_data()
{
    QTest::addColumn<int>("kind"); // -1: no file at all
    QTest::newRow("missing") << -1;
    QTest::newRow("named pipe") << int(specialfiles::Kind::Pipe);
    QTest::newRow("/dev/zero") << int(specialfiles::Kind::DevZero);
}

// A digit bitmap that is a pipe or a device is left out as a missing one is: the export ends at
// once with the skin file written and its digit entry empty.
void TestHvskinExport::unreadableDigitBitmap()
{
    QFETCH(int, kind);
    QImage background(40, 20, QImage::Format_RGB32);
    background.fill(qRgb(0, 0, 128));
    const QByteArray backBytes = hv::encodeSkinBitmap(background);
    QFile bitmap(path(u"back.bmp"_s));
    QVERIFY(bitmap.open(QIODevice::WriteOnly) && bitmap.write(backBytes) == backBytes.size());
    bitmap.close();
    // The value -1 skips this, so the work file then names a bitmap that does not exist.
    if (kind >= 0)
        QVERIFY(!specialfiles::make(QDir(m_dir->path()), u"digits.bmp"_s, specialfiles::Kind(kind), 0).isEmpty());
    hv::SkinDocument document;
    document.fields.backgroundPath[0] = u"back.bmp"_s;
    document.fields.digitImagePath[0] = u"digits.bmp"_s;
    QVERIFY(saveWorkFile(document, path(u"w.hs1"_s)).ok);

    // Opening a pipe without a writer can block, and /dev/zero has no end. An export that read
    // either to its end would run into the timeout in run() and come back as -1.
    const Result result = run({u"export"_s, path(u"w.hs1"_s), u"-o"_s, path(u"out.hm1"_s)});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(!result.errors.contains(u"hvskin"_s), qPrintable(result.errors));
    QFile out(path(u"out.hm1"_s));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(out.readAll());
    QVERIFY(record);
    // The background must arrive byte for byte, which shows that the unreadable digit bitmap did
    // not cost the skin its other picture.
    QCOMPARE(record->pictures[0], backBytes);
    // Entry 10 is where the first digit bitmap would be stored.
    QVERIFY(record->pictures[10].isEmpty());
}

QTEST_GUILESS_MAIN(TestHvskinExport)
#include "tst_hvskin_export.moc"
