#include "tools/hvskin/commandline.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// The option as the user typed it: the parser keeps only its name.
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        const QString option = argument.section(u'=', 0, 0);
        if (option == u"--"_s + name || option == u"-"_s + name)
            return option;
    }
    return u"--"_s + name;
}

} // namespace

std::optional<QString> parseCommandArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser takes the first argument for the program's name.
    if (parser.parse(QStringList{QString()} + arguments))
        return std::nullopt;
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return u"unknown option \"%1\""_s.arg(typedOption(arguments, unknown.first()));
    // Every option takes a value, and only the last argument can be left without one.
    return u"%1 needs a value"_s.arg(arguments.last());
}

QList<std::pair<QString, QString>> optionsInOrder(const QCommandLineParser &parser)
{
    QList<std::pair<QString, QString>> options;
    QHash<QString, qsizetype> seen; // how many values of each name are taken
    for (const QString &name : parser.optionNames())
        options.append({name, parser.values(name).at(seen[name]++)});
    return options;
}

} // namespace hv
