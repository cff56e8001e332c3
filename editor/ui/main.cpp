#include "editor/ui/systemeditordesktop.h"
#include "editor/ui/tfrm_skin.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hs_create"));

    hv::SystemEditorDesktop desktop;
    hv::Tfrm_skin window(desktop, *QRandomGenerator::global(), QApplication::applicationDirPath());
    window.placeOnScreen();
    window.show();
    return QApplication::exec();
}
