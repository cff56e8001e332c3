// hv_guideshots: the user guide's screenshots, taken of the programs' real windows on the screen
// (an X server with a window manager, so that dialogs have their frames).
#include "common/programstart.h"
#include "tools/guideshots/shotlist.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The shots keep their files here, at a fixed place: the paths the windows show are the same on
// every run. The mark tells a folder left by an earlier run from anything else of that name.
const QString scratchMark = u".hv_guideshots"_s;

// An existing folder is deleted only if it holds the mark, so a folder of that name made by
// anything else stays as it is. On success the folder exists and holds nothing but a fresh mark.
bool makeScratch(const QString &path)
{
    QDir folder(path);
    // The order matters: the mark is tested first, and the short circuit keeps removeRecursively()
    // from running on a folder without one.
    if (folder.exists() && (!QFile::exists(folder.filePath(scratchMark)) || !folder.removeRecursively())) {
        std::fprintf(stderr, "hv_guideshots: %s exists and is not an earlier run's folder\n", qPrintable(path));
        return false;
    }
    QFile mark(folder.filePath(scratchMark));
    // mkpath() has to come before open(), which cannot create a file in a folder that does not
    // exist. The mark stays empty, since only its presence is tested.
    return QDir().mkpath(path) && mark.open(QIODevice::WriteOnly);
}

// Looks through the raw arguments because main() must choose the kind of application object before
// the parser can run.
bool listOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The names need no display.
    const std::unique_ptr<QCoreApplication> app = listOnly(argc, argv)
        ? std::make_unique<QCoreApplication>(argc, argv)
        : hv::startApplication<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(u"hv_guideshots"_s);

    // Set up after the application object, which applicationDirPath(), the default of --clock-dir,
    // needs.
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Takes the user guide's screenshots of the programs' real windows."_s);
    parser.addHelpOption();
    const QCommandLineOption language(u"lang"_s, u"The language of the clock's windows: en or ja."_s, u"en|ja"_s,
                                      u"en"_s);
    const QCommandLineOption out(u"out"_s, u"Writes DIR/<shot>.png."_s, u"DIR"_s, u"."_s);
    const QCommandLineOption list(u"list"_s, u"Prints the shots' names, one per line."_s);
    const QCommandLineOption only(u"only"_s, u"Takes only the shot of that name."_s, u"NAME"_s);
    // The built programs' files: the clock's folder and the demo skins' work files.
    const QCommandLineOption clockDir(u"clock-dir"_s, u"The built clock's folder."_s, u"DIR"_s,
                                      QCoreApplication::applicationDirPath());
    const QCommandLineOption workDir(u"demo-work"_s, u"The demo skins' work folders."_s, u"DIR"_s,
                                     QStringLiteral(HV_DEMO_WORK_DIR));
    parser.addOptions({language, out, list, only, clockDir, workDir});
    // process() ends the program itself on --help or an unknown option, so the code below sees
    // only arguments that parsed.
    parser.process(QCoreApplication::arguments());

    const QString lang = parser.value(language);
    // Exit status 2 stands for a wrong argument value, 1 for a run that failed.
    if (lang != u"en"_s && lang != u"ja"_s) {
        std::fprintf(stderr, "hv_guideshots: --lang takes en or ja, not %s\n", qPrintable(lang));
        return 2;
    }
    const bool japanese = lang == u"ja"_s;
    // Set before the shots are built, so that every QLocale default-constructed from here on
    // follows --lang.
    QLocale::setDefault(japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                 : QLocale(QLocale::English, QLocale::UnitedStates));
    const hv::guide::ShotSetup setup{japanese ? hv::guide::Language::Japanese : hv::guide::Language::English,
                                     parser.value(clockDir), parser.value(workDir),
                                     QDir(QDir::tempPath()).filePath(u"horvane-guide"_s)};
    // The shots' skin paths already point into the scratch folder, which is still unstocked here;
    // take() is called only after stockScratch().
    const std::vector<hv::guide::Shot> shots = hv::guide::guideShots(setup);

    // Returns before the output and scratch folders are made. Shots with a reason to skip are
    // listed too.
    if (parser.isSet(list)) {
        for (const hv::guide::Shot &shot : shots)
            std::printf("%s\n", qPrintable(shot.name));
        return 0;
    }
    const QString wanted = parser.value(only);
    // An empty name means all shots. A mistyped one is refused here, before anything is written,
    // rather than ending in a run that takes nothing.
    if (!wanted.isEmpty() && std::none_of(shots.begin(), shots.end(), [&](const auto &s) { return s.name == wanted; })) {
        std::fprintf(stderr, "hv_guideshots: no shot is named %s (--list names them)\n", qPrintable(wanted));
        return 2;
    }
    const QDir target(parser.value(out));
    // makeScratch() must come before stockScratch(): QFile::copy does not overwrite, so copies
    // left by an earlier run would make the stocking fail.
    if (!QDir().mkpath(target.path()) || !makeScratch(setup.scratchDir) || !hv::guide::stockScratch(setup))
        return 1;

    // A failed shot does not stop the others; it only turns the exit status into 1. Skipped shots
    // do not count as failures.
    int failed = 0;
    for (const hv::guide::Shot &shot : shots) {
        if (!wanted.isEmpty() && shot.name != wanted)
            continue;
        if (!shot.skipReason.isEmpty()) {
            std::printf("skip %s: %s\n", qPrintable(shot.name), qPrintable(shot.skipReason));
            continue;
        }
        const QImage image = shot.take();
        const QString file = target.filePath(shot.name + u".png"_s);
        if (image.isNull() || !image.save(file, "PNG")) {
            std::fprintf(stderr, "hv_guideshots: %s was not taken\n", qPrintable(shot.name));
            ++failed;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
        // Into a pipe or file the output is buffered, so without the flush a finished shot's line
        // could appear much later.
        std::fflush(stdout);
    }
    // Reached after failed shots as well. If stocking fails, the folder stays behind with its
    // mark, and the next run's makeScratch() clears it.
    QDir(setup.scratchDir).removeRecursively();
    return failed == 0 ? 0 : 1;
}
