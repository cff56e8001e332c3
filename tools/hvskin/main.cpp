/*
 * Takes the first argument as a command name, finds it in a table and hands the remaining
 * arguments to that entry's function, whose return value becomes the process exit code. The small
 * wrappers fit each command's own kind of result to one signature and decide what is printed
 * where. Arguments that a command refuses end in fail, which prints the usage after the message,
 * while other errors print the message alone.
 */
#include "common/programstart.h"
#include "tools/hvskin/exportcommand.h"
#include "tools/hvskin/packcommand.h"
#include "tools/hvskin/infocommand.h"
#include "tools/hvskin/rendercommand.h"
#include "tools/hvskin/timerscommand.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Holds the lines for render and info alone; the other commands bring theirs from their headers.
// Both fail and the description in main join the pieces, so a new usage text has to be added in
// both places.
constexpr char usage[] =
    "usage: hvskin render [SKIN.hm1] --at \"YYYY-MM-DD hh:mm:ss[.zzz]\" [--set KEY=VALUE]...\n"
    "                     [--countdown STATE:SECONDS] [--cursor X,Y] [--pressed N] [--zoom PERCENT]\n"
    "                     -o OUT.png\n"
    "       hvskin info SKIN.hm1\n";

// Hands the code back so that a caller can report and leave in a single return statement.
int fail(const QString &message, int code)
{
    QTextStream(stderr) << "hvskin: " << message << '\n' << usage << hv::packUsage << hv::timersUsage << hv::exportUsage;
    return code;
}

// The packer's, the unpacker's and the editor's own messages go out as they are.
int archiveCommand(int (*run)(const QStringList &, QString *), const QStringList &arguments)
{
    QString message;
    const int code = run(arguments, &message);
    // Code 2 means the arguments were wrong, so the usage helps. With any other failure the
    // arguments were understood and the message stands alone.
    if (code == 2)
        return fail(message, code);
    if (code != 0)
        QTextStream(stderr) << message << '\n';
    return code;
}

int pack(const QStringList &arguments)
{
    return archiveCommand(hv::runPack, arguments);
}

int unpack(const QStringList &arguments)
{
    return archiveCommand(hv::runUnpack, arguments);
}

int info(const QStringList &arguments)
{
    const hv::InfoResult info = hv::runInfo(arguments);
    if (info.exitCode == 2)
        return fail(info.message, 2);
    // The JSON goes to standard output even when the exit code is 1, and the reason goes to
    // standard error, so redirected output holds nothing but JSON.
    QTextStream(stdout) << info.json;
    if (!info.message.isEmpty())
        QTextStream(stderr) << "hvskin: " << info.message << '\n';
    return info.exitCode;
}

int exportSkin(const QStringList &arguments)
{
    return archiveCommand(hv::runExport, arguments);
}

int render(const QStringList &arguments)
{
    const auto parsed = hv::parseRenderArguments(arguments);
    // The variant holds either the finished request or the text of the problem, so the std::get
    // below is reached only with a request.
    if (const QString *problem = std::get_if<QString>(&parsed))
        return fail(*problem, 2);
    QString error;
    const int code = hv::runRender(std::get<hv::RenderRequest>(parsed), &error);
    if (!error.isEmpty()) // also a notice of a successful render
        QTextStream(stderr) << "hvskin: " << error << '\n';
    return code;
}

int timers(const QStringList &arguments)
{
    const auto parsed = hv::parseTimersArguments(arguments);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return fail(*problem, 2);
    QString error;
    const int code = hv::runTimers(std::get<hv::TimersRequest>(parsed), &error);
    // The events have already been printed by runTimers itself; what is left to report here is a
    // refusal.
    if (code == 2)
        return fail(error, 2);
    return code;
}

// Every command has this one signature, which lets main call it without knowing which it is.
struct Command
{
    QStringView name;
    int (*run)(const QStringList &arguments);
};
// The names here are what main matches exactly, case included. They are spelled out again in the
// help text given to readCommandLine, which has to follow a change here.
constexpr Command commands[] = {{u"render", render}, {u"info", info}, {u"pack", pack}, {u"unpack", unpack},
                               {u"timers", timers}, {u"export", exportSkin}};

} // namespace

int main(int argc, char *argv[])
{
    // Rendering needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable has to be set before this line, because QGuiApplication picks its
    // platform plugin while it is being constructed. A value the user has set is left alone.
    const std::unique_ptr<QCoreApplication> app = hv::startApplication<QGuiApplication>(argc, argv, true);
    const QString description = (QString::fromLatin1(usage) + QString::fromLatin1(hv::packUsage)
                                 + QString::fromLatin1(hv::timersUsage) + QString::fromLatin1(hv::exportUsage))
                                    .trimmed();
    // Options before the command are hvskin's own; what follows the command is the command's.
    const hv::CommandLine line = hv::readCommandLine(
        {u"hvskin"_s, description, u"command"_s, u"render, info, pack, unpack, timers or export"_s,
         u"command [ARGUMENTS...]"_s, -1, true},
        QCoreApplication::arguments());
    if (line.exitCode)
        return hv::endEarly(line);
    if (line.arguments.isEmpty())
        return fail(u"no command given"_s, 2);
    const QString command = line.arguments.constFirst();
    const auto known = std::find_if(std::begin(commands), std::end(commands),
                                    [&command](const Command &c) { return c.name == command; });
    if (known == std::end(commands))
        return fail(u"unknown command \"%1\""_s.arg(command), 2);
    // The command's own name is dropped: "info A.hm1" calls info with just "A.hm1".
    return known->run(line.arguments.mid(1));
}
