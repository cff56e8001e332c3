#include "clock/platform/systemshell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace hv {

QUrl shellTargetUrl(const QString &target)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};
    // Two letters at least: "C:\x" is a Windows path, not an address with scheme "C".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(text).hasMatch())
        return QUrl(text);
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text);
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool SystemShell::open(const QString &target)
{
    const QUrl url = shellTargetUrl(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemShell::startProgram(const QString &program, const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    // The child changes to its working folder before it looks for the program: a relative path
    // is the clock's own, so it is made absolute first. A bare name is still looked up in PATH.
    const bool relativePath = program.contains(u'/') && QFileInfo(program).isRelative();
    return QProcess::startDetached(relativePath ? QFileInfo(program).absoluteFilePath() : program, {}, workingFolder);
}

bool SystemShell::runCommand(const QString &commandLine)
{
    if (commandLine.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
}

} // namespace hv
