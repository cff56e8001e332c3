#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace hv {

// What a program takes on its command line besides --help and --version.
struct CommandLineSpec
{
    QString program;        // the name in messages and in the version line
    QString description;    // the first lines of the help
    QString argumentName;   // empty: the program takes no argument
    QString argumentHelp;
    QString argumentSyntax; // how the help's usage line shows the arguments, "[SKIN.hm1]"
    int maxArguments = 0;   // -1: any number
    // The first argument is a command and everything after it is the command's own, options too.
    bool commandTakesRest = false;
};

// A command line read: the program goes on with `arguments`, or ends at once with `exitCode`
// after `output` went to standard output and `error` to standard error.
struct CommandLine
{
    std::optional<int> exitCode;
    QString output;
    QString error;
    QStringList arguments;
};

// `arguments` as QCoreApplication gives them, the program's path first. A bad option or too many
// arguments is a usage error: the problem and the help, exit code 2.
CommandLine readCommandLine(const CommandLineSpec &spec, const QStringList &arguments);
// Writes what the command line says to the program's streams and gives its exit code.
int endEarly(const CommandLine &line);

// The suite's version, the same for every program.
QString programVersion();

// A path as the user typed it, made absolute against the working folder: a path handed to
// another process or kept in a file must not depend on where this one started.
QString absoluteArgument(const QString &path);

// What the environment says about the desktop the program starts in.
struct DisplayFacts
{
    bool wayland = false;        // WAYLAND_DISPLAY is set
    bool x11 = false;            // DISPLAY is set: an X server, XWayland under a Wayland desktop
    bool platformChosen = false; // QT_QPA_PLATFORM is set
};

// The Qt platform a GUI program is to use, or nothing when Qt's own choice stands. A Wayland
// client can neither place its window nor keep it in place, and the clock needs both: under a
// Wayland desktop that offers XWayland the windows go through it, unless the user chose a
// platform (QT_QPA_PLATFORM or -platform). Without DISPLAY there is no X server to reach.
std::optional<QByteArray> forcedPlatform(const DisplayFacts &facts, const QByteArrayList &arguments);

// True when the command line only asks for the help or the version: then no display is needed.
// With `commandTakesRest`, only the words before the command are the program's own.
bool answersOnly(const QByteArrayList &arguments, bool commandTakesRest = false);

QByteArrayList argumentList(int argc, char *argv[]);

// Sets QT_QPA_PLATFORM from forcedPlatform(); before any application object exists.
void choosePlatform(const QByteArrayList &arguments);

// The application object of a GUI program: a QCoreApplication when the command line only asks
// for the help or the version (no display needed), otherwise `GuiApplication` on the platform
// choosePlatform() picks. `argc` must outlive the application.
template<typename GuiApplication>
std::unique_ptr<QCoreApplication> startApplication(int &argc, char *argv[], bool commandTakesRest = false)
{
    const QByteArrayList arguments = argumentList(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (answersOnly(arguments, commandTakesRest)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        choosePlatform(arguments);
        app = std::make_unique<GuiApplication>(argc, argv);
    }
    QCoreApplication::setApplicationVersion(programVersion());
    return app;
}

} // namespace hv
