#pragma once

#include "clock/platform/shell.h"

#include <QStringList>

namespace hv {

// Starts nothing: records "open <target>", "program <program> in <folder>" and
// "command <line>", and answers with `starts`.
class FakeShell final : public Shell
{
public:
    bool open(const QString &target) override
    {
        calls.append(QStringLiteral("open ") + target);
        return starts;
    }
    bool startProgram(const QString &program, const QString &workingFolder) override
    {
        calls.append(QStringLiteral("program %1 in %2").arg(program, workingFolder));
        return starts;
    }
    bool runCommand(const QString &commandLine) override
    {
        calls.append(QStringLiteral("command ") + commandLine);
        return starts;
    }

    QStringList calls;
    bool starts = true;
};

} // namespace hv
