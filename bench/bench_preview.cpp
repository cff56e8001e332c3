/*
 * Times how long an edited skin document takes to show up in the preview. A PreviewSkin writes its
 * bitmaps to a temporary folder and holds the matching document fields; each benchmark hands the
 * fields and the folder to a PreviewFace through setFields and then calls render for the frame.
 * setFields has to come before the first render, and the PreviewSkin has to outlive the calls that
 * read its files. The benchmarks differ in what they repeat inside the timed loop: a moved
 * display, a changed path, a new face, or render alone.
 */
#include "editor/preview/previewface.h"
#include "skin/file/skinbitmap.h"
#include "skin/model/defaultskin.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "benchskins.h"

#include <benchmark/benchmark.h>

namespace {

void writeBitmap(const QString &path, const QImage &picture)
{
    // The QFile destructor closes and flushes the file on return, so a picture is complete on disk
    // before a benchmark reads it.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(hv::encodeSkinBitmap(picture));
}

// A 400 x 400 skin with two backgrounds, a cut-out window, six digital and three text displays,
// the countdown and three analog clocks with every element on, their hand pictures included.
struct PreviewSkin
{
    // Deletes the folder and the bitmaps in it when the struct is destroyed.
    QTemporaryDir dir;
    hv::SkinDocumentFields fields;

    PreviewSkin()
    {
        // Seeds 3 and 4 give two different pictures; copy keeps the top left 400 x 400 of the 1920
        // x 1080 original.
        writeBitmap(dir.filePath(QStringLiteral("back0.bmp")), benchskins::wallpaperLike(3).copy(0, 0, 400, 400));
        writeBitmap(dir.filePath(QStringLiteral("back1.bmp")), benchskins::wallpaperLike(4).copy(0, 0, 400, 400));
        writeBitmap(dir.filePath(QStringLiteral("digits1.bmp")), hv::builtinPicture(u"count1"));
        writeBitmap(dir.filePath(QStringLiteral("digits2.bmp")), hv::builtinPicture(u"count2"));
        writeBitmap(dir.filePath(QStringLiteral("strings.bmp")), hv::builtinPicture(u"string1"));
        writeBitmap(dir.filePath(QStringLiteral("hand1.bmp")), hv::builtinPicture(u"chip_test_on"));
        writeBitmap(dir.filePath(QStringLiteral("hand2.bmp")), hv::builtinPicture(u"chip_mark").copy(0, 0, 13, 32));
        writeBitmap(dir.filePath(QStringLiteral("hand3.bmp")), hv::builtinPicture(u"menu03"));

        hv::SkinDocumentFields &f = fields;
        // Bare file names: the folder they belong to is passed separately, as the second argument
        // of setFields.
        f.backgroundPath[0] = QStringLiteral("back0.bmp");
        f.backgroundPath[1] = QStringLiteral("back1.bmp");
        f.backNumber = {0, 1};
        f.backSpan = {120, 120};
        f.backTransparent = 1;
        // The third path can stay empty because digitSet and countdownSet below hold only 1 and 2.
        f.digitImagePath = {QStringLiteral("digits1.bmp"), QStringLiteral("digits2.bmp"), {}};
        f.stringImagePath[0] = QStringLiteral("strings.bmp");
        f.handImagePath = {QStringLiteral("hand1.bmp"), QStringLiteral("hand2.bmp"), QStringLiteral("hand3.bmp")};
        f.digitWidth = {30, 8, 2};
        f.slashWidth = f.colonWidth = {12, 8, 2};
        f.weekWidth = {28, 2, 2};
        f.symbolWidth = {16, 2, 2};
        f.digitHeight = {42, 14, 2};
        f.stringHeight = {12, 2, 2};
        f.digitSpaceWidth = f.stringSpaceWidth = {1, 1, 1};
        f.digitFormat = {QStringLiteral("Hs::Mi::Se"), QStringLiteral("Y4//Mo//Da"), QStringLiteral("Ho::Mn"),
                         QStringLiteral("Jc__Mh//Dy"), QStringLiteral("Sd::Hr"), QStringLiteral("Y2Y2Y2Y2Y2")};
        f.digitMode = {1, 2, 1, 2, 1, 2};
        f.digitSet = {1, 2, 1, 2, 2, 2};
        f.digitPos = {QPoint(5, 5), QPoint(5, 60), QPoint(5, 100), QPoint(5, 160), QPoint(200, 60), QPoint(200, 100)};
        f.stringFormat = {QStringLiteral("2h__Wk"), QStringLiteral("Wk__2h"), QStringLiteral("Wk")};
        f.stringMode = {1, 2, 1};
        f.stringSet = {1, 1, 1};
        f.stringPos = {QPoint(5, 200), QPoint(100, 200), QPoint(200, 200)};
        f.countdownFormat = QStringLiteral("Mi::Se__S4");
        f.countdownMode = 2;
        f.countdownSet = 1;
        f.countdownPos = QPoint(5, 230);
        f.analogMode = {1, 2, 1};
        // Clock positions, sizes and the style strings below equal those in
        // benchskins::useEveryAnalogElement. Change both places together, or the preview and
        // render figures stop describing the same clocks.
        f.analogPos = {QPoint(0, 0), QPoint(200, 200), QPoint(100, 100)};
        f.analogWidth = {400, 200, 200};
        f.analogHeight = {400, 200, 150};
        f.needleStyle.fill("11402080610_11101010210_11302060810_11501040210_11101010910_11201030310");
        f.centreStyle.fill("1110_1208_1106");
        f.chipStyle = {"1110080710_1120060810_1141050910", "1130080710_1250060810_1110050910",
                       "1140080710_1151060810_1120050910"};
        f.pictureStyle.fill("1100510_1200610_1310710");
        // The remainder keeps each component within 0 to 255: i = 5 gives 225, i = 6 gives 262 %
        // 256 = 6. All six tables get the same value at the same index.
        for (int i = 0; i < hv::handColourComponentCount; ++i) {
            for (hv::HandColourTable *table : {&f.needlePen, &f.needleBrush, &f.centrePen, &f.centreBrush, &f.chipPen,
                                               &f.chipBrush})
                (*table)[size_t(i)] = (i * 37 + 40) % 256;
        }
    }
};

// Fixed rather than read from the system clock, so that separate runs compose the same picture and
// their times can be compared.
const hv::PreviewMoment moment{QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30, 500)), hv::CountdownState::Running,
                               3725};

} // namespace

// What a keystroke in a dialog costs: the document's fields become the clock's skin again (its
// pictures from the cache, each file's size and time looked up, none read), the window shape is
// cut and a frame is composed.
static void BM_PreviewFullUpdate(benchmark::State &state)
{
    PreviewSkin skin;
    hv::PreviewFace face;
    // Fills the picture cache before timing starts, so the first iteration costs the same as the
    // later ones.
    face.setFields(skin.fields, skin.dir.path());
    int x = 5;
    for (auto _ : state) {
        // PreviewSkin starts this display at x = 5, so the first pass already moves it to 6 and
        // the next one back to 5. No update repeats the fields of the one before.
        x = x == 5 ? 6 : 5;
        skin.fields.digitPos[0].setX(x);
        face.setFields(skin.fields, skin.dir.path());
        // constBits reads the pixels without detaching the image; bits could add a deep copy to
        // the measured time.
        benchmark::DoNotOptimize(face.render(moment).constBits());
    }
}
BENCHMARK(BM_PreviewFullUpdate)->Unit(benchmark::kMillisecond);

// The same when the keystroke changed a background's path: one 400 x 400 bitmap read and decoded.
static void BM_PreviewPathChange(benchmark::State &state)
{
    PreviewSkin skin;
    hv::PreviewFace face;
    face.setFields(skin.fields, skin.dir.path());
    for (auto _ : state) {
        // Starts from back1.bmp, so the first pass switches to back0.bmp, which background 0 names
        // as well, and the second pass switches back.
        skin.fields.backgroundPath[1] = skin.fields.backgroundPath[1] == u"back1.bmp" ? QStringLiteral("back0.bmp")
                                                                                      : QStringLiteral("back1.bmp");
        face.setFields(skin.fields, skin.dir.path());
        benchmark::DoNotOptimize(face.render(moment).constBits());
    }
}
BENCHMARK(BM_PreviewPathChange)->Unit(benchmark::kMillisecond);

// The peer: the same update with nothing cached, every bitmap file read and decoded again.
static void BM_PreviewUncached(benchmark::State &state)
{
    PreviewSkin skin;
    for (auto _ : state) {
        // Built inside the loop so that no picture survives from the previous pass; creating and
        // destroying the face is timed too. The files are written once, outside the loop, and the
        // operating system may still hold them in memory.
        hv::PreviewFace face;
        face.setFields(skin.fields, skin.dir.path());
        benchmark::DoNotOptimize(face.render(moment).constBits());
    }
}
BENCHMARK(BM_PreviewUncached)->Unit(benchmark::kMillisecond);

// A tick of a "now" preview: only the frame.
static void BM_PreviewTick(benchmark::State &state)
{
    PreviewSkin skin;
    hv::PreviewFace face;
    face.setFields(skin.fields, skin.dir.path());
    hv::PreviewMoment at = moment;
    for (auto _ : state) {
        // addMSecs returns a new value, hence the assignment. The first frame shows 30.600
        // seconds, the next 30.700; the countdown value stays as it was.
        at.at = at.at.addMSecs(100);
        benchmark::DoNotOptimize(face.render(at).constBits());
    }
}
BENCHMARK(BM_PreviewTick)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // QCoreApplication keeps a reference to argc, so argc must live as long as app does.
    // Initialize then takes the benchmark flags out of the same argc and argv.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
