#pragma once

#include <QString>

namespace hv {

// Hands files, addresses and commands to the desktop. Each request only starts something and
// says whether it started; what the started thing then does is its own affair.
class Shell
{
public:
    virtual ~Shell() = default;
    // A document, folder, web address or "mailto:" address, in the user's program for it.
    virtual bool open(const QString &target) = 0;
    // A program, started in the given working folder (the current one when empty).
    virtual bool startProgram(const QString &program, const QString &workingFolder) = 0;
    // The user's own command line, run by the system shell.
    virtual bool runCommand(const QString &commandLine) = 0;
};

} // namespace hv
