#include "archive/ui/archivedialogs.h"
#include "archive/ui/tfrm_comp.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvane Skin Compress !!"));
    hv::QtArchiveDialogs dialogs;
    hv::Tfrm_comp window(dialogs);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
