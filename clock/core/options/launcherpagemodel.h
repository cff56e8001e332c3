#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace hv {

// What the launcher page shows after one of its operations; an empty field leaves its control as
// it is.
struct LauncherPageChange
{
    enum class Notice { None, Full, EmptyEntry };

    Notice notice = Notice::None;
    std::optional<QString> count; // laun_lblCount
    std::optional<QString> edit;  // laun_edtFile
    bool clearPreview = false;    // laun_imgIcon loses its picture, the edit keeps its text

    bool operator==(const LauncherPageChange &) const = default;
};

// The launcher page of the options dialog without its widgets: its copy of the launcher list, the
// stored selection index and the drag inside the list. The widget forwards each user action and
// shows the change it gets back.
//
//     model.load(launcher.entries());
//     show(model.add(edit.text()));
//     launcher.setEntries(model.entries());  // at OK
class LauncherPageModel
{
public:
    // The page as the dialog opens: the list (cut at the launcher's limit), index 0, no drag.
    void load(const QStringList &entries);

    const QStringList &entries() const { return m_entries; }
    // 0-based; after a delete it may stand one past the last entry.
    int index() const { return m_index; }
    bool dragging() const { return m_dragging; }

    // laun_btnAdd: refused when the list is full or the text empty.
    LauncherPageChange add(const QString &text);
    // laun_btnDel: the entry at the index, or the one before it when the index is past the end.
    // The count label then shows the index itself.
    LauncherPageChange remove();
    // laun_btnAll.
    LauncherPageChange removeAll();
    // laun_btnUp and laun_btnDown: the selected entry changes place with its neighbour.
    LauncherPageChange moveUp();
    LauncherPageChange moveDown();
    // A click on the entry in `row`.
    LauncherPageChange click(int row);
    // Files dropped on the list: all of them, or none when they would pass the limit.
    LauncherPageChange dropFiles(const QStringList &paths);

    // Mouse down on `row` (-1: not on an entry, no drag).
    void dragBegin(int row);
    // The mouse moved over `row` with the button down: the dragged entry moves there. True when
    // the list changed.
    bool dragOver(int row);
    void dragEnd();

private:
    bool inside(int row) const { return row >= 0 && row < m_entries.size(); }
    LauncherPageChange selectLast();

    QStringList m_entries;
    int m_index = 0;
    bool m_dragging = false;
    int m_dragFrom = 0;
    int m_dragTo = 0;
};

} // namespace hv
