/*
 * Keeps the launcher page's list, its selection index and the drag state, and answers user actions
 * with the change the page is to show. Changes are built by refused, which carries only a notice,
 * and counted, which carries only the count label's text; callers add further fields. The index is
 * 0-based while the label mostly counts from 1. load resets everything and comes before the other
 * operations.
 */
#include "clock/core/options/launcherpagemodel.h"

#include "clock/core/window/droppedfiles.h"

#include <algorithm>

namespace hv {

namespace {

LauncherPageChange refused(LauncherPageChange::Notice notice)
{
    LauncherPageChange change;
    change.notice = notice;
    return change;
}

LauncherPageChange counted(int number)
{
    LauncherPageChange change;
    change.count = QString::number(number);
    return change;
}

} // namespace

void LauncherPageModel::load(const QStringList &entries)
{
    // first() may not be asked for more entries than there are, hence the smaller of the two
    // numbers.
    m_entries = entries.first(std::min(entries.size(), launcherLimit));
    m_index = 0;
    m_dragging = false;
    m_dragFrom = 0;
    m_dragTo = 0;
}

LauncherPageChange LauncherPageModel::add(const QString &text)
{
    // The limit is tested before the text, so a full list reports Full even for an empty text.
    if (m_entries.size() >= launcherLimit)
        return refused(LauncherPageChange::Notice::Full);
    if (text.isEmpty())
        return refused(LauncherPageChange::Notice::EmptyEntry);
    m_entries.append(text);
    return selectLast();
}

LauncherPageChange LauncherPageModel::remove()
{
    if (m_entries.isEmpty())
        return {};
    // Only a delete leaves the index past the end, by one; the last entry is meant.
    if (!inside(m_index))
        m_index = int(m_entries.size()) - 1;
    // The index stays, so it now means the entry that followed. Deleting the last of three leaves
    // index 2 with two entries; the next delete steps back to 1.
    m_entries.removeAt(m_index);
    LauncherPageChange change = counted(m_index);
    change.clearPreview = true;
    return change;
}

LauncherPageChange LauncherPageModel::removeAll()
{
    m_entries.clear();
    m_index = 0;
    LauncherPageChange change = counted(0);
    change.clearPreview = true;
    return change;
}

LauncherPageChange LauncherPageModel::moveUp()
{
    if (m_index <= 0 || !inside(m_index))
        return {};
    m_entries.swapItemsAt(m_index, m_index - 1);
    --m_index;
    return counted(m_index + 1);
}

LauncherPageChange LauncherPageModel::moveDown()
{
    if (!inside(m_index) || m_index == m_entries.size() - 1)
        return {};
    m_entries.swapItemsAt(m_index, m_index + 1);
    ++m_index;
    return counted(m_index + 1);
}

LauncherPageChange LauncherPageModel::click(int row)
{
    if (!inside(row))
        return {};
    m_index = row;
    LauncherPageChange change = counted(row + 1);
    change.edit = m_entries.at(row);
    return change;
}

LauncherPageChange LauncherPageModel::dropFiles(const QStringList &paths)
{
    // Tested before anything is appended, so a refused drop leaves the list as it was.
    if (m_entries.size() + paths.size() > launcherLimit)
        return refused(LauncherPageChange::Notice::Full);
    if (paths.isEmpty())
        return {};
    m_entries.append(paths);
    return selectLast();
}

void LauncherPageModel::dragBegin(int row)
{
    // With row -1 no drag starts, and dragOver returns before it could use -1 as a position.
    m_dragging = inside(row);
    m_dragFrom = m_dragTo = row;
}

bool LauncherPageModel::dragOver(int row)
{
    if (!m_dragging || !inside(row))
        return false;
    m_dragTo = row;
    if (m_dragTo == m_dragFrom)
        return false;
    // The entry moves at every new row, so the start must follow it. Dragging A in A, B, C over
    // row 1 gives B, A, C, and then over row 2 gives B, C, A.
    m_entries.move(m_dragFrom, m_dragTo);
    m_dragFrom = m_dragTo;
    return true;
}

void LauncherPageModel::dragEnd()
{
    m_dragging = false;
}

LauncherPageChange LauncherPageModel::selectLast()
{
    m_index = int(m_entries.size()) - 1;
    return counted(m_index + 1);
}

} // namespace hv
