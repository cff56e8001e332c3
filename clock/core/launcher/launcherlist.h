#pragma once

#include "clock/core/window/droppedfiles.h"

#include <QStringList>

namespace hv {

// The launcher's entries in menu order, each exactly as it was typed or dropped. A list file
// longer than the launcher's limit loses nothing: the lines past it are kept aside and written
// back after the entries until the user changes the entries.
class LauncherList
{
public:
    LauncherList() = default;

    // The first launcherLimit lines are the entries, the rest is kept.
    static LauncherList fromLines(const QStringList &lines);
    // The entries, then the kept lines: what the list file holds.
    QStringList toLines() const;

    const QStringList &entries() const { return m_entries; }
    const QStringList &kept() const { return m_kept; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QString &at(qsizetype i) const { return m_entries.at(i); }
    // How many entries can still be added.
    qsizetype room() const { return launcherLimit - m_entries.size(); }

    // Adds the entry at the end; false, and nothing added, when the list is full.
    bool append(const QString &entry);
    // The options dialog's list after OK. Different entries replace these and drop the kept
    // lines; the same entries change nothing, so an OK on another page keeps them. Entries past
    // the limit are cut off.
    void setEntries(const QStringList &entries);

    bool operator==(const LauncherList &) const = default;

private:
    QStringList m_entries;
    QStringList m_kept;
};

} // namespace hv
