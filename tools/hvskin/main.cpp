#include "tools/hvskin/packcommand.h"
#include "tools/hvskin/infocommand.h"
#include "tools/hvskin/rendercommand.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

constexpr char usage[] =
    "usage: hvskin render [SKIN.hm1] --at \"YYYY-MM-DD hh:mm:ss[.zzz]\" [--set KEY=VALUE]...\n"
    "                     [--countdown STATE:SECONDS] [--cursor X,Y] [--pressed N] -o OUT.png\n"
    "       hvskin info SKIN.hm1\n";

int fail(const QString &message, int code)
{
    QTextStream(stderr) << "hvskin: " << message << '\n' << usage << hv::packUsage;
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // Rendering needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return fail(QStringLiteral("no command given"), 2);
    const QString command = arguments.takeFirst();
    if (command == u"pack" || command == u"unpack") {
        QString message;
        const int code = command == u"pack" ? hv::runPack(arguments, &message) : hv::runUnpack(arguments, &message);
        if (code == 2)
            return fail(message, code);
        if (code != 0)
            QTextStream(stderr) << message << '\n';
        return code;
    }
    if (command == u"info") {
        const hv::InfoResult info = hv::runInfo(arguments);
        if (info.exitCode == 2)
            return fail(info.message, 2);
        QTextStream(stdout) << info.json;
        if (!info.message.isEmpty())
            QTextStream(stderr) << "hvskin: " << info.message << '\n';
        return info.exitCode;
    }
    if (command != u"render")
        return fail(QStringLiteral("unknown command \"%1\"").arg(command), 2);

    const auto parsed = hv::parseRenderArguments(arguments);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return fail(*problem, 2);
    QString error;
    const int code = hv::runRender(std::get<hv::RenderRequest>(parsed), &error);
    if (!error.isEmpty()) // also a notice of a successful render
        QTextStream(stderr) << "hvskin: " << error << '\n';
    return code;
}
