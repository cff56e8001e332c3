/*
 * Starts the hvskin program as a separate process and judges it by its exit code, its two output
 * streams and the pictures it writes. run() is the one place that starts the process; render()
 * builds on it for tests that need just a frame at one fixed time, while tests that also look at
 * messages or exit codes call run() themselves. Skin files for the tests are made by the fixture
 * helpers and written to a temporary folder that init() renews. Expected pixels come from the
 * built-in glyph pictures, from a known colour or from a second render.
 */
#include "../skin/tst_skinfile_fixture.h"
#include "../common/specialfiles.h"
#include "skin/file/skinloader.h"
#include "skin/model/defaultskin.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the hvskin program as a user would and reads the pictures it writes.
class TestHvskin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files left by another.
    void init();
    void refusedArguments_data();
    void refusedArguments();
    void rendersTheBuiltInSkin();
    void builtInFaceShowsTheTime_data();
    void builtInFaceShowsTheTime();
    void pressedButtonUnderCursor();
    void zoomRepeatsEveryPixel_data();
    void zoomRepeatsEveryPixel();
    void tintSettingsChangeTheFrame();
    void rendersASkinFile();
    void refusedSkinRendersTheBuiltInSkin();
    void info_data();
    void info();
    void infoOnSpecialFiles_data();
    void infoOnSpecialFiles();

private:
    // run() fills this by position, so the order of the fields matters. An exit code of -1 stands
    // for a program that did not start, did not finish in time or crashed, and so matches none of
    // the codes 0, 1 and 2 that the tests expect.
    struct Result
    {
        int exitCode = -1;
        QByteArray errors;
        QByteArray output;
    };
    Result run(const QStringList &arguments);
    QImage render(const QStringList &extra);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHvskin::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder with the
    // files of the row before.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

TestHvskin::Result TestHvskin::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), arguments);
    // False both when the program could not be started and when a minute has passed; a process
    // still running is killed as the QProcess goes out of scope. A hang therefore shows up as a
    // wrong exit code.
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError(),
            process.readAllStandardOutput()};
}

QImage TestHvskin::render(const QStringList &extra)
{
    // The name is derived from the extra arguments, so frames drawn with different options in one
    // test go to different files.
    const QString out = m_dir->filePath(QStringLiteral("frame%1.png").arg(qHash(extra.join(u' '))));
    const Result result = run(QStringList{QStringLiteral("render"), QStringLiteral("--at"),
                                          QStringLiteral("2021-03-07 09:05:02.700"), QStringLiteral("-o"), out}
                              + extra);
    // A failure is only logged. Without a file the result is a null image, and two null images
    // compare equal, so a caller needs a check on size or isNull() beside a comparison of two
    // renders.
    if (result.exitCode != 0)
        qWarning() << result.errors;
    // QImage's comparison also demands equal formats, so every frame is brought to the same one.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

void TestHvskin::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    // A complete render command: rows that append to it should be refused for the appended part
    // alone.
    const QStringList base{QStringLiteral("render"), QStringLiteral("--at"), QStringLiteral("2021-03-07 09:05:02"),
                           QStringLiteral("-o"), QStringLiteral("x.png")};
    QTest::newRow("two skin files") << QStringList(base) + QStringList{QStringLiteral("a.hm1"), QStringLiteral("b.hm1")}
                                    << QByteArray("one skin file");
    QTest::newRow("info without a file") << QStringList{QStringLiteral("info")} << QByteArray("one skin file");
    QTest::newRow("no time") << QStringList{QStringLiteral("render"), QStringLiteral("-o"), QStringLiteral("x.png")}
                             << QByteArray("--at");
    QTest::newRow("bad time") << QStringList{QStringLiteral("render"), QStringLiteral("--at"), QStringLiteral("noon"),
                                             QStringLiteral("-o"), QStringLiteral("x.png")}
                              << QByteArray("--at");
    QTest::newRow("unknown key") << QStringList(base) + QStringList{QStringLiteral("--set"), QStringLiteral("colour=1")}
                                 << QByteArray("unknown settings key");
    // 9 is accepted in pressedButtonUnderCursor(), so 10 is the next number up.
    QTest::newRow("button 10") << QStringList(base) + QStringList{QStringLiteral("--pressed"), QStringLiteral("10")}
                               << QByteArray("--pressed");
    QTest::newRow("countdown state 5") << QStringList(base) + QStringList{QStringLiteral("--countdown"), QStringLiteral("5:10")}
                                       << QByteArray("--countdown");
    QTest::newRow("zoom between the choices") << QStringList(base) + QStringList{u"--zoom"_s, u"250"_s}
                                              << QByteArray("--zoom wants 100, 150, 200, 300 or 400");
    QTest::newRow("zoom no number") << QStringList(base) + QStringList{u"--zoom"_s, u"big"_s}
                                    << QByteArray("--zoom wants");
    QTest::newRow("unknown verb") << QStringList{QStringLiteral("paint")} << QByteArray("unknown command");
    QTest::newRow("no command") << QStringList() << QByteArray("no command given");
    // Ahead of the command name, an option is refused in other words than an unknown one after it.
    QTest::newRow("a command's option before it") << QStringList{u"--at"_s, u"noon"_s, u"render"_s}
                                                  << QByteArray("Unknown option 'at'");
    QTest::newRow("unknown option") << QStringList(base) + QStringList{u"--colour"_s, u"red"_s}
                                    << QByteArray("unknown option \"--colour\"");
    QTest::newRow("unknown single-dash option") << QStringList(base) + QStringList{u"-out"_s}
                                                << QByteArray("unknown option \"-out\"");
    QTest::newRow("-o without a value") << QStringList{u"render"_s, u"--at"_s, u"2021-03-07 09:05:02"_s, u"-o"_s}
                                        << QByteArray("-o needs a value");
    QTest::newRow("pack, unknown option") << QStringList{u"pack"_s, u"x.hvm"_s, u"a.hm1"_s, u"--user"_s, u"u"_s}
                                          << QByteArray("unknown option \"--user\"");
    QTest::newRow("pack, --label without a value") << QStringList{u"pack"_s, u"x.hvm"_s, u"a.hm1"_s, u"--label"_s}
                                                   << QByteArray("--label needs a value");
    QTest::newRow("pack, nothing to write") << QStringList{u"pack"_s} << QByteArray("pack needs the archive");
    // The archive, the folder and --user are all there; only the extra place "y" is wrong.
    QTest::newRow("unpack, three places") << QStringList{u"unpack"_s, u"a.hvm"_s, u"x"_s, u"y"_s, u"--user"_s, u"u"_s}
                                          << QByteArray("unpack needs an archive, a folder and --user TEXT");
}

void TestHvskin::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = run(arguments);
    // 2 marks a command line that was refused, apart from the 1 that info gives for a file it
    // finds fault with. The usage text must follow in either stream order, but on standard error.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errors.contains(message), result.errors.constData());
    QVERIFY2(result.errors.contains("usage: hvskin render"), result.errors.constData());
}

void TestHvskin::rendersTheBuiltInSkin()
{
    const QImage frame = render({});
    // Also proves that a picture was written, so the comparison below is not between two null
    // images. A cursor at -1,-1 lies off the face and must act like no cursor at all.
    QCOMPARE(frame.size(), QSize(170, 85));
    // Same arguments, same pixels.
    QCOMPARE(render({QStringLiteral("--cursor"), QStringLiteral("-1,-1")}), frame);
}

void TestHvskin::builtInFaceShowsTheTime_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<QStringList>("extra");
    // Glyph cells expected on the face: "x,y picture glyphX,width,height" separated by ";".
    QTest::addColumn<QString>("cells");

    // Cells are 8 wide, so glyphX / 8 gives the digit: 8, 16, then 8, 40 read 12 and 15, with the
    // slash at 80, right after the ten digits. The closing semicolon lets the marks be appended.
    const QString date = u"37,61 count2 8,8,14; 45,61 count2 16,8,14; 53,61 count2 80,8,14;"
                         u" 61,61 count2 8,8,14; 69,61 count2 40,8,14;"_s;
    // The strip holds seven weekdays of 28 pixels, Sunday first, so 56 is Tuesday, the weekday of
    // 2026-12-15. The symbols of 16 pixels start at 7 * 28 = 196.
    const QString marks = u" 11,62 string1 196,16,12; 88,62 string1 56,28,12"_s;
    // Time digits are 30 wide: 270, 0 and 150 are 9, 0 and 5. The slash takes 300 to 311, so the
    // lit colon starts at 312.
    QTest::newRow("9:05, first half second")
        << u"2026-12-15 09:05:30.200"_s << QStringList()
        << u"24,9 count1 270,30,42; 54,9 count1 312,12,42; 66,9 count1 0,30,42; 96,9 count1 150,30,42;"_s + date + marks;
    // The dark colon is the next cell of the strip, 312 + 12 = 324.
    QTest::newRow("colon off in the second half")
        << u"2026-12-15 09:05:30.700"_s << QStringList() << u"54,9 count1 324,12,42"_s;
    // 21:47 must read 9:47, from cells 270, 120 and 210. The mark moves to 196 + 2 * 16 = 228, the
    // third symbol.
    QTest::newRow("12-hour PM")
        << u"2026-12-15 21:47:00.000"_s << QStringList{u"--set"_s, u"hourHalf=1"_s}
        << u"24,9 count1 270,30,42; 66,9 count1 120,30,42; 96,9 count1 210,30,42; 11,62 string1 228,16,12"_s;
    // 3725 seconds are 62 minutes and 5 seconds: 48 and 16 are 6 and 2, 88 is the colon after the
    // slash at 80, and 0 and 40 are 0 and 5.
    QTest::newRow("countdown in place of the date")
        << u"2026-12-15 09:05:30.200"_s << QStringList{u"--countdown"_s, u"2:3725"_s}
        << u"37,61 count2 48,8,14; 45,61 count2 16,8,14; 53,61 count2 88,8,14; 61,61 count2 0,8,14;"
           u" 69,61 count2 40,8,14"_s;
}

void TestHvskin::builtInFaceShowsTheTime()
{
    QFETCH(QString, at);
    QFETCH(QStringList, extra);
    QFETCH(QString, cells);

    const QString out = m_dir->filePath(u"face.png"_s);
    const Result result = run(QStringList{u"render"_s, u"--at"_s, at, u"-o"_s, out} + extra);
    QCOMPARE(result.exitCode, 0);
    const QImage face = QImage(out).convertToFormat(QImage::Format_RGB32);
    // A list must not end in a semicolon, since split() would then give an empty last cell that
    // fails the check for three parts.
    for (const QString &cell : cells.split(u';')) {
        const QStringList parts = cell.simplified().split(u' ');
        QCOMPARE(parts.size(), 3);
        const QStringList pos = parts.at(0).split(u',');
        const QStringList glyph = parts.at(2).split(u',');
        const QImage glyphs = hv::builtinPicture(parts.at(1));
        const QRect source(glyph.at(0).toInt(), 0, glyph.at(1).toInt(), glyph.at(2).toInt());
        // Compares only the listed cells, so a row can name just the parts that its options
        // change.
        QVERIFY2(face.copy(QRect(QPoint(pos.at(0).toInt(), pos.at(1).toInt()), source.size())) == glyphs.copy(source),
                 qPrintable(cell));
    }
}

void TestHvskin::pressedButtonUnderCursor()
{
    // End is the ninth button, at (149, 6).
    const QImage normal = render({});
    // 150,7 lies one pixel inside the button's top-left corner.
    const QImage hover = render({QStringLiteral("--cursor"), QStringLiteral("150,7")});
    // --pressed counts from 1, so 9 is the button that the skin model holds at index 8.
    const QImage pressed = render({QStringLiteral("--cursor"), QStringLiteral("150,7"), QStringLiteral("--pressed"),
                                   QStringLiteral("9")});
    const QRect end(149, 6, 16, 12);
    QVERIFY(hover.copy(end) != normal.copy(end));
    QVERIFY(pressed.copy(end) != hover.copy(end));
    // Everything left of the button, over the full height of the face, must stay untouched.
    QCOMPARE(pressed.copy(0, 0, 149, 85), normal.copy(0, 0, 149, 85));
    // Pressed but the cursor elsewhere: the normal frame.
    QCOMPARE(render({QStringLiteral("--pressed"), QStringLiteral("9")}), normal);
}

void TestHvskin::zoomRepeatsEveryPixel_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("factor");
    QTest::newRow("200 %") << QStringList{u"--zoom"_s, u"200"_s} << 2;
    QTest::newRow("400 %, hovered") << QStringList{u"--zoom"_s, u"400"_s, u"--cursor"_s, u"150,7"_s} << 4;
    // The skinZoom setting must have the same effect as the --zoom option.
    QTest::newRow("300 % by the setting") << QStringList{u"--set"_s, u"skinZoom=300"_s} << 3;
    // As a setting, 250 is ignored and the frame drawn at 100 %, whereas --zoom 250 is refused as
    // an argument.
    QTest::newRow("a setting that is no zoom") << QStringList{u"--set"_s, u"skinZoom=250"_s} << 1;
}

void TestHvskin::zoomRepeatsEveryPixel()
{
    // The zoomed picture is the 100 % one with each pixel repeated, read back pixel by pixel.
    QFETCH(QStringList, extra);
    QFETCH(int, factor);
    // -1 when the row has no cursor. Otherwise the option and its value go unchanged to the plain
    // render too, so the cursor is given in unzoomed pixels: 150,7 must hover the same button at
    // 400 %.
    const int cursor = int(extra.indexOf(u"--cursor"_s));
    const QImage plain = render(cursor < 0 ? QStringList() : extra.mid(cursor, 2));
    const QImage zoomed = render(extra);
    // A null image has size 0 x 0, which times any factor would still match another null image.
    QVERIFY(!plain.isNull());
    QCOMPARE(zoomed.size(), plain.size() * factor);
    for (int y = 0; y < zoomed.height(); ++y) {
        for (int x = 0; x < zoomed.width(); ++x) {
            // Integer division maps each block back to its source: at factor 2, zoomed columns 4
            // and 5 both come from plain column 2.
            if (zoomed.pixel(x, y) != plain.pixel(x / factor, y / factor))
                QFAIL(qPrintable(u"pixel %1,%2 differs"_s.arg(x).arg(y)));
        }
    }
}

void TestHvskin::tintSettingsChangeTheFrame()
{
    const QImage plain = render({});
    // The switch, hue and saturation are set together; the last check repeats the hue without the
    // switch.
    const QImage tinted = render({QStringLiteral("--set"), QStringLiteral("baseColorCheck=1"), QStringLiteral("--set"),
                                  QStringLiteral("baseColorHLS_H=120"), QStringLiteral("--set"),
                                  QStringLiteral("baseColorHLS_S=50")});
    QVERIFY(tinted != plain);
    QCOMPARE(tinted.size(), plain.size());
    // Switched off, the hue does nothing.
    QCOMPARE(render({QStringLiteral("--set"), QStringLiteral("baseColorHLS_H=120")}), plain);
}

void TestHvskin::rendersASkinFile()
{
    const QRgb colour = qRgb(0, 128, 255);
    const QString path = skinfile_fixture::write(*m_dir, QStringLiteral("blue.hm1"),
                                                 skinfile_fixture::stored(skinfile_fixture::colouredSkin(colour, {120, 60})));
    // Calls run() rather than render(), because the messages are checked as well as the picture.
    const Result result = run({QStringLiteral("render"), path, QStringLiteral("--at"), QStringLiteral("2021-03-07 09:05:02"),
                               QStringLiteral("-o"), m_dir->filePath(QStringLiteral("blue.png"))});
    QCOMPARE(result.exitCode, 0);
    // The built-in skin also renders with exit code 0, so the absence of a message and the size of
    // 120 x 60 instead of 170 x 85 show that the file itself was drawn.
    QVERIFY2(!result.errors.contains("hvskin:"), result.errors.constData());
    const QImage frame = QImage(m_dir->filePath(QStringLiteral("blue.png"))).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), QSize(120, 60));
    QCOMPARE(frame.pixel(2, 2), colour);
}

void TestHvskin::refusedSkinRendersTheBuiltInSkin()
{
    hv::SkinFileRecord record = *hv::parseSkinFile(skinfile_fixture::stored(skinfile_fixture::colouredSkin(qRgb(1, 2, 3))));
    // The change is made in the parsed record, which is then serialized again, so the file stays
    // well formed apart from this one value.
    record.transparencyMode = 0;
    const QString path = skinfile_fixture::write(*m_dir, QStringLiteral("zero.hm1"), hv::serializeSkinFile(record));
    const QString out = m_dir->filePath(QStringLiteral("zero.png"));
    // The time must equal the one fixed in render(), as the frame is compared with render({})
    // below.
    const Result result = run({QStringLiteral("render"), path, QStringLiteral("--at"),
                               QStringLiteral("2021-03-07 09:05:02.700"), QStringLiteral("-o"), out});
    // A refused skin does not fail the command: the picture is still written and the reason goes
    // to standard error.
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errors.contains("transparency mode is 0"), result.errors.constData());
    QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32), render({}));
}

void TestHvskin::info_data()
{
    QTest::addColumn<QByteArray>("stored"); // empty: no file
    QTest::addColumn<int>("exitCode");
    // An empty message is contained in any text, so the valid row puts no demand on standard
    // error.
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("printsFields");

    hv::SkinModel skin = skinfile_fixture::colouredSkin(qRgb(9, 9, 9), {120, 60});
    // A character outside ASCII, to show that text survives both the skin file and the JSON.
    skin.digitFormat[0] = QStringLiteral("Hs::Mi \u6642");
    fixture::setHandColour(skin.chipPen, 1, 2, qRgb(7, 8, 9));
    // A negative coordinate must keep its sign on the way through the file.
    skin.buttonPos[8] = QPoint(-3, 4);
    hv::SkinFileRecord record = skinfile_fixture::recordOf(skin);
    record.creditText = "by me";
    // An emptied slot, which info() expects to see reported as null.
    record.pictures[3].clear();
    const QByteArray good = hv::serializeSkinFile(record);
    QTest::newRow("valid") << good << 0 << QByteArray() << true;
    // Flips one bit; index 2 is what the program calls copy 4. The fields are still printed, but
    // the exit code becomes 1.
    record.laterMarkers[2] ^= 4;
    QTest::newRow("marker copy 4 changed") << hv::serializeSkinFile(record) << 1 << QByteArray("marker copy 4") << true;
    QTest::newRow("cut short") << good.left(2000) << 1 << QByteArray("runs past the end") << false;
    QTest::newRow("missing") << QByteArray() << 1 << QByteArray("does not exist") << false;
    // The same XOR again restores the marker, so the next row fails for its pictures alone.
    record.laterMarkers[2] ^= 4;
    // Honest pictures that together hold 28 M pixels, around the slots the fields check.
    for (size_t slot = 4; slot < 31; ++slot)
        record.pictures[slot] = skinfile_fixture::runLengthBitmap(1024, 1024, 8);
    QTest::newRow("over the pixel budget") << hv::serializeSkinFile(record) << 1 << QByteArray("a skin may have") << true;
}

void TestHvskin::info()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, message);
    QFETCH(bool, printsFields);
    // No bytes means that nothing is written and the path names a file that does not exist.
    const QString path = stored.isEmpty() ? m_dir->filePath(QStringLiteral("none.hm1"))
                                          : skinfile_fixture::write(*m_dir, QStringLiteral("s.hm1"), stored);
    const Result result = run({QStringLiteral("info"), path});
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.errors.contains(message), result.errors.constData());
    // Fields appear on standard output exactly when the row says so; a damaged file can still
    // print them while the exit code reports the damage.
    QCOMPARE(!result.output.isEmpty(), printsFields);
    if (!printsFields)
        return;
    QJsonParseError error;
    const QJsonObject info = QJsonDocument::fromJson(result.output, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(info[u"creditText"].toString(), QStringLiteral("by me"));
    QCOMPARE(info[u"digitFormat"][0].toString(), QStringLiteral("Hs::Mi \u6642"));
    QCOMPARE(info[u"digitWidth"][0].toInt(), 30);
    QCOMPARE(info[u"chipPen"][1][2], QJsonValue(QJsonArray{7, 8, 9}));
    QCOMPARE(info[u"buttonPos"][8], QJsonValue(QJsonArray{-3, 4}));
    QCOMPARE(info[u"transparencyMode"].toInt(), 1);
    // Pictures are listed as width and height, not as pixels.
    QCOMPARE(info[u"background"][0], QJsonValue(QJsonArray{120, 60}));
    // A missing entry would read as undefined, which differs from null, so the empty slot must be
    // written out explicitly.
    QCOMPARE(info[u"background"][3], QJsonValue(QJsonValue::Null));
    QCOMPARE(info[u"buttonImage"][12], QJsonValue(QJsonArray{48, 12})); // End
}

void TestHvskin::infoOnSpecialFiles_data()
{
    // The rows come from the shared helper and supply the "kind" column fetched below.
    specialfiles::addRows();
}

// A pipe or a device answers at once as an unreadable file, never a hang or a read without end.
void TestHvskin::infoOnSpecialFiles()
{
    QFETCH(int, kind);
    const auto k = specialfiles::Kind(kind);
    const QString path = specialfiles::make(QDir(m_dir->path()), u"s.hm1"_s, k, hv::skinFileMaxBytes);
    QVERIFY(!path.isEmpty());
    const Result result = run({u"info"_s, path});
    QCOMPARE(result.exitCode, 1);
    // OverLimit exceeds skinFileMaxBytes and is refused for its size; the other kinds are refused
    // for what they are.
    const QByteArray reason = k == specialfiles::Kind::OverLimit ? "too large" : "not a regular file";
    QVERIFY2(result.errors.contains(reason), result.errors.constData());
    QVERIFY(result.errors.contains("built-in skin"));
    QVERIFY(result.output.isEmpty());
}

// QImage works without a QGuiApplication, so the core application of the guiless main is enough
// and no display is needed.
QTEST_GUILESS_MAIN(TestHvskin)
#include "tst_hvskin.moc"
