/*
 * Starts the skin editor: reads the command line, shows the main window, opens a work file if one
 * was named and runs the event loop.
 */
#include "common/programstart.h"
#include "editor/ui/systemeditordesktop.h"
#include "editor/ui/tfrm_skin.h"

#include <QApplication>
#include <QRandomGenerator>

#include <memory>

int main(int argc, char *argv[])
{
    // Created first because arguments() and applicationDirPath() below need the application
    // object; declared first, it is also destroyed last, after the window and the desktop.
    const std::unique_ptr<QCoreApplication> app = hv::startApplication<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hs_create"));
    const hv::CommandLine line = hv::readCommandLine(
        {QStringLiteral("hs_create"), QStringLiteral("The skin editor of the Horvane clock."), QStringLiteral("work"),
         QStringLiteral("A work file to open."), QStringLiteral("[WORK.hs1]"), 1},
        QCoreApplication::arguments());
    // An exit code set by the command line ends the program before a window is built.
    if (line.exitCode)
        return hv::endEarly(line);

    hv::SystemEditorDesktop desktop;
    hv::Tfrm_skin window(desktop, *QRandomGenerator::global(), QCoreApplication::applicationDirPath());
    window.placeOnScreen();
    window.show();
    // A work file named on the command line (an opened file, a file dropped on the program).
    if (!line.arguments.isEmpty())
        window.openWorkFile(hv::absoluteArgument(line.arguments.constFirst()));
    return QCoreApplication::exec();
}
