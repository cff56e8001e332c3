/*
 * Sorts dropped paths by extension, ignoring case, and applies the launcher limit to the drop as a
 * whole.
 */
#include "clock/core/window/droppedfiles.h"

namespace hv {

DropKind dropKind(const QString &path)
{
    if (path.endsWith(u".hm1", Qt::CaseInsensitive))
        return DropKind::Skin;
    if (path.endsWith(u".str", Qt::CaseInsensitive))
        return DropKind::Language;
    return DropKind::Launcher;
}

DropPlan planDrop(const QStringList &paths, qsizetype launcherEntries)
{
    DropPlan plan;
    qsizetype forLauncher = 0;
    for (const QString &path : paths) {
        const DropKind kind = dropKind(path);
        if (kind == DropKind::Launcher)
            ++forLauncher;
        plan.files.append({path, kind});
    }
    // All or nothing: 97 entries plus 3 make 100 and fit, but 98 plus 3 drop all three, leaving
    // skins and language files in the plan.
    if (launcherEntries + forLauncher > launcherLimit) {
        plan.launcherFull = true;
        plan.files.removeIf([](const DroppedFile &file) { return file.kind == DropKind::Launcher; });
    }
    return plan;
}

} // namespace hv
