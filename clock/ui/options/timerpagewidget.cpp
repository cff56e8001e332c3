/*
 * Runs one timer page: input from the cells, the panel and dropped files goes into m_rows, and the
 * model is then told what changed so that the view follows. m_rows also holds the current row
 * number; the view's highlight is set from it and reports clicks and key moves back to it. Adding,
 * deleting, sorting and dropping commit the cell editors first, because an editor's target row is
 * remembered only by its number. The panel is separate from the list: selecting a row fills it,
 * but its values reach the rows only through Add or a drop.
 */
#include "clock/ui/options/timerpagewidget.h"

#include "clock/core/language/languagetable.h"
#include "clock/ui/options/optionsservices.h"
#include "clock/ui/options/pagewidgets.h"
#include "clock/ui/options/timercelleditor.h"
#include "clock/ui/options/timerinputpanel.h"
#include "clock/ui/options/timerlistmodel.h"
#include "clock/ui/options/timermenus.h"
#include "common/localfiles.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace hv {

namespace {

QString pageName(const TimerPageSpec &spec, QStringView part)
{
    return spec.prefix.toString() + u'_' + part.toString();
}

QString tabName(TimerPageKind kind)
{
    switch (kind) {
    case TimerPageKind::Standard: return QStringLiteral("tab_tmr");
    case TimerPageKind::Periodical: return QStringLiteral("tab_tmp");
    case TimerPageKind::Schedule: return QStringLiteral("tab_tms");
    case TimerPageKind::Countdown: return QStringLiteral("tab_tmc");
    }
    return {};
}

// The chooser's purpose: the page's input button, or a file for a list cell.
FilePurpose purpose(TimerPageKind kind, bool replace)
{
    // The tens come from the page and the units from the target: a kind of value 0 gives 11 for
    // the panel and 12 for a list cell. FilePurpose's values have to follow this scheme.
    const int base = (int(kind) + 1) * 10;
    return FilePurpose(base + (replace ? 2 : 1));
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *made = named<QPushButton>(parent, name);
    made->setText(caption);
    return made;
}

} // namespace

// The initialisers rely on the order of the members: m_spec names the list and configures the
// panel, and m_rows must exist before the model built over it.
TimerPageWidget::TimerPageWidget(TimerPageKind kind, OptionsServices &services, TimerMenus &menus, QWidget *parent)
    : QWidget(parent)
    , m_spec(timerPageSpec(kind))
    , m_services(services)
    , m_menus(menus)
    , m_rows(kind)
    , m_list(named<QTreeView>(this, pageName(m_spec, u"list")))
    , m_model(new TimerListModel(m_rows, this))
    , m_panel(new TimerInputPanel(m_spec, services.language(), services.today(), this))
{
    setObjectName(tabName(kind));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // Ten thousand rows stay quick when every row is as tall as the first.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A header click sorts m_rows itself rather than using the view's sorting, so the view's own
    // indicator stays off.
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setSortIndicatorShown(false);
    m_list->header()->setStretchLastSection(false);
    // Key presses go to the list itself, but drag and drop events go to its viewport, so each
    // needs its own filter.
    m_list->installEventFilter(this);
    // The countdown page takes dropped files in the panel's parameter field, the other pages on
    // the list.
    if (kind != TimerPageKind::Countdown) {
        m_list->setAcceptDrops(true);
        m_list->viewport()->setAcceptDrops(true);
        m_list->viewport()->installEventFilter(this);
    } else {
        m_panel->parameterEdit()->setAcceptDrops(true);
        m_panel->parameterEdit()->installEventFilter(this);
    }

    for (int column = 0; column < int(m_spec.columns.size()); ++column) {
        const TimerColumn kindOf = m_spec.columns[size_t(column)];
        const bool byMenu = kindOf == TimerColumn::TimeBase || kindOf == TimerColumn::Action;
        TimerCellEditor *editor =
            byMenu ? nullptr : new TimerCellEditor(m_spec, column, services.language(), m_list->viewport());
        if (editor)
            editor->onCommit = [this, column] { commitCell(column); };
        if (editor && editor->textEdit())
            tellWhenTextCut(*editor->textEdit());
        // Null is pushed too, so that the index in m_editors stays the column number.
        m_editors.push_back(editor);
    }
    // -1 means the column's editor was never opened; commitCell() ignores such a row.
    m_editedRows.assign(m_editors.size(), -1);
    tellWhenTextCut(*m_panel->parameterEdit());
    tellWhenTextCut(*m_panel->messageEdit());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, pageName(m_spec, u"lblTitle"), QString()));
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    auto *side = new QVBoxLayout;
    auto *add = button(this, pageName(m_spec, u"btnAdd"), QStringLiteral("Add"));
    auto *del = button(this, pageName(m_spec, u"btnDel"), QStringLiteral("Delete"));
    auto *all = button(this, pageName(m_spec, u"btnAll"), QStringLiteral("Delete all"));
    auto *reset = button(this, pageName(m_spec, u"btnFor"), QStringLiteral("Reset"));
    side->addWidget(del);
    side->addWidget(all);
    side->addStretch(1);
    listRow->addLayout(side);
    layout->addLayout(listRow, 1);
    auto *panelRow = new QHBoxLayout;
    panelRow->addWidget(m_panel, 1);
    auto *panelButtons = new QVBoxLayout;
    panelButtons->addWidget(add);
    panelButtons->addWidget(reset);
    panelButtons->addStretch(1);
    panelRow->addLayout(panelButtons);
    layout->addLayout(panelRow);

    // A click on the row already highlighted fills the panel again; the keys move the highlight.
    connect(m_list, &QTreeView::clicked, this, [this](const QModelIndex &index) { list_Click(index); });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { currentRowChanged(current); });
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        list_Click(index);
        editCell(index.row(), index.column(), QCursor::pos());
    });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A sort gives the records new row numbers, while m_editedRows would still hold the old
        // ones.
        finishEditing();
        m_rows.sort(column);
        rowsChanged();
    });
    connect(add, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(del, &QPushButton::clicked, this, [this] { btnDelClick(); });
    connect(all, &QPushButton::clicked, this, [this] { btnAllClick(); });
    connect(reset, &QPushButton::clicked, this,
            [this] { m_panel->setValues(resetPanel(m_spec.kind, m_services.today())); });
    // The select button can be absent, and selectClick() uses it without a check of its own.
    if (m_panel->selectButton())
        connect(m_panel->selectButton(), &QToolButton::clicked, this, [this] { selectClick(); });
    connect(m_panel->inputButton(), &QToolButton::clicked, this, [this] { inputClick(); });
    connect(m_panel->clearButton(), &QToolButton::clicked, this, [this] { m_panel->setAction(QStringLiteral("00"), {}); });
    connect(m_panel->testButton(), &QToolButton::clicked, this, [this] { testClick(); });
}

TimerPageWidget::~TimerPageWidget()
{
    // An editor still open commits when it loses the focus as the page goes; the page's rows are
    // gone by then.
    for (TimerCellEditor *editor : m_editors) {
        if (editor)
            editor->onCommit = nullptr;
    }
    // Closing a shown page lays the list out once more, after the rows are gone.
    m_list->selectionModel()->disconnect(this);
    // With the connection cut first, no change of the current index can reach currentRowChanged()
    // any more.
    m_list->setModel(nullptr);
}

void TimerPageWidget::load(const QStringList &lines)
{
    m_rows.load(lines, m_services.language());
    rowsChanged();
}

TimerRows::Lines TimerPageWidget::lines() const
{
    return m_rows.lines();
}

// m_rows learns the row first, because highlightCurrent() reads it from there and scrollTo() then
// uses the index just set. The panel keeps its values.
void TimerPageWidget::showRow(int row)
{
    m_rows.click(row);
    highlightCurrent();
    m_list->scrollTo(m_list->currentIndex());
    m_list->setFocus();
}

std::vector<int> TimerPageWidget::columnWidths() const
{
    std::vector<int> widths;
    for (int column = 0; column < m_model->columnCount(); ++column)
        widths.push_back(m_list->columnWidth(column));
    return widths;
}

// Calls commit() on editors that were never opened as well; their row is still -1, so a
// commitCell() that results from it changes nothing.
void TimerPageWidget::finishEditing()
{
    for (TimerCellEditor *editor : m_editors) {
        if (editor)
            editor->commit();
    }
}

void TimerPageWidget::rowsChanged()
{
    m_model->rowsReplaced();
    highlightCurrent();
}

void TimerPageWidget::highlightCurrent()
{
    const int current = m_rows.current();
    // An index past the last row (after the last row was deleted) highlights nothing.
    if (current < 0 || current >= m_model->rowCount())
        return;
    // setCurrentIndex() emits currentChanged before it returns, so the flag has to span only this
    // call. Without it, currentRowChanged() would overwrite what the user typed in the panel, for
    // example after each Add.
    m_highlighting = true;
    m_list->setCurrentIndex(m_model->index(current, 0));
    m_highlighting = false;
}

void TimerPageWidget::list_Click(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_rows.click(index.row());
    // The panel's present values go in as the starting point, whereas editCell() starts from a
    // blank TimerPanel.
    m_panel->setValues(panelFromRow(m_spec.kind, m_rows.rows().at(size_t(index.row())), m_panel->values()));
}

void TimerPageWidget::currentRowChanged(const QModelIndex &current)
{
    // An invalid index means the view has no current row; m_rows keeps the one it had.
    if (!current.isValid())
        return;
    if (m_highlighting)
        m_rows.click(current.row());
    else
        list_Click(current);
}

// The two menu columns are finished when this returns, since the menu blocks until it closes. The
// other columns only open an editor here, and the new text arrives later through commitCell().
void TimerPageWidget::editCell(int row, int column, QPoint menuPos)
{
    if (row < 0 || row >= m_model->rowCount() || column < 0 || column >= m_model->columnCount())
        return;
    const LanguageTable &language = m_services.language();
    const TimerColumn kind = m_spec.columns[size_t(column)];
    if (kind == TimerColumn::TimeBase) {
        if (const auto base = m_menus.chooseTimeBase(menuPos)) {
            m_rows.setCell(row, column, timeBaseName(*base, language));
            m_model->rowChanged(row);
        }
        return;
    }
    if (kind == TimerColumn::Action) {
        const auto action = m_menus.chooseAction(menuPos, true);
        if (!action)
            return;
        std::optional<QString> file;
        // The file is asked for before the first setCell(), so action and parameter change
        // together or not at all.
        if (isFileAction(*action)) {
            file = chooseFile(*action, true);
            if (!file)
                return; // a cancelled chooser leaves the row as it was
        }
        m_rows.setCell(row, column, actionName(*action, language));
        // An action that takes no file leaves the row's old parameter in place.
        if (file) {
            // The parameter's position is looked up because each page has its own columns; a page
            // with an action column must have a parameter column too.
            const auto parameter = std::find(m_spec.columns.begin(), m_spec.columns.end(), TimerColumn::Parameter);
            m_rows.setCell(row, int(parameter - m_spec.columns.begin()), *file);
        }
        m_model->rowChanged(row);
        return;
    }
    // Not null here: the two kinds of column without an editor have returned above.
    TimerCellEditor *editor = m_editors[size_t(column)];
    // This is where commitCell() finds its row, so it is set before the editor opens.
    m_editedRows[size_t(column)] = row;
    const QModelIndex index = m_model->index(row, column);
    // Scrolling comes first because visualRect() depends on the scroll position. Its result is in
    // viewport coordinates, which suit the editor as a child of the viewport.
    m_list->scrollTo(index);
    editor->open(panelFromRow(m_spec.kind, m_rows.rows().at(size_t(row)), TimerPanel()), m_list->visualRect(index));
}

void TimerPageWidget::commitCell(int column)
{
    const int row = m_editedRows[size_t(column)];
    // Turns away -1 and a row number that now lies past the end of the list.
    if (row < 0 || row >= int(m_rows.rows().size()))
        return;
    const TimerCellEditor &editor = *m_editors[size_t(column)];
    // Weekdays come as text straight from the editor. For other columns the edited panel is turned
    // into a whole row of texts and only this column's is taken: a commit in column 2 writes the
    // third text and leaves the row's other cells alone.
    const QString text = editor.column() == TimerColumn::Weekdays
        ? editor.weekdayText()
        : rowFromPanel(m_spec.kind, editor.edited(), m_services.language()).value(column);
    m_rows.setCell(row, column, text);
    m_model->rowChanged(row);
    // Gives the keys back to the list, where eventFilter() handles Delete, F2 and Enter.
    m_list->setFocus();
}

void TimerPageWidget::btnAddClick()
{
    finishEditing();
    const TimerRows::Outcome outcome = m_rows.add(m_panel->values(), m_services.language());
    // The two results are independent: a notice is shown whether or not a row was added.
    if (outcome.added)
        rowsChanged();
    if (outcome.notice)
        m_services.showNotice(*outcome.notice);
}

void TimerPageWidget::btnDelClick()
{
    // The Delete key comes here too. Committing after the removal would write to the wrong record:
    // with an editor open on row 3, deleting row 3 makes the old row 4 the new row 3.
    finishEditing();
    m_rows.removeCurrent();
    rowsChanged();
}

void TimerPageWidget::btnAllClick()
{
    finishEditing();
    m_rows.removeAll();
    rowsChanged();
}

void TimerPageWidget::selectClick()
{
    QToolButton *select = m_panel->selectButton();
    // The point (0, height) is the button's lower left corner, so the menu opens right below it;
    // exec() expects global coordinates.
    if (const auto base = m_menus.chooseTimeBase(select->mapToGlobal(QPoint(0, select->height()))))
        m_panel->setTimeBase(*base);
}

void TimerPageWidget::inputClick()
{
    QToolButton *input = m_panel->inputButton();
    // "No action" is hidden here; on the panel the clear button sets "00".
    const auto action = m_menus.chooseAction(input->mapToGlobal(QPoint(0, input->height())), false);
    if (!action)
        return;
    if (!isFileAction(*action)) {
        m_panel->setAction(*action, {});
        return;
    }
    // The panel changes only once a file is chosen, so cancelling keeps both its old action and
    // its parameter.
    if (const auto file = chooseFile(*action, false))
        m_panel->setAction(*action, *file);
}

void TimerPageWidget::testClick()
{
    // Tests what the panel holds now, which need not match any row of the list.
    const TimerPanel panel = m_panel->values();
    m_services.testAction(panel.action, panel.parameter, panel.message);
}

std::optional<QString> TimerPageWidget::chooseFile(QStringView action, bool replace)
{
    return m_services.chooseFile(purpose(m_spec.kind, replace), fileFilter(action));
}

void TimerPageWidget::tellWhenTextCut(QLineEdit &edit)
{
    // The callback keeps a reference to the field, which must therefore outlive it. Limit and
    // language are read when a cut happens, not when the callback is set up.
    tellWhenCut(edit, [this, &edit] { m_services.showNotice(textCutNotice(edit.maxLength(), m_services.language())); });
}

void TimerPageWidget::dropFiles(const QStringList &paths)
{
    finishEditing();
    // The panel's present values go along with the paths, and one drop can bring several notices.
    for (const Notice &notice : m_rows.drop(paths, m_panel->values(), m_services.language()))
        m_services.showNotice(notice);
    rowsChanged();
}

void TimerPageWidget::dropOnParameter(const QStringList &paths)
{
    // The hv:: is needed: inside the class the plain name would find this method instead of the
    // free function.
    const ParameterDrop drop = hv::dropOnParameter(paths, m_services.language());
    if (drop.parameter)
        m_panel->setAction(QStringLiteral("04"), *drop.parameter);
    if (drop.notice)
        m_services.showNotice(*drop.notice);
}

bool TimerPageWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Both widgets are compared on every page, but the constructor installs the filter on only one
    // of them.
    const bool dropTarget = watched == m_list->viewport() || watched == m_panel->parameterEdit();
    if (dropTarget && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves for
        // both.
        auto *drag = static_cast<QDropEvent *>(event);
        if (!localFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    }
    if (dropTarget && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localFiles(drop->mimeData());
        // Without local files the widget handles the drop itself, so plain text can still be
        // dropped into the parameter field.
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        if (watched == m_list->viewport())
            dropFiles(paths);
        else
            dropOnParameter(paths);
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_list->currentIndex();
        // The same row as the button's: the highlighted one (the last when none is).
        if (key->key() == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
        // highlightCurrent() selects column 0, so F2 or Enter right after a change of the list
        // opens the first column.
        if ((key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && current.isValid()) {
            list_Click(current);
            editCell(current.row(), current.column(),
                     m_list->viewport()->mapToGlobal(m_list->visualRect(current).bottomLeft()));
            return true;
        }
    }
    // The base class returns false, which lets the event go on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

} // namespace hv
