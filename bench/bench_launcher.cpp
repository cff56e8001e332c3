#include "clock/platform/shellfileicons.h"
#include "clock/ui/launchericons.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// 100 entries as a user collects them: 40 existing files of several kinds (documents, pictures,
// folders, scripts, programs), 20 web and 20 mail addresses, 20 files that have gone.
class Entries
{
public:
    Entries()
    {
        const QStringList suffixes{u".txt"_s, u".pdf"_s, u".png"_s, u".html"_s, u".ods"_s, u".sh"_s, u".exe"_s, QString()};
        for (int i = 0; i < 40; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("file%1%2").arg(i).arg(suffixes.at(i % suffixes.size())));
            if (i % 8 == 7) {
                QDir().mkdir(path);
            } else {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
                    qFatal("cannot write %s", qPrintable(path));
                if (i % 8 == 5)
                    file.setPermissions(file.permissions() | QFile::ExeOwner);
            }
            m_entries.append(path);
        }
        for (int i = 0; i < 20; ++i) {
            m_entries.append(QStringLiteral("https://example.com/page%1").arg(i));
            m_entries.append(QStringLiteral("user%1@example.com").arg(i));
            m_entries.append(m_dir.filePath(QStringLiteral("gone%1.txt").arg(i)));
        }
    }
    const QStringList &entries() const { return m_entries; }

private:
    QTemporaryDir m_dir;
    QStringList m_entries;
};

const Entries &entries()
{
    static const Entries all;
    return all;
}

void buildIcons(benchmark::State &state, const QStringList &list)
{
    hv::ShellFileIcons fileIcons;
    for (auto _ : state)
        benchmark::DoNotOptimize(hv::LauncherIcons(fileIcons).build(list));
    // Tells a desktop icon theme (a picture for each kind of file) from the style's few.
    QSet<QByteArray> pictures;
    hv::LauncherIcons icons(fileIcons);
    for (const QString &entry : list) {
        const QImage picture = icons.picture(entry);
        pictures.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    state.counters["pictures"] = double(pictures.size());
}

} // namespace

// The first icon of a run: the built-in pictures are decoded, the desktop's MIME database and
// icon theme are read. Once per process, so one iteration, and registered first.
static void BM_LauncherIconsFirstFile(benchmark::State &state)
{
    buildIcons(state, entries().entries().first(1));
}
BENCHMARK(BM_LauncherIconsFirstFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rest of the start-up build: each kind of file meets its theme picture for the first time.
static void BM_LauncherIconsFirstBuild(benchmark::State &state)
{
    buildIcons(state, entries().entries());
}
BENCHMARK(BM_LauncherIconsFirstBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every later rebuild (after a drop or the options dialog's OK), the pictures cached by Qt.
static void BM_LauncherIconsRebuild(benchmark::State &state)
{
    buildIcons(state, entries().entries());
}
BENCHMARK(BM_LauncherIconsRebuild)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Headless by default; run it on a desktop's display (or xvfb-run with QT_QPA_PLATFORM=xcb
    // and QT_QPA_PLATFORMTHEME=gnome) to include the icon theme.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
