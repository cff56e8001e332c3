/*
 * Puts language file texts onto a dialog's controls. Descendants are indexed once by objectName,
 * then each caption and each set of list columns is looked up there and applied according to the
 * control's type. A name without a match is passed over, and a name shared by several objects
 * reaches them all. The overload taking a LanguageLoader loads the captions first and then follows
 * the same path.
 */
#include "clock/ui/controlcaptions.h"

#include "clock/core/language/languageloader.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace hv {

namespace {

// A page of a QTabWidget sits in the tab widget's stack; its caption is the tab's text.
bool setTabCaption(QWidget &page, const QString &text)
{
    // The tab widget is the page's grandparent, with the internal stack between them. Either cast
    // may give null, for instance for a page in a stack of its own, and then nothing is changed.
    auto *stack = qobject_cast<QStackedWidget *>(page.parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs || tabs->indexOf(&page) < 0)
        return false;
    tabs->setTabText(tabs->indexOf(&page), text);
    return true;
}

void setCaption(QObject &control, const QString &text)
{
    // The plain QWidget case must stay last: labels, buttons, groups, menus and combo boxes are
    // widgets too and would otherwise be tried as tab pages. A widget that is no tab page is left
    // as it is.
    if (auto *label = qobject_cast<QLabel *>(&control))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(&control))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(&control))
        group->setTitle(text);
    else if (auto *action = qobject_cast<QAction *>(&control))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(&control))
        menu->setTitle(text);
    else if (auto *combo = qobject_cast<QComboBox *>(&control))
        combo->setToolTip(text); // its items are its own
    else if (auto *widget = qobject_cast<QWidget *>(&control))
        setTabCaption(*widget, text);
}

void setColumns(QObject &control, const ListColumns &columns)
{
    // QTreeWidget derives from QTreeView, so this one cast admits both kinds of list.
    auto *view = qobject_cast<QTreeView *>(&control);
    if (!view)
        return;
    // The widths decide how many columns are handled. With 3 widths and 2 captions, the third
    // column gets an empty caption.
    const int count = int(columns.widths.size());
    if (auto *tree = qobject_cast<QTreeWidget *>(view)) {
        // The count only grows: a tree of 4 columns given 2 widths keeps all 4, and the last two
        // keep their headers.
        tree->setColumnCount(std::max(tree->columnCount(), count));
        QTreeWidgetItem *header = tree->headerItem();
        for (int c = 0; c < count; ++c)
            header->setText(c, columns.captions.value(c));
    } else if (QAbstractItemModel *model = view->model()) {
        // A model decides its own columns; only those it has are captioned.
        for (int c = 0; c < count && c < model->columnCount(); ++c)
            model->setHeaderData(c, Qt::Horizontal, columns.captions.value(c));
    }
    // Widths come last, since a column added above must exist before it can be resized.
    for (int c = 0; c < count; ++c)
        view->setColumnWidth(c, columns.widths[size_t(c)]);
}

} // namespace

void applyControlCaptions(QWidget &dialog, const ControlCaptions &captions)
{
    dialog.setWindowTitle(captions.title);

    // One walk over the dialog instead of one per key.
    QMultiHash<QString, QObject *> byName;
    // The search is recursive and asks for QObject rather than QWidget, because actions are not
    // widgets.
    for (QObject *child : dialog.findChildren<QObject *>()) {
        if (!child->objectName().isEmpty())
            byName.insert(child->objectName(), child);
    }
    for (const ControlCaption &caption : captions.controls) {
        // Equal keys lie next to each other in a QMultiHash, so the walk starts at the first match
        // and stops at the first different key.
        for (auto it = byName.constFind(caption.control); it != byName.cend() && it.key() == caption.control; ++it)
            setCaption(**it, caption.text);
    }
    for (const ListColumns &columns : captions.lists) {
        for (auto it = byName.constFind(columns.list); it != byName.cend() && it.key() == columns.list; ++it)
            setColumns(**it, columns);
    }
}

void applyControlCaptions(QWidget &dialog, CaptionForm form, LanguageLoader &language, double displayScale)
{
    applyControlCaptions(dialog, loadControlCaptions(language.resolvePath(), form, displayScale));
}

} // namespace hv
