// hv_demogen: draws the pictures of the demo skins as 24-bit BMP files, encoded as the skin files
// encode their pictures, into OUTDIR/<skin>/, where each skin's work file expects them.
//
//   hv_demogen OUTDIR

#include "demo.h"

#include "common/atomicfile.h"
#include "skin/file/skinbitmap.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Drawing needs no screen; do not depend on one being there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: hv_demogen OUTDIR\n");
        return 1;
    }
    for (const auto &skin : hv::skingen::demoSkins()) {
        const QString folder = QDir(args.first()).filePath(skin.name);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "hv_demogen: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const auto &picture : skin.pictures) {
            QString error;
            const QString path = QDir(folder).filePath(picture.name + u".bmp"_s);
            if (!hv::writeFileAtomically(path, hv::encodeSkinBitmap(picture.image), &error)) {
                std::fprintf(stderr, "hv_demogen: cannot write %s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
