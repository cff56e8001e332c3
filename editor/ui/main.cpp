#include "editor/ui/systemeditordesktop.h"
#include "editor/ui/tfrm_skin.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hs_create"));

    hv::SystemEditorDesktop desktop;
    hv::Tfrm_skin window(desktop, *QRandomGenerator::global(), QApplication::applicationDirPath());
    window.placeOnScreen();
    window.show();
    // A work file named on the command line (an opened file, a file dropped on the program).
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window.openWorkFile(arguments.at(1));
    return QApplication::exec();
}
