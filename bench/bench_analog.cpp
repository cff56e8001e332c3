#include "skin/render/analogclock.h"

#include "benchskins.h"

#include <benchmark/benchmark.h>

namespace {

// A 24 x 24 hand picture: a ring on a white key colour.
QImage handPicture(QRgb colour)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int dx = x - 12, dy = y - 12;
            if (dx * dx + dy * dy < 100 && dx * dx + dy * dy > 30)
                image.setPixel(x, y, colour);
        }
    }
    return image;
}

// Three clocks on a 400 x 400 face, every element in use.
hv::SkinModel heavySkin()
{
    hv::SkinModel s;
    s.analogMode = {1, 2, 3};
    benchskins::useEveryAnalogElement(s);
    s.handImage = {handPicture(qRgb(200, 30, 30)), handPicture(qRgb(30, 200, 30)), handPicture(qRgb(30, 30, 200))};
    return s;
}

void drawClocks(benchmark::State &state, bool smooth)
{
    const hv::SkinModel skin = heavySkin();
    QImage frame(400, 400, QImage::Format_RGB32);
    frame.fill(qRgb(20, 40, 60));
    hv::AnalogInput input;
    input.handsSmooth = smooth;
    int tenths = 10 * 3600 + 7 * 60 * 10; // 1:07:00.0, advanced a tenth of a second a frame
    for (auto _ : state) {
        tenths = (tenths + 1) % (24 * 36000);
        input.reading.clockHour = tenths / 36000;
        input.reading.clockMinute = tenths / 600 % 60;
        input.reading.clockSecond = tenths / 10 % 60;
        input.reading.clockMillisecond = tenths % 10 * 100;
        hv::drawAnalogClocks(frame, skin, input);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

} // namespace

// The analog part of every frame of a skin that uses everything: ten of these a second.
static void BM_DrawAnalogClocksHeavy(benchmark::State &state)
{
    drawClocks(state, state.range(0) != 0);
}
BENCHMARK(BM_DrawAnalogClocksHeavy)->Arg(0)->Arg(1)->ArgName("smooth")->Unit(benchmark::kMicrosecond);

// A skin without analog clocks must not pay for them.
static void BM_DrawAnalogClocksNone(benchmark::State &state)
{
    const hv::SkinModel skin;
    QImage frame(400, 400, QImage::Format_RGB32);
    const hv::AnalogInput input;
    for (auto _ : state) {
        hv::drawAnalogClocks(frame, skin, input);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_DrawAnalogClocksNone)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
