#include "tools/hvskin/commandline.h"

#include "clock/core/settings/settingkeys.h"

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

QDateTime parseLocalTime(const QString &text)
{
    for (const QString &format : {u"yyyy-MM-dd HH:mm:ss.zzz"_s, u"yyyy-MM-dd HH:mm:ss"_s}) {
        const QDateTime at = QDateTime::fromString(text, format);
        if (at.isValid())
            return at;
    }
    return {};
}

std::optional<QString> applySetting(Settings &settings, const QString &assignment)
{
    const qsizetype eq = assignment.indexOf(u'=');
    if (eq <= 0)
        return u"--set wants KEY=VALUE, not \"%1\""_s.arg(assignment);
    const QString key = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    const SettingKey *row = findSettingKey(key);
    if (!row)
        return u"unknown settings key \"%1\""_s.arg(key);
    if (row->text) {
        settings.*row->text = value;
        return std::nullopt;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return u"the value of %1 must be an integer, not \"%2\""_s.arg(key, value);
    settings.*row->number = number;
    return std::nullopt;
}

} // namespace hv
