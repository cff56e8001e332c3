/*
 * Handles the start of a program: reads its command line, answers requests for help or version,
 * and picks the Qt platform. readCommandLine prints nothing and ends nothing; it returns texts and
 * an exit code, which endEarly then writes out and passes on. answersOnly and forcedPlatform scan
 * the raw arguments instead, because their answers are needed before an application object exists.
 */
#include "common/programstart.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace hv {

CommandLine readCommandLine(const CommandLineSpec &spec, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(spec.description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!spec.argumentName.isEmpty())
        parser.addPositionalArgument(spec.argumentName, spec.argumentHelp, spec.argumentSyntax);
    // Without this mode an option behind the command would be taken for one of the program's own
    // and refused as unknown.
    if (spec.commandTakesRest)
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    const auto usageError = [&](const QString &problem) {
        return CommandLine{2, {}, spec.program + u": "_s + problem + u"\n\n"_s + parser.helpText(), {}};
    };
    // parse() only reports, where process() would print and exit by itself; that is why help and
    // version are looked at by hand below.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // addHelpOption() also registers --help-all, as an option separate from the one it returns, so
    // it is asked for by name.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s))
        return CommandLine{0, parser.helpText(), {}, {}};
    if (parser.isSet(version))
        return CommandLine{0, spec.program + u' ' + programVersion() + u'\n', {}, {}};
    const QStringList positional = parser.positionalArguments();
    // A negative maximum means no limit; with the default of 0 a single argument is already too
    // many.
    if (spec.maxArguments >= 0 && positional.size() > spec.maxArguments)
        return usageError(u"too many arguments"_s);
    return CommandLine{std::nullopt, {}, {}, positional};
}

int endEarly(const CommandLine &line)
{
    if (!line.output.isEmpty())
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
    if (!line.error.isEmpty())
        std::fputs(line.error.toLocal8Bit().constData(), stderr);
    return line.exitCode.value_or(0);
}

QString programVersion()
{
    return QStringLiteral(HV_VERSION);
}

QString absoluteArgument(const QString &path)
{
    // Works on the text alone, so the file need not exist: from /home/u, "../a.hm1" becomes
    // /home/a.hm1. An absolute path is only tidied.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

std::optional<QByteArray> forcedPlatform(const DisplayFacts &facts, const QByteArrayList &arguments)
{
    if (!facts.wayland || !facts.x11 || facts.platformChosen)
        return std::nullopt;
    // Qt reads "-platform NAME", also with two dashes, wherever it stands, when a name follows.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "-platform" || arguments.at(i) == "--platform")
            return std::nullopt;
    }
    return QByteArrayLiteral("xcb");
}

bool answersOnly(const QByteArrayList &arguments, bool commandTakesRest)
{
    // Index 0 is the program's path. For "prog show --help" the scan stops at "show" when the
    // command takes the rest and gives false; otherwise it finds --help.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &arg = arguments.at(i);
        if (arg == "--" || (commandTakesRest && !arg.startsWith('-')))
            break; // what follows is no option of the program's
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

QByteArrayList argumentList(int argc, char *argv[])
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

void choosePlatform(const QByteArrayList &arguments)
{
    // A variable that is set but empty counts as not set.
    const DisplayFacts facts{!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), !qEnvironmentVariableIsEmpty("DISPLAY"),
                             !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")};
    if (const std::optional<QByteArray> platform = forcedPlatform(facts, arguments))
        qputenv("QT_QPA_PLATFORM", *platform);
}

} // namespace hv
