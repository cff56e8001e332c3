// hv_skingen: draws the built-in pictures and writes them as 24-bit BMP files, encoded as the
// skin files encode their pictures.
//
//   hv_skingen OUTDIR [--qrc FILE]
//
// With --qrc it also writes the resource list, with paths relative to FILE's folder.
// The output is committed under resources/; a test regenerates it and compares bytes.

#include "pictures.h"

#include "common/atomicfile.h"
#include "skin/file/skinbitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "hv_skingen: %s\n", qPrintable(message));
    return 1;
}

QByteArray qrcText(const std::vector<hv::skingen::Picture> &pictures, const QString &qrcPath,
                   const QString &outDir)
{
    const QDir base = QFileInfo(qrcPath).absoluteDir();
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/builtin\">\n";
    for (const auto &picture : pictures) {
        const QString file = picture.name + u".bmp"_s;
        const QString relative = base.relativeFilePath(QDir(outDir).absoluteFilePath(file));
        text += "    <file alias=\"" + file.toUtf8() + "\">" + relative.toUtf8() + "</file>\n";
    }
    text += "</qresource>\n</RCC>\n";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs no screen; do not depend on one being there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QString outDir;
    QString qrcPath;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--qrc" && i + 1 < args.size())
            qrcPath = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(u'-'))
            outDir = args[i];
        else
            return fail(u"usage: hv_skingen OUTDIR [--qrc FILE]"_s);
    }
    if (outDir.isEmpty())
        return fail(u"usage: hv_skingen OUTDIR [--qrc FILE]"_s);
    if (!QDir().mkpath(outDir))
        return fail(u"cannot create %1"_s.arg(outDir));

    const auto pictures = hv::skingen::builtinPictures();
    for (const auto &picture : pictures) {
        QString error;
        const QString path = QDir(outDir).filePath(picture.name + u".bmp"_s);
        if (!hv::writeFileAtomically(path, hv::encodeSkinBitmap(picture.image), &error))
            return fail(u"cannot write %1: %2"_s.arg(path, error));
    }

    if (!qrcPath.isEmpty() && !hv::writeFileAtomically(qrcPath, qrcText(pictures, qrcPath, outDir)))
        return fail(u"cannot write %1"_s.arg(qrcPath));
    std::printf("hv_skingen: %zu pictures written to %s\n", pictures.size(), qPrintable(outDir));
    return 0;
}
