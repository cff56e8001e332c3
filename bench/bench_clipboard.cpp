// The clipboard history's costs on the clock's thread: recording what was copied (a 4K
// screenshot, and contents too large to keep), the memory a history of screenshots takes, and
// saving a full history with the settings.
#include "clock/core/clipboard/cliphistory.h"
#include "clock/core/clipboard/cliphistorystore.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakeclipboard.h"
#include "clock/platform/systemclipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QSize screen4K(3840, 2160);

// A desktop-like screenshot: a gradient, windows and rows of text, as PNG compresses it.
QImage screenshot(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 60, 120 + seed % 100));
    sky.setColorAt(1, QColor(200, 120, 40));
    painter.fillRect(image.rect(), sky);
    for (int w = 0; w < 6; ++w) {
        const QRect window(200 + w * 500, 150 + w * 220, 1400, 900);
        painter.fillRect(window, Qt::white);
        painter.fillRect(window.adjusted(0, 0, 0, -870), QColor(60, 60, 70));
        painter.setPen(Qt::black);
        for (int line = 0; line < 40; ++line) {
            painter.drawText(window.left() + 10, window.top() + 50 + line * 21,
                             QStringLiteral("%1 The quick brown fox jumps over the lazy dog, line %2").arg(seed).arg(line));
        }
    }
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Another program's copy, on the application's clipboard.
void copyElsewhere(const QString &text, const QString &format = {}, const QByteArray &data = {})
{
    auto *mime = new QMimeData;
    if (!text.isEmpty())
        mime->setText(text);
    if (!format.isEmpty())
        mime->setData(format, data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

qint64 procStatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts a new peak: the high-water mark falls to what is resident now.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

// The history's own work once the picture is in memory: the budget, the insertion and the
// 48 x 48 thumbnail. The picture is the same one each time, so nothing is allocated but the
// thumbnail.
static void BM_RecordScreenshot4K(benchmark::State &state)
{
    const hv::Settings settings;
    hv::FakeClipboard clipboard;
    hv::ClipHistory history;
    const QImage picture = screenshot(screen4K, 0);
    int copy = 0;
    for (auto _ : state) {
        clipboard.copy(QString::number(++copy), picture);
        history.record(clipboard, settings);
    }
}
BENCHMARK(BM_RecordScreenshot4K)->Unit(benchmark::kMicrosecond);

// What a copied screenshot costs the clock from the notification on: reading the PNG another
// program offers (the X11 transfer aside), decoding it and recording it.
static void BM_CopyScreenshotPng4K(benchmark::State &state)
{
    const hv::Settings settings;
    hv::SystemClipboard clipboard;
    hv::ClipHistory history;
    const QByteArray png = encoded(screenshot(screen4K, 1), "PNG");
    int copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyElsewhere(QString::number(++copy), QStringLiteral("image/png"), png);
        state.ResumeTiming();
        history.record(clipboard, settings);
    }
    state.counters["png_MB"] = double(png.size()) / (1 << 20);
}
BENCHMARK(BM_CopyScreenshotPng4K)->Unit(benchmark::kMillisecond);

// An 8000 x 8000 picture is above the bound: its header is read, nothing is decoded.
static void BM_CopyHugePicture8000(benchmark::State &state)
{
    const hv::Settings settings;
    hv::SystemClipboard clipboard;
    hv::ClipHistory history;
    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(1);
    const QByteArray png = encoded(huge, "PNG");
    int copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyElsewhere(QString::number(++copy), QStringLiteral("image/png"), png);
        state.ResumeTiming();
        history.record(clipboard, settings);
    }
    if (history.pictures().used() != 0)
        state.SkipWithError("the huge picture was recorded");
}
BENCHMARK(BM_CopyHugePicture8000)->Unit(benchmark::kMicrosecond);

// A 50 MB text is above the bound: it is read (the platform hands it over whole) and left.
static void BM_CopyText50MB(benchmark::State &state)
{
    const hv::Settings settings;
    hv::SystemClipboard clipboard;
    hv::ClipHistory history;
    const QString text(50 << 20, QLatin1Char('x'));
    for (auto _ : state) {
        state.PauseTiming();
        copyElsewhere(text); // shares the text, as the platform's copy of it does
        state.ResumeTiming();
        history.record(clipboard, settings);
    }
    if (history.texts().used() != 0)
        state.SkipWithError("the huge text was recorded");
}
BENCHMARK(BM_CopyText50MB)->Unit(benchmark::kMillisecond);

// Memory: 25 distinct 4K screenshots copied into a history of 10. The peak growth is the
// history's ten pictures and the one arriving.
static void BM_HistoryMemory4K(benchmark::State &state)
{
    const hv::Settings settings;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        const qint64 before = procStatusKb("VmRSS:");
        state.ResumeTiming();
        {
            hv::FakeClipboard clipboard;
            hv::ClipHistory history;
            const QImage base = screenshot(screen4K, 2);
            for (int copy = 0; copy < 25; ++copy) {
                QImage fresh = base.copy(); // a new buffer, as each real copy brings
                fresh.setPixel(0, 0, qRgb(copy, 0, 0));
                clipboard.copy(QString::number(copy), fresh);
                history.record(clipboard, settings);
            }
            qint64 kept = 0;
            for (const QImage &picture : history.picturesByRank(settings.clipRecCount))
                kept += picture.sizeInBytes();
            state.counters["history_MB"] = double(kept) / (1 << 20);
            state.counters["peak_growth_MB"] = double(procStatusKb("VmHWM:") - before) / 1024;
            state.counters["picture_MB"] = double(base.sizeInBytes()) / (1 << 20);
        }
    }
}
BENCHMARK(BM_HistoryMemory4K)->Iterations(1)->Unit(benchmark::kMillisecond);

// The history's part of saving the settings: `count` texts and full-HD screenshots, every file
// replaced atomically.
static void BM_SaveFullHistory(benchmark::State &state)
{
    hv::Settings settings;
    settings.clipRecCount = int(state.range(0));
    hv::FakeClipboard clipboard;
    hv::ClipHistory history;
    const QImage base = screenshot({1920, 1080}, 3);
    for (int copy = 0; copy < settings.clipRecCount; ++copy) {
        QImage fresh = base.copy();
        fresh.setPixel(0, 0, qRgb(copy, 0, 0));
        clipboard.copy(QStringLiteral("entry %1\r\n").arg(copy) + QString(1000, QLatin1Char('t')), fresh);
        history.record(clipboard, settings);
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        // A store that has read nothing writes every file.
        hv::ClipHistoryStore store(dir.path());
        if (!store.save(history, settings).empty())
            state.SkipWithError("saving failed");
    }
    state.counters["files_MB"] = double(hv::clipPictureToFile(base).size()) * settings.clipRecCount / (1 << 20);
}
BENCHMARK(BM_SaveFullHistory)->Arg(10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The system clipboard without a display: Qt's in-process one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
