#pragma once

#include <QCommandLineParser>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace hv {

// Reads the arguments that follow a command's name with the command's own parser, whose options
// all take a value; single-dash words are whole option names ("-o"). Nothing when they parse,
// else the message for the user: the first unknown option, or the last left without its value.
std::optional<QString> parseCommandArguments(QCommandLineParser &parser, const QStringList &arguments);

// Every option given and its value, in the order given: checks then name the first mistake.
QList<std::pair<QString, QString>> optionsInOrder(const QCommandLineParser &parser);

// "YYYY-MM-DD hh:mm:ss" with or without ".zzz", local time; invalid when it is neither.
QDateTime parseLocalTime(const QString &text);

struct Settings;

// `--set KEY=VALUE` on the settings: nothing when taken, else what is wrong with it.
std::optional<QString> applySetting(Settings &settings, const QString &assignment);

} // namespace hv
