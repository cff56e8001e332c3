#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace hv {

// The launcher holds at most this many entries.
inline constexpr qsizetype launcherLimit = 100;

// What a file dropped on the clock becomes, by its extension.
enum class DropKind { Skin, Language, Launcher };

struct DroppedFile
{
    QString path;
    DropKind kind = DropKind::Launcher;
    bool operator==(const DroppedFile &) const = default;
};

struct DropPlan
{
    QList<DroppedFile> files; // in drop order
    // The launcher entries among them would pass the limit: none of them is added.
    bool launcherFull = false;
    bool operator==(const DropPlan &) const = default;
};

DropKind dropKind(const QString &path);
// What to do with the dropped paths, given the entries the launcher holds now. Skins and
// language files are taken whatever the launcher holds.
DropPlan planDrop(const QStringList &paths, qsizetype launcherEntries);

} // namespace hv
