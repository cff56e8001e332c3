#pragma once

#include "clock/platform/shell.h"

#include <QUrl>

namespace hv {

// What a target names: an address with a scheme (http:, mailto:, file:), a web address that
// starts with "www.", or else a local path.
QUrl shellTargetUrl(const QString &target);

// QDesktopServices for documents and addresses, detached processes for programs and commands.
class SystemShell final : public Shell
{
public:
    bool open(const QString &target) override;
    bool startProgram(const QString &program, const QString &workingFolder) override;
    bool runCommand(const QString &commandLine) override;
};

} // namespace hv
