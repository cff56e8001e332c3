/*
 * Times the drawing steps on skins and images held in memory: composing frames, finding and
 * enlarging what changed, tinting, and cutting the window shape. The frame benchmarks start from
 * buildDefaultSkin, give up with an error if it yields nothing, and pass a skin and a FrameInput
 * to composeFrame, which fills a Frame kept across iterations. The tint benchmarks and the shape
 * benchmark work on generated pictures chosen to be large or awkward. Setup stays outside the
 * timed loops, apart from the skin copy that the background tinting needs.
 */
#include "skin/model/defaultskin.h"
#include "skin/render/colourtint.h"
#include "skin/render/framecomposer.h"
#include "skin/render/framediff.h"
#include "skin/render/windowshape.h"
#include "skin/render/zoomedpicture.h"

#include <QCoreApplication>

#include "benchskins.h"

#include <benchmark/benchmark.h>

namespace {

// Every display and analog element on: the most a skin can ask of one frame.
hv::SkinModel heavySkin(const hv::SkinModel &builtIn)
{
    // A copy, so the caller's skin stays as it is; whatever is not set below keeps its built-in
    // value.
    hv::SkinModel s = builtIn;
    s.background[0] = benchskins::wallpaperLike(3).copy(0, 0, 400, 400);
    // Has to follow the replacement of background 0, or the tinted set would still hold the
    // built-in picture. No tint is applied, so both sets are equal.
    s.backgroundTinted = s.background;
    s.handImage = {hv::builtinPicture(u"chip_test_on"), hv::builtinPicture(u"chip_mark").copy(0, 0, 13, 32),
                   hv::builtinPicture(u"menu03")};
    s.digitMode = {1, 2, 1, 2, 1, 2};
    s.digitSet = {1, 2, 1, 2, 2, 2};
    s.digitFormat = {QStringLiteral("Hs::Mi::Se"), QStringLiteral("Y4//Mo//Da"), QStringLiteral("Ho::Mn"),
                     QStringLiteral("Jc__Mh//Dy"), QStringLiteral("Sd::Hr"), QStringLiteral("Y2Y2Y2Y2Y2")};
    s.digitPos = {QPoint(5, 5), QPoint(5, 60), QPoint(5, 100), QPoint(5, 160), QPoint(200, 60), QPoint(200, 100)};
    s.stringMode = {1, 2, 1};
    s.stringSet = {1, 1, 1};
    s.stringFormat = {QStringLiteral("2h__Wk"), QStringLiteral("Wk__2h"), QStringLiteral("Wk")};
    s.stringPos = {QPoint(5, 200), QPoint(100, 200), QPoint(200, 200)};
    s.countdownMode = 2;
    s.countdownFormat = QStringLiteral("Mi::Se__S4");
    s.countdownPos = QPoint(5, 230);
    s.analogMode = {1, 2, 1};
    benchskins::useEveryAnalogElement(s);
    return s;
}

} // namespace

// The heaviest frame a skin can ask for: six digital and three text displays, the countdown
// and three analog clocks with every element on, smooth hands.
static void BM_ComposeFrameHeavy(benchmark::State &state)
{
    const std::optional<hv::SkinModel> builtIn = hv::buildDefaultSkin();
    // Returning here matters: the code below dereferences the optional.
    if (!builtIn) {
        state.SkipWithError("built-in pictures missing");
        return;
    }
    const hv::SkinModel skin = heavySkin(*builtIn);
    hv::FrameInput input;
    input.reading = {2026, 26, 8, 12, 3, 15, 10, 10, 20, 30, 500};
    input.buttons.countdownState = hv::CountdownState::Running;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    input.countdownSeconds = 3725;
    input.handsSmooth = 1;
    input.colonFrash = 1;
    hv::Frame frame;
    for (auto _ : state) {
        // Ten passes make one second: the tick runs 1, 2 up to 9, then 0, and the milliseconds
        // follow it as 100, 200 up to 900, then 0. The two must agree, as they describe the same
        // instant.
        input.tickInSecond = (input.tickInSecond + 1) % 10;
        input.reading.clockMillisecond = input.tickInSecond * 100;
        hv::composeFrame(skin, input, frame);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}
BENCHMARK(BM_ComposeFrameHeavy)->Unit(benchmark::kMicrosecond);

// One frame of the built-in skin with the cursor over a button: ten of these a second.
static void BM_ComposeFrameBuiltIn(benchmark::State &state)
{
    const std::optional<hv::SkinModel> skin = hv::buildDefaultSkin();
    if (!skin) {
        state.SkipWithError("built-in pictures missing");
        return;
    }
    hv::FrameInput input;
    input.reading.clockHour = 9;
    input.reading.clockMinute = 5;
    input.cursor = QPoint(150, 7);
    hv::Frame frame;
    for (auto _ : state) {
        input.tickInSecond = (input.tickInSecond + 1) % 10;
        hv::composeFrame(*skin, input, frame);
        benchmark::DoNotOptimize(frame.image.constBits());
    }
}
BENCHMARK(BM_ComposeFrameBuiltIn)->Unit(benchmark::kMicrosecond);

// What the idle clock does per face change: the built-in skin's colon blinks, two frames take
// turns, the changed rectangle is found and enlarged to the zoom given as the argument (100:
// nothing to enlarge).
static void BM_IdleFaceChange(benchmark::State &state)
{
    const std::optional<hv::SkinModel> skin = hv::buildDefaultSkin();
    if (!skin) {
        state.SkipWithError("built-in pictures missing");
        return;
    }
    hv::FrameInput input;
    input.reading.clockHour = 9;
    input.reading.clockMinute = 5;
    input.colonFrash = 1;
    // front is the index of the frame shown last; the other one is free to be composed into. In
    // the first pass frames[1] is composed and compared with the still empty frames[0].
    std::array<hv::Frame, 2> frames;
    int front = 0;
    hv::ZoomedPicture picture;
    picture.setZoom(hv::SkinZoom(int(state.range(0))), std::nullopt);
    for (auto _ : state) {
        input.tickInSecond = input.tickInSecond == 0 ? 5 : 0;
        hv::Frame &next = frames[size_t(1 - front)];
        hv::composeFrame(*skin, input, next);
        QRect changed = hv::changedRect(next, frames[size_t(front)]);
        // When the zoomed picture needs everything, the difference between the frames is not
        // enough, so the rectangle grows to the whole image.
        if (picture.needsWhole(next.image.size()))
            changed = next.image.rect();
        // Swapped before show, so that frames[front] is the frame just composed; showing first
        // would enlarge the old face.
        front = 1 - front;
        if (!changed.isEmpty())
            benchmark::DoNotOptimize(picture.show(frames[size_t(front)].image, changed));
    }
}
BENCHMARK(BM_IdleFaceChange)->Arg(100)->Arg(150)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// Both tints after a skin load: the built-in skin with ten full-screen backgrounds.
static void BM_TintsTenFullHdBackgrounds(benchmark::State &state)
{
    std::optional<hv::SkinModel> builtIn = hv::buildDefaultSkin();
    if (!builtIn) {
        state.SkipWithError("built-in pictures missing");
        return;
    }
    hv::SkinModel loaded = *builtIn;
    for (int i = 0; i < hv::backgroundCount; ++i)
        loaded.background[size_t(i)] = benchskins::wallpaperLike(i);
    const hv::ColourAdjustment adjustment{1, 120, 30, 1};
    for (auto _ : state) {
        // Each pass starts again from untinted pictures. QImage shares its pixels between copies,
        // so this copy moves no pixel data.
        hv::SkinModel skin = loaded;
        hv::applyBackgroundTint(skin, adjustment);
        hv::applyCharacterTint(skin, adjustment);
        benchmark::DoNotOptimize(skin.backgroundTinted[9].constBits());
    }
    // Comes to 20.736. The 10 here and the index 9 above go with hv::backgroundCount and have to
    // change with it.
    state.counters["Mpixels"] = 10 * 1920 * 1080 / 1e6;
}
BENCHMARK(BM_TintsTenFullHdBackgrounds)->Unit(benchmark::kMillisecond);

// The worst case for the memo: every pixel a new colour.
static void BM_TintNoRepeatedColours(benchmark::State &state)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    quint32 colour = 0;
    // 7919 is odd, so the low 24 bits come round again only after 16,777,216 steps, far more than
    // the 2,073,600 pixels. The first pixel is 0xFF001EEF. Overflow of the 32-bit counter would
    // not disturb those low bits.
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | ((colour += 7919) & 0xFFFFFF);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::tintedImage(image, hv::ColourAdjustment{1, 200, -40, 0}).constBits());
}
BENCHMARK(BM_TintNoRepeatedColours)->Unit(benchmark::kMillisecond);

// A full-screen shaped background whose every row differs, about 50,000 runs.
static void BM_WindowShapeFullHd(benchmark::State &state)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    const QRgb key = qRgb(255, 0, 255);
    long runs = 0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            // Column 0 is a hole in every row; the other holes lie 41 apart and shift with y. Row
            // 0 has them at 0, 41, 82 and so on, row 1 at 0, 4, 45 and so on.
            const bool hole = x == 0 || (x * 7 + y * 13) % 41 == 0;
            row[x] = hole ? key : qRgb(40, 40, 40);
            // Counts a run at its first solid pixel after a hole: 47 in row 0, 48 in row 1.
            runs += !hole && !inRun;
            inRun = !hole;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::windowShapeRegion(image, 2));
    state.counters["runs"] = double(runs);
    // This extra call runs after the loop and is not timed.
    state.counters["rects"] = double(hv::windowShapeRegion(image, 2).rectCount());
}
BENCHMARK(BM_WindowShapeFullHd)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Created before the benchmarks run and destroyed after Shutdown, so the application object
    // exists for all of them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
