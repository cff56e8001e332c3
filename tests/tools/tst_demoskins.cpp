#include "common/saferead.h"
#include "editor/document/skindocument.h"
#include "editor/document/workfile.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"
#include "skin/render/skinbuttons.h"
#include "skin/render/framecomposer.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <numeric>

using namespace Qt::StringLiterals;

// The demo skins as the build makes them: drawn by hv_demogen, exported and packed by hvskin into
// skins/ beside the clock. Each must load as itself, look as its committed reference, come out of the
// archive as it went in, and be drawn the same on every run.
class TestDemoSkins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsWithoutFallback_data();
    void loadsWithoutFallback();
    void renderMatchesReference_data();
    void renderMatchesReference();
    void daynightHoldsItsScenesInOneOutline();
    void daynightFollowsItsSchedule_data();
    void daynightFollowsItsSchedule();
    void archiveUnpacksToTheSkinFiles();
    void generatorDrawsEveryNamedPictureTheSameEachRun();

private:
    static QString skinFile(const QString &name) { return QDir(QStringLiteral(HV_DEMO_SKIN_DIR)).filePath(name); }
};

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray bytesOf(const QString &path)
{
    return hv::readFileSafely(path, qint64(1) << 26).bytes;
}

// Every file under the folder by its relative path, with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

// The daynight skin as the clock loads it; nothing when the load falls back to the built-in skin.
std::optional<hv::SkinModel> loadDaynight(const QString &path)
{
    std::optional<hv::SkinLoad> load = hv::loadSkinFile(path);
    if (!load || !load->reason.isEmpty() || load->fault != hv::SkinLoadFault::None)
        return std::nullopt;
    return std::move(load->model);
}

// The background number whose picture the committed work file names "daynight-<scene>.bmp"; -1 if none.
int daynightScene(const QString &scene)
{
    const QString path = QStringLiteral(HV_DEMO_SOURCE_DIR) + u"/daynight/daynight.hs1"_s;
    const auto parsed = hv::parseWorkFile(bytesOf(path));
    if (!std::holds_alternative<hv::SkinDocumentFields>(parsed))
        return -1;
    for (int number = 0; number < hv::backgroundCount; ++number) {
        if (hv::picturePath(std::get<hv::SkinDocumentFields>(parsed), number) == u"daynight-%1.bmp"_s.arg(scene))
            return number;
    }
    return -1;
}

} // namespace

void TestDemoSkins::loadsWithoutFallback_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("face");
    QTest::addColumn<QList<int>>("buttons"); // the skin buttons in use, as SkinButton
    QTest::addColumn<QSize>("buttonFrame");
    using B = hv::SkinButton;
    QTest::newRow("analog") << u"analog.hm1"_s << QSize(208, 208)
                            << QList<int>{int(B::Minimum), int(B::Lock), int(B::Opt), int(B::End)} << QSize(16, 12);
    QTest::newRow("digital") << u"digital.hm1"_s << QSize(492, 150)
                             << QList<int>{int(B::Move), int(B::Launcher), int(B::Minimum), int(B::Start), int(B::Stop),
                                           int(B::Top), int(B::Lock), int(B::Opt), int(B::End)}
                             << QSize(30, 22);
    QTest::newRow("daynight") << u"daynight.hm1"_s << QSize(192, 124)
                              << QList<int>{int(B::Minimum), int(B::Lock), int(B::Opt), int(B::End)} << QSize(16, 12);
}

void TestDemoSkins::loadsWithoutFallback()
{
    QFETCH(QString, file);
    QFETCH(QSize, face);
    QFETCH(QList<int>, buttons);
    QFETCH(QSize, buttonFrame);
    const std::optional<hv::SkinLoad> load = hv::loadSkinFile(skinFile(file));
    QVERIFY(load);
    QCOMPARE(load->reason, QString());
    QCOMPARE(load->fault, hv::SkinLoadFault::None);
    const hv::SkinModel &skin = load->model;
    // Cut out by the key in the face's top-left corner, which lies outside its rounded edge.
    QCOMPARE(skin.transparencyMode, 2);
    QCOMPARE(skin.background[0].size(), face);
    QCOMPARE(skin.background[0].pixel(0, 0), qRgb(255, 0, 255));
    QVERIFY(skin.background[0].pixel(face.width() / 2, face.height() / 2) != qRgb(255, 0, 255));

    // A picture the work file names but the export could not read would leave a placeholder in its
    // slot: every glyph set a display draws with holds a strip of exactly its cells.
    QList<int> digitSets;
    for (size_t k = 0; k < size_t(hv::digitDisplayCount); ++k) {
        if (skin.digitMode[k] != hv::DisplayOff && !skin.digitFormat[k].isEmpty())
            digitSets.append(skin.digitSet[k]);
    }
    if (skin.countdownMode != hv::DisplayOff)
        digitSets.append(skin.countdownSet);
    for (const int set : std::as_const(digitSets)) {
        const auto k = size_t(set - 1);
        QVERIFY2(k < size_t(hv::glyphSetCount), qPrintable(u"digit set %1"_s.arg(set)));
        QCOMPARE(skin.digitImage[k].size(), QSize(10 * skin.digitWidth[k] + skin.slashWidth[k] + 2 * skin.colonWidth[k],
                                                  skin.digitHeight[k]));
    }
    for (size_t k = 0; k < size_t(hv::stringDisplayCount); ++k) {
        if (skin.stringMode[k] == hv::DisplayOff || skin.stringFormat[k].isEmpty())
            continue;
        const auto set = size_t(skin.stringSet[k] - 1);
        QVERIFY(set < size_t(hv::glyphSetCount));
        QCOMPARE(skin.stringImage[set].size(),
                 QSize(7 * skin.weekWidth[set] + 3 * skin.symbolWidth[set], skin.stringHeight[set]));
    }

    // The buttons in use show every picture their states can ask for, three frames wide, and sit
    // on the face apart from each other.
    QList<int> inUse;
    QList<QRect> areas;
    for (int i = 0; i < hv::skinButtonCount; ++i) {
        const auto button = hv::SkinButton(i);
        if (skin.use(button) != 1)
            continue;
        inUse.append(i);
        for (const int countdown : {0, 1, 2, 3, 4}) {
            for (const int flag : {0, 1}) {
                const hv::ButtonContext context{hv::CountdownState(countdown), flag, flag};
                const hv::ButtonImage shown = hv::shownPicture(button, context);
                QVERIFY2(skin.buttonPicture(shown).size() == QSize(3 * buttonFrame.width(), buttonFrame.height()),
                         qPrintable(u"button %1 picture %2"_s.arg(i).arg(int(shown))));
            }
        }
        const QRect area = hv::buttonArea(skin, button);
        QVERIFY2(skin.background[0].rect().contains(area), qPrintable(u"button %1"_s.arg(i)));
        for (const QRect &other : std::as_const(areas))
            QVERIFY2(!other.intersects(area), qPrintable(u"button %1"_s.arg(i)));
        areas.append(area);
    }
    QCOMPARE(inUse, buttons);
}

void TestDemoSkins::renderMatchesReference_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reference");
    // Hands in every quarter, the second hand's counterweight on both sides, one- and two-digit dates.
    QTest::newRow("analog morning") << u"analog.hm1"_s << u"2026-03-14 10:09:30"_s << QStringList()
                                    << u"analog-1009.png"_s;
    QTest::newRow("analog night") << u"analog.hm1"_s << u"2026-12-25 03:40:07"_s << QStringList()
                                  << u"analog-0340.png"_s;
    QTest::newRow("analog evening") << u"analog.hm1"_s << u"2026-07-01 18:25:52"_s << QStringList()
                                    << u"analog-1825.png"_s;
    // Together every digit of the time and date sets; the blinking colon's dark half; the PM mark of
    // the 12-hour reading; a running countdown in place of the weekday and year, with Pause hovered
    // and Stop lit.
    QTest::newRow("digital morning") << u"digital.hm1"_s << u"2026-03-14 10:26:39"_s << QStringList()
                                     << u"digital-1026.png"_s;
    QTest::newRow("digital night, colon off") << u"digital.hm1"_s << u"2026-12-25 03:47:58.600"_s
                                              << QStringList{u"--set"_s, u"colonFrash=1"_s} << u"digital-0347.png"_s;
    QTest::newRow("digital evening, 12 hours") << u"digital.hm1"_s << u"2026-07-01 20:58:16"_s
                                               << QStringList{u"--set"_s, u"hourHalf=1"_s} << u"digital-2058.png"_s;
    QTest::newRow("digital countdown") << u"digital.hm1"_s << u"2026-03-14 19:09:30"_s
                                       << QStringList{u"--countdown"_s, u"2:5278"_s, u"--cursor"_s, u"130,127"_s}
                                       << u"digital-countdown.png"_s;
    // One time in each of three scenes; the three times hold every digit between them.
    QTest::newRow("daynight day") << u"daynight.hm1"_s << u"2026-03-14 13:47:05"_s << QStringList()
                                  << u"daynight-1347.png"_s;
    QTest::newRow("daynight dusk") << u"daynight.hm1"_s << u"2026-07-01 19:36:22"_s << QStringList()
                                   << u"daynight-1936.png"_s;
    QTest::newRow("daynight night") << u"daynight.hm1"_s << u"2026-12-25 02:58:46"_s << QStringList()
                                    << u"daynight-0258.png"_s;
}

void TestDemoSkins::renderMatchesReference()
{
    QFETCH(QString, file);
    QFETCH(QString, at);
    QFETCH(QStringList, options);
    QFETCH(QString, reference);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(u"out.png"_s);
    const Run render = run(QStringLiteral(HVSKIN_PATH),
                           QStringList{u"render"_s, skinFile(file), u"--at"_s, at, u"-o"_s, out} + options);
    QVERIFY2(render.exitCode == 0, qPrintable(render.errors));

    const QImage actual = QImage(out).convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        QImage(QDir(QStringLiteral(HV_DEMO_REFERENCE_DIR)).filePath(reference)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    // Antialiased edges may blend a little differently between machines; a hand or a digit out of
    // place differs by far more.
    constexpr int tolerance = 32;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int diff = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                       std::abs(qBlue(a) - qBlue(e))});
            if (diff > tolerance) {
                actual.save(dir.filePath(u"mismatch.png"_s));
                dir.setAutoRemove(false);
                QFAIL(qPrintable(u"pixel %1,%2 is #%3, the reference #%4 (render kept as %5)"_s.arg(x).arg(y)
                                     .arg(uint(a & 0xffffff), 6, 16, QChar(u'0')).arg(uint(e & 0xffffff), 6, 16, QChar(u'0'))
                                     .arg(dir.filePath(u"mismatch.png"_s))));
            }
        }
    }
}

void TestDemoSkins::daynightHoldsItsScenesInOneOutline()
{
    const std::optional<hv::SkinModel> skin = loadDaynight(skinFile(u"daynight.hm1"_s));
    QVERIFY(skin);
    // The schedule covers exactly one day, so each scene keeps its hours every day.
    QCOMPARE(std::accumulate(skin->backSpan.begin(), skin->backSpan.end(), 0), 24 * 3600 * 2);

    QSet<int> scheduled;
    for (int k = 0; k < hv::backgroundCount; ++k) {
        if (skin->backSpan[size_t(k)] > 0)
            scheduled.insert(skin->backNumber[size_t(k)]);
    }
    QVERIFY2(scheduled.size() >= 4, qPrintable(u"%1 scheduled backgrounds"_s.arg(scheduled.size())));
    // The window takes its shape from background 0 whichever scene shows: each scene is cut out by
    // the same key in the same places, and is a scene of its own, not the placeholder or a copy.
    QCOMPARE(skin->transparencyMode, 2);
    const QImage &shape = skin->background[0];
    const QRgb key = shape.pixel(0, 0);
    QList<QImage> seen;
    for (const int number : scheduled) {
        const QImage &scene = skin->background[size_t(number)];
        QCOMPARE(scene.size(), shape.size());
        for (int y = 0; y < shape.height(); ++y) {
            for (int x = 0; x < shape.width(); ++x) {
                if ((scene.pixel(x, y) == key) != (shape.pixel(x, y) == key))
                    QFAIL(qPrintable(u"background %1 is cut out differently at %2,%3"_s.arg(number).arg(x).arg(y)));
            }
        }
        QVERIFY2(scene.pixel(shape.width() / 2, shape.height() / 4) != key, qPrintable(QString::number(number)));
        QVERIFY2(!seen.contains(scene), qPrintable(u"background %1 repeats another"_s.arg(number)));
        seen.append(scene);
    }
}

void TestDemoSkins::daynightFollowsItsSchedule_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("scene");
    // Each scene's first and last half second, and the day's turn at midnight.
    QTest::newRow("midnight") << QTime(0, 0) << u"night"_s;
    QTest::newRow("night's last half second") << QTime(4, 59, 59, 500) << u"night"_s;
    QTest::newRow("dawn") << QTime(5, 0) << u"dawn"_s;
    QTest::newRow("dawn's last half second") << QTime(7, 59, 59, 500) << u"dawn"_s;
    QTest::newRow("day") << QTime(8, 0) << u"day"_s;
    QTest::newRow("noon") << QTime(12, 0) << u"day"_s;
    QTest::newRow("day's last half second") << QTime(16, 59, 59, 500) << u"day"_s;
    QTest::newRow("dusk") << QTime(17, 0) << u"dusk"_s;
    QTest::newRow("dusk's last half second") << QTime(19, 59, 59, 500) << u"dusk"_s;
    QTest::newRow("night") << QTime(20, 0) << u"night"_s;
    QTest::newRow("before midnight") << QTime(23, 59, 59, 900) << u"night"_s;
}

void TestDemoSkins::daynightFollowsItsSchedule()
{
    QFETCH(QTime, time);
    QFETCH(QString, scene);
    const std::optional<hv::SkinModel> skin = loadDaynight(skinFile(u"daynight.hm1"_s));
    QVERIFY(skin);
    const int expected = daynightScene(scene);
    QVERIFY2(expected >= 0, qPrintable(u"the work file names no daynight-%1.bmp"_s.arg(scene)));

    hv::ClockReading reading;
    reading.clockHour = time.hour();
    reading.clockMinute = time.minute();
    reading.clockSecond = time.second();
    reading.clockMillisecond = time.msec();
    QCOMPARE(hv::scheduledBackground(*skin, hv::halfSecondCount(reading, time.msec() / 100)), expected);
}

void TestDemoSkins::archiveUnpacksToTheSkinFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run unpack = run(QStringLiteral(HVSKIN_PATH),
                           {u"unpack"_s, skinFile(u"horvane-demo.hvm"_s), dir.path(), u"--user"_s, u"demo"_s});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.errors));

    QMap<QString, QByteArray> built = tree(QStringLiteral(HV_DEMO_SKIN_DIR));
    built.remove(u"horvane-demo.hvm"_s);
    const QMap<QString, QByteArray> unpacked = tree(dir.path());
    QVERIFY(!built.isEmpty());
    QCOMPARE(unpacked.keys(), built.keys());
    for (auto it = built.cbegin(); it != built.cend(); ++it) {
        const std::optional<hv::SkinFileRecord> original = hv::parseSkinFile(it.value());
        std::optional<hv::SkinFileRecord> extracted = hv::parseSkinFile(unpacked.value(it.key()));
        QVERIFY2(original && extracted, qPrintable(it.key()));
        // The unpacker signs the head with the typed text and its own name; all else is the skin's.
        QCOMPARE(extracted->userText, "Horvane demo skins demo"_ba);
        extracted->userText = original->userText;
        extracted->creatorText = original->creatorText;
        extracted->reserved = original->reserved;
        QVERIFY2(*extracted == *original, qPrintable(it.key()));
        QCOMPARE(hv::serializeSkinFile(*extracted), it.value());
    }
}

void TestDemoSkins::generatorDrawsEveryNamedPictureTheSameEachRun()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    for (const QTemporaryDir *dir : {&first, &second}) {
        const Run generate = run(QStringLiteral(HV_DEMOGEN_PATH), {dir->path()});
        QVERIFY2(generate.exitCode == 0, qPrintable(generate.errors));
    }
    const QMap<QString, QByteArray> pictures = tree(first.path());
    QCOMPARE(tree(second.path()), pictures);

    // Each committed work file names only pictures the generator draws, and uses all of them.
    const QDir source(QStringLiteral(HV_DEMO_SOURCE_DIR));
    QSet<QString> named;
    for (const QString &skin : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto parsed = hv::parseWorkFile(bytesOf(source.filePath(skin + u'/' + skin + u".hs1"_s)));
        QVERIFY2(std::holds_alternative<hv::SkinDocumentFields>(parsed), qPrintable(skin));
        const auto &fields = std::get<hv::SkinDocumentFields>(parsed);
        for (int entry = 0; entry < hv::skinFilePictureCount; ++entry) {
            if (const QString &path = hv::picturePath(fields, entry); !path.isEmpty())
                named.insert(skin + u'/' + path);
        }
    }
    const QStringList drawn = pictures.keys();
    QCOMPARE(named, QSet<QString>(drawn.begin(), drawn.end()));
}

QTEST_GUILESS_MAIN(TestDemoSkins)
#include "tst_demoskins.moc"
