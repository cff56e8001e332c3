/*
 * Packs skins into an archive and unpacks one, from command-line arguments. Both commands first
 * have parseTextOptions declare and read their options, then check the positional arguments, and
 * only then call the archive code. Wrong arguments give 2 with a text written here, while a
 * refusal by the archive code gives 1 with the text archiveMessage has for it. On success the
 * caller's message is left untouched.
 */
#include "tools/hvskin/packcommand.h"

#include "archive/format/archiveextract.h"
#include "archive/format/archivewriter.h"
#include "tools/hvskin/commandline.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Adds the command's text options to the parser and reads the arguments; false, with the
// message, on a mistake.
bool parseTextOptions(QCommandLineParser &parser, const QStringList &options, const QStringList &arguments,
                      QString *message)
{
    // Each option is declared with a value name, which makes QCommandLineParser demand a value
    // after it.
    for (const QString &option : options)
        parser.addOption(QCommandLineOption(option, QString(), u"TEXT"_s));
    const std::optional<QString> problem = parseCommandArguments(parser, arguments);
    if (problem)
        *message = *problem;
    return !problem;
}

int refusal(ArchiveResult result, QString *message)
{
    *message = archiveMessage(result).text;
    return 1;
}

} // namespace

int runPack(const QStringList &arguments, QString *message)
{
    QCommandLineParser parser;
    if (!parseTextOptions(parser, {u"prompt"_s, u"label"_s}, arguments, message))
        return 2;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        *message = u"pack needs the archive to write"_s;
        return 2;
    }
    // The first argument is the archive and the rest are the skins: "OUT.hvm A.hm1 B.hm1" writes A
    // and B into OUT.hvm. An option that was not given is passed as an empty string, and with no
    // skins the list is empty and packArchive's result decides.
    const ArchiveResult result = packArchive(positional.mid(1), parser.value(u"prompt"_s), parser.value(u"label"_s),
                                             positional.first());
    return result == ArchiveResult::Ok ? 0 : refusal(result, message);
}

int runUnpack(const QStringList &arguments, QString *message)
{
    QCommandLineParser parser;
    if (!parseTextOptions(parser, {u"user"_s}, arguments, message))
        return 2;
    const QStringList positional = parser.positionalArguments();
    // isSet tells a missing --user from an empty one: an empty text passes here and is judged by
    // isUsableUserText below.
    if (positional.size() != 2 || !parser.isSet(u"user"_s)) {
        *message = u"unpack needs an archive, a folder and --user TEXT"_s;
        return 2;
    }
    const QString archive = positional.at(0);
    const QString folder = positional.at(1);
    const QString user = parser.value(u"user"_s);
    // The wizard's order: the header first, then the typed text, then the folder.
    const ArchiveHeaderCheck header = checkArchiveHeader(archive);
    if (header.status == ArchiveHeaderCheck::Status::Refused)
        return refusal(ArchiveResult::HeaderRefused, message);
    if (!isUsableUserText(user))
        return refusal(ArchiveResult::NoUserText, message);
    // The label comes out of the header check, so that check has to run before this call.
    const ArchiveResult result = unpackArchive(archive, folder, header.label, user);
    return result == ArchiveResult::Ok ? 0 : refusal(result, message);
}

} // namespace hv
