/*
 * Starts the packing window. The command line is read first, and an exit code from it ends the run
 * before a window is made. Skins named there go through addSkinFiles, as those from the add button
 * do, so the same limit and message apply.
 */
#include "archive/ui/archivedialogs.h"
#include "archive/ui/tfrm_comp.h"
#include "common/programstart.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = hv::startApplication<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horvane Skin Compress !!"));
    const hv::CommandLine line = hv::readCommandLine(
        {QStringLiteral("hs_compress"), QStringLiteral("Packs main skin files into one skin archive."),
         QStringLiteral("skins"), QStringLiteral("Main skin files to list, as if added."),
         QStringLiteral("[SKIN.hm1...]"), -1},
        QCoreApplication::arguments());
    if (line.exitCode)
        return hv::endEarly(line);

    // Declared before the window, which keeps a reference to it; locals are destroyed in reverse
    // order.
    hv::QtArchiveDialogs dialogs;
    hv::Tfrm_comp window(dialogs);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    if (!line.arguments.isEmpty()) {
        QStringList skins;
        for (const QString &skin : line.arguments)
            skins << hv::absoluteArgument(skin);
        window.addSkinFiles(skins);
    }
    return QCoreApplication::exec();
}
