#include "tools/hvskin/packcommand.h"

#include "archive/format/archiveextract.h"
#include "archive/format/archivewriter.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

struct ParsedArguments
{
    QStringList positional;
    std::optional<QString> prompt;
    std::optional<QString> label;
    std::optional<QString> user;
};

// Positional arguments in order, and the options that the command allows; nothing on a mistake.
std::optional<ParsedArguments> parseArguments(const QStringList &arguments, const QStringList &options,
                                              QString *message)
{
    ParsedArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (!arg.startsWith(u"--")) {
            parsed.positional << arg;
            continue;
        }
        if (!options.contains(arg)) {
            *message = u"unknown option \"%1\""_s.arg(arg);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            *message = u"%1 needs a value"_s.arg(arg);
            return std::nullopt;
        }
        const QString value = arguments.at(++i);
        if (arg == u"--prompt")
            parsed.prompt = value;
        else if (arg == u"--label")
            parsed.label = value;
        else
            parsed.user = value;
    }
    return parsed;
}

int refusal(ArchiveResult result, QString *message)
{
    *message = archiveMessage(result).text;
    return 1;
}

} // namespace

int runPack(const QStringList &arguments, QString *message)
{
    const std::optional<ParsedArguments> parsed = parseArguments(arguments, {u"--prompt"_s, u"--label"_s}, message);
    if (!parsed)
        return 2;
    if (parsed->positional.isEmpty()) {
        *message = u"pack needs the archive to write"_s;
        return 2;
    }
    const QStringList skins = parsed->positional.mid(1);
    const ArchiveResult result =
        packArchive(skins, parsed->prompt.value_or(QString()), parsed->label.value_or(QString()),
                    parsed->positional.first());
    return result == ArchiveResult::Ok ? 0 : refusal(result, message);
}

int runUnpack(const QStringList &arguments, QString *message)
{
    const std::optional<ParsedArguments> parsed = parseArguments(arguments, {u"--user"_s}, message);
    if (!parsed)
        return 2;
    if (parsed->positional.size() != 2 || !parsed->user) {
        *message = u"unpack needs an archive, a folder and --user TEXT"_s;
        return 2;
    }
    const QString archive = parsed->positional.at(0);
    const QString folder = parsed->positional.at(1);
    // The wizard's order: the header first, then the typed text, then the folder.
    const ArchiveHeaderCheck header = checkArchiveHeader(archive);
    if (header.status == ArchiveHeaderCheck::Status::Refused)
        return refusal(ArchiveResult::HeaderRefused, message);
    if (!isUsableUserText(*parsed->user))
        return refusal(ArchiveResult::NoUserText, message);
    createFolderPath(folder);
    const ArchiveResult result = extractArchive(archive, folder, composeUserText(header.label, *parsed->user));
    return result == ArchiveResult::Ok ? 0 : refusal(result, message);
}

} // namespace hv
