/*
 * Turns an entry into a request and hands it to the shell. launch uses the full classification,
 * openOrStart only tells programs from the rest, and both end in hand().
 */
#include "clock/core/launcher/launching.h"

#include "clock/platform/shell.h"

namespace hv {

QString launcherFolderPart(const QString &entry)
{
    // Without a separator the index is -1 + 1 = 0, which gives an empty folder.
    return entry.first(std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\')) + 1);
}

LaunchRequest launchRequest(const QString &entry, LauncherClass launcherClass)
{
    switch (launcherClass) {
    case LauncherClass::Program:
        return {entry, launcherFolderPart(entry), true};
    case LauncherClass::Mail:
        return {QStringLiteral("mailto:") + entry, {}, false};
    case LauncherClass::Web:
    case LauncherClass::Other:
        break;
    }
    // The folder part is filled in here too, but hand() passes it on only for programs.
    return {entry, launcherFolderPart(entry), false};
}

namespace {

void hand(const LaunchRequest &request, Shell &shell)
{
    if (request.program)
        shell.startProgram(request.target, request.workingFolder);
    else
        shell.open(request.target);
}

} // namespace

void launch(const QString &entry, Shell &shell)
{
    hand(launchRequest(entry, classify(entry, fileFacts(entry))), shell);
}

void openOrStart(const QString &path, Shell &shell)
{
    const bool program = isProgram(path, fileFacts(path));
    // Passing Other keeps a path such as "a@bc" from gaining the "mailto:" prefix.
    hand(launchRequest(path, program ? LauncherClass::Program : LauncherClass::Other), shell);
}

} // namespace hv
