/*
 * Splits a list file's lines at the launcher's limit and joins them again for saving.
 */
#include "clock/core/launcher/launcherlist.h"

namespace hv {

LauncherList LauncherList::fromLines(const QStringList &lines)
{
    LauncherList list;
    list.m_entries = lines.first(std::min(lines.size(), launcherLimit));
    list.m_kept = lines.sliced(list.m_entries.size());
    return list;
}

QStringList LauncherList::toLines() const
{
    return m_entries + m_kept;
}

bool LauncherList::append(const QString &entry)
{
    // Lines are kept only while the entries fill the limit, so an append never slips in ahead of
    // them.
    if (room() <= 0)
        return false;
    m_entries.append(entry);
    return true;
}

void LauncherList::setEntries(const QStringList &entries)
{
    // Cutting comes before comparing, so extra entries past the limit do not count as a change.
    const QStringList taken = entries.first(std::min(entries.size(), launcherLimit));
    if (taken == m_entries)
        return;
    m_entries = taken;
    m_kept.clear();
}

} // namespace hv
