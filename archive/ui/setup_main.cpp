/*
 * Starts the unpacking window on the default skin folder. An exit code from the command line ends
 * the run before a window is made; otherwise the window is shown first and then given the named
 * archive as an absolute path.
 */
#include "archive/ui/archivedialogs.h"
#include "archive/ui/tfrm_set.h"
#include "common/platform/skinfolder.h"
#include "common/programstart.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = hv::startApplication<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horvane Skin Setup !!"));
    const hv::CommandLine line = hv::readCommandLine(
        {QStringLiteral("hs_setup"), QStringLiteral("Unpacks a skin archive into main skin files."),
         QStringLiteral("archive"), QStringLiteral("A skin archive to start with."),
         QStringLiteral("[ARCHIVE.hvm]"), 1},
        QCoreApplication::arguments());
    if (line.exitCode)
        return hv::endEarly(line);

    hv::QtArchiveDialogs dialogs;
    hv::Tfrm_set window(dialogs, hv::defaultSkinFolder());
    // Puts the middle of the window on the middle of the area that taskbars leave free.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    // Without an argument the list is empty, and constFirst must not be called on it.
    if (!line.arguments.isEmpty())
        window.startWithArchive(hv::absoluteArgument(line.arguments.constFirst()));
    return QCoreApplication::exec();
}
