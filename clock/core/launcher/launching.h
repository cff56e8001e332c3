#pragma once

#include "clock/core/launcher/launcherclass.h"

#include <QString>

namespace hv {

class Shell;

// What the shell is given for an entry.
struct LaunchRequest
{
    QString target;        // the entry, or "mailto:" and the entry
    QString workingFolder; // the entry's folder part; empty for mail
    bool program = false;  // started as a program rather than opened
    bool operator==(const LaunchRequest &) const = default;
};

// Everything up to and including the entry's last '/' or '\\'; empty when it has none.
QString launcherFolderPart(const QString &entry);

LaunchRequest launchRequest(const QString &entry, LauncherClass launcherClass);

// A launcher menu item's click: classifies the entry against the disk and hands it to the shell.
// A failure is not reported: the menu has closed and the user sees that nothing opened.
void launch(const QString &entry, Shell &shell);

// An alarm's "run or open a file": a program (isProgram, asked of the disk) is started in the
// path's folder part, anything else opened as it stands; never taken for a web or mail address.
void openOrStart(const QString &path, Shell &shell);

} // namespace hv
