#include "archive/ui/archivedialogs.h"
#include "archive/ui/tfrm_set.h"
#include "common/platform/skinfolder.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horvane Skin Setup !!"));
    hv::QtArchiveDialogs dialogs;
    hv::Tfrm_set window(dialogs, hv::defaultSkinFolder());
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
