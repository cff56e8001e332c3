#include "clock/core/settings/datafolder.h"
#include "clock/core/window/displaystate.h"
#include "clock/platform/qtscreeninfo.h"
#include "clock/platform/shellfileicons.h"
#include "clock/platform/systemclipboard.h"
#include "clock/platform/ondemandmediaplayer.h"
#include "clock/platform/systeminstanceguard.h"
#include "clock/platform/systempointersource.h"
#include "clock/platform/systemsessioncontrol.h"
#include "clock/platform/systemshell.h"
#include "clock/platform/systemterminationsource.h"
#include "clock/platform/systemtimesource.h"
#include "clock/platform/systemwallpaper.h"
#include "clock/platform/systemwindowmanagerhints.h"
#include "clock/ui/messageboxnotifier.h"
#include "clock/ui/tfrm_main.h"
#include "common/shippedfiles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

bool answersOnly(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // The clock pushes a few changed pixels at a time. Through X shared memory each push waits
    // for a completion event, which wakes the program three more times per frame; plain image
    // requests cost less at this size.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // --help and --version answer without a display.
    const std::unique_ptr<QCoreApplication> app = answersOnly(argc, argv)
                                                      ? std::make_unique<QCoreApplication>(argc, argv)
                                                      : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(hv::applicationTitle.toString());
    QCoreApplication::setApplicationVersion(QStringLiteral(HV_VERSION));

    const QString dataDir = hv::chooseDataFolder(hv::observeDataFolder(
        qEnvironmentVariable("HV_DATA_DIR"), QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/horvane")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A skinned desktop clock.\nData folder: %1").arg(dataDir));
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "hv: %s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0); // ends the program
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("hv %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    // The clock ends through its own commands; hiding it into the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The per-user folder is made at the first start.
    if (!QDir().mkpath(dataDir))
        std::fprintf(stderr, "hv: the data folder %s cannot be made; nothing will be saved\n", qPrintable(dataDir));

    // Taken before anything of the folder is read; a second clock leaves the folder untouched.
    hv::SystemInstanceGuard guard(dataDir);
    switch (guard.claim()) {
    case hv::InstanceGuard::Claim::Owner:
        break;
    case hv::InstanceGuard::Claim::HandedOver:
        std::fprintf(stderr, "hv: a clock already runs on %s; it was asked to come to the front\n", qPrintable(dataDir));
        return 0;
    case hv::InstanceGuard::Claim::Unanswered:
        std::fprintf(stderr, "hv: a clock already runs on %s and did not answer\n", qPrintable(dataDir));
        return 1;
    case hv::InstanceGuard::Claim::Failed:
        // Nothing can be saved there either; the clock runs as it did without a lock.
        std::fprintf(stderr, "hv: %s cannot be locked\n", qPrintable(dataDir));
        break;
    }

    const hv::SystemTimeSource time;
    const hv::QtScreenInfo screens;
    hv::SystemWindowManagerHints windowHints;
    hv::MessageBoxNotifier notifier;
    // The player loads its module only when an alarm first plays; one that is nowhere fails then,
    // named where the build puts it.
    const QString programDir = QCoreApplication::applicationDirPath();
    QString mediaModule = hv::findShippedFile(hv::shippedLibraryFolders(programDir), QStringLiteral(HV_MEDIA_MODULE));
    if (mediaModule.isEmpty())
        mediaModule = programDir + QLatin1Char('/') + QStringLiteral(HV_MEDIA_MODULE);
    hv::OnDemandMediaPlayer player(mediaModule);
    hv::OnDemandMediaPlayer previewPlayer(mediaModule);
    hv::SystemShell shell;
    hv::SystemWallpaper wallpaper;
    hv::SystemSessionControl session;
    const hv::SystemPointerSource pointer;
    hv::SystemClipboard clipboard;
    hv::ShellFileIcons fileIcons;
    hv::Tfrm_main mainWindow(dataDir, hv::ClockPlatform{time, screens, windowHints, notifier,
                                                        hv::AlarmPlatform{player, shell, wallpaper, session}, pointer,
                                                        clipboard, previewPlayer, fileIcons});
    QObject::connect(&mainWindow, &hv::Tfrm_main::terminateRequested, app.get(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Logout and kill end the clock like its End button: settings saved.
    const hv::SystemTerminationSource termination;
    QObject::connect(&termination, &hv::TerminationSource::terminationRequested, &mainWindow, &QWidget::close);
    QObject::connect(&guard, &hv::InstanceGuard::frontRequested, &mainWindow, &hv::Tfrm_main::comeToFront);
    mainWindow.show();
    return QCoreApplication::exec();
}
