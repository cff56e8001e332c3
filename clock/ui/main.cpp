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
#include "common/programstart.h"
#include "common/shippedfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // The clock pushes a few changed pixels at a time. Through X shared memory each push waits
    // for a completion event, which wakes the program three more times per frame; plain image
    // requests cost less at this size.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    const std::unique_ptr<QCoreApplication> app = hv::startApplication<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(hv::applicationTitle.toString());

    const QString dataDir = hv::chooseDataFolder(hv::observeDataFolder(
        qEnvironmentVariable("HV_DATA_DIR"), QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/horvane")));

    const hv::CommandLine line = hv::readCommandLine(
        {QStringLiteral("hv"), QStringLiteral("A skinned desktop clock.\nData folder: %1").arg(dataDir),
         QStringLiteral("skin"), QStringLiteral("A main skin file to show; a clock already running shows it."),
         QStringLiteral("[SKIN.hm1]"), 1},
        QCoreApplication::arguments());
    if (line.exitCode)
        return hv::endEarly(line);
    const QString skin = line.arguments.isEmpty() ? QString() : hv::absoluteArgument(line.arguments.constFirst());
    // The clock ends through its own commands; hiding it into the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The per-user folder is made at the first start.
    if (!QDir().mkpath(dataDir))
        std::fprintf(stderr, "hv: the data folder %s cannot be made; nothing will be saved\n", qPrintable(dataDir));

    // Taken before anything of the folder is read; a second clock leaves the folder untouched.
    // The running clock is handed only a file; for anything else it just comes to the front.
    const bool skinIsFile = skin.isEmpty() || QFileInfo(skin).isFile();
    hv::SystemInstanceGuard guard(dataDir);
    switch (guard.claim(skinIsFile ? skin : QString())) {
    case hv::InstanceGuard::Claim::Owner:
        break;
    case hv::InstanceGuard::Claim::HandedOver:
        if (!skinIsFile) {
            std::fprintf(stderr, "hv: a clock already runs on %s; it was asked to come to the front, %s is no file\n",
                         qPrintable(dataDir), qPrintable(skin));
            return 1;
        }
        if (!skin.isEmpty()) {
            std::fprintf(stderr, "hv: a clock already runs on %s; it was asked to show %s\n", qPrintable(dataDir),
                         qPrintable(skin));
            return 0;
        }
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
    QObject::connect(&guard, &hv::InstanceGuard::skinRequested, &mainWindow, &hv::Tfrm_main::showHandedSkin);
    // As if chosen: it becomes skinFileMain; one that does not load falls back as a dropped one.
    if (!skin.isEmpty())
        mainWindow.reloadSkin(skin);
    mainWindow.show();
    return QCoreApplication::exec();
}
