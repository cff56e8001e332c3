/*
 * Shows and edits a list of launcher entries whose state lives in m_model. Buttons, keys, mouse
 * and drops are passed to the model, which answers with a LauncherPageChange, and showChange puts
 * that answer on the page. Keys, mouse and drops arrive through an event filter on the list and
 * its viewport, ahead of the view's own handling. The list widget is only a picture of the model:
 * showEntries brings it into line and raises m_showingEntries meanwhile, so that its own signals
 * are not taken for clicks.
 */
#include "clock/ui/options/launcherpage.h"

#include "clock/core/language/languagemessage.h"
#include "clock/core/language/languagetable.h"
#include "clock/ui/options/pagewidgets.h"
#include "clock/ui/options/optionsservices.h"
#include "common/localfiles.h"

#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int previewSize = 32;

Notice notice(const LanguageTable &language, LauncherPageChange::Notice kind)
{
    // Every kind but Full gets the empty-entry message, None included, so the caller has to sort
    // out None first, as showChange does.
    if (kind == LauncherPageChange::Notice::Full)
        return {messageTexts(language, u"langOptLauncherNotAdd"), 1, false};
    // The timer pages' empty-entry message, with the launcher's own second line.
    return {messageTexts(language, {u"langOptAllTimerNotView", u"22"}), 1, false};
}

} // namespace

LauncherPage::LauncherPage(OptionsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_icons(services.fileIcons(), previewSize)
    , m_laun_lblTitle(named<QLabel>(this, u"laun_lblTitle"_s))
    , m_laun_shpFrame1(frameLine(this, u"laun_shpFrame1"_s, frameDark))
    , m_laun_shpFrame2(frameLine(this, u"laun_shpFrame2"_s, frameLight))
    , m_laun_list(named<QListWidget>(this, u"laun_list"_s))
    , m_laun_edtFile(named<QLineEdit>(this, u"laun_edtFile"_s))
    , m_laun_input(named<QPushButton>(this, u"laun_input"_s))
    , m_laun_clear(named<QPushButton>(this, u"laun_clear"_s))
    , m_laun_btnAdd(named<QPushButton>(this, u"laun_btnAdd"_s))
    , m_laun_btnDel(named<QPushButton>(this, u"laun_btnDel"_s))
    , m_laun_btnAll(named<QPushButton>(this, u"laun_btnAll"_s))
    , m_laun_btnUp(named<QPushButton>(this, u"laun_btnUp"_s))
    , m_laun_btnDown(named<QPushButton>(this, u"laun_btnDown"_s))
    , m_laun_lblCount(named<QLabel>(this, u"laun_lblCount"_s))
    , m_laun_lblIcon(named<QLabel>(this, u"laun_lblIcon"_s))
    , m_laun_imgIcon(named<QLabel>(this, u"laun_imgIcon"_s))
{
    setObjectName(u"tab_launcher"_s);
    m_laun_lblTitle->setText(u"Launcher"_s);
    m_laun_input->setText(u"..."_s);
    m_laun_clear->setText(services.language().text(u"langOptFileClear"));
    m_laun_btnAdd->setText(u"Add"_s);
    m_laun_btnDel->setText(u"Delete"_s);
    m_laun_btnAll->setText(u"Delete all"_s);
    m_laun_btnUp->setText(services.language().text(u"langOptLauncherUp"));
    m_laun_btnDown->setText(services.language().text(u"langOptLauncherDown"));
    m_laun_lblCount->setText(u"0"_s);
    m_laun_lblIcon->setText(u"Icon"_s);
    m_laun_imgIcon->setFixedSize(previewSize, previewSize);
    m_laun_imgIcon->setAlignment(Qt::AlignCenter);

    // Reordering follows the page's own mouse rule and only files from the desktop are dropped,
    // so the view's own drag and drop stays off.
    m_laun_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_laun_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    // These follow setDragDropMode because NoDragDrop itself switches accepting drops off; in the
    // other order no file could be dropped.
    m_laun_list->setAcceptDrops(true);
    m_laun_list->viewport()->setAcceptDrops(true);
    // Both are watched because key presses go to the list itself, while mouse and drop events go
    // to its viewport.
    m_laun_list->installEventFilter(this);
    m_laun_list->viewport()->installEventFilter(this);

    auto *frame = new QVBoxLayout;
    frame->setSpacing(0);
    frame->addWidget(m_laun_shpFrame1);
    frame->addWidget(m_laun_shpFrame2);
    auto *side = new QVBoxLayout;
    side->addWidget(m_laun_btnUp);
    side->addWidget(m_laun_btnDown);
    side->addStretch();
    side->addWidget(m_laun_btnDel);
    side->addWidget(m_laun_btnAll);
    side->addWidget(m_laun_lblCount, 0, Qt::AlignRight);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_laun_list, 1);
    lists->addLayout(side);
    auto *file = new QHBoxLayout;
    file->addWidget(m_laun_edtFile, 1);
    file->addWidget(m_laun_input);
    file->addWidget(m_laun_clear);
    file->addWidget(m_laun_btnAdd);
    auto *preview = new QHBoxLayout;
    preview->addWidget(m_laun_lblIcon);
    preview->addWidget(m_laun_imgIcon);
    preview->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_laun_lblTitle);
    layout->addLayout(frame);
    layout->addLayout(lists, 1);
    layout->addLayout(file);
    layout->addLayout(preview);

    // Tab runs through the file row first and reaches Up and Down last, although the layout puts
    // them beside the list above it.
    setTabOrder(m_laun_list, m_laun_edtFile);
    setTabOrder(m_laun_edtFile, m_laun_input);
    setTabOrder(m_laun_input, m_laun_clear);
    setTabOrder(m_laun_clear, m_laun_btnAdd);
    setTabOrder(m_laun_btnAdd, m_laun_btnDel);
    setTabOrder(m_laun_btnDel, m_laun_btnAll);
    setTabOrder(m_laun_btnAll, m_laun_btnUp);
    setTabOrder(m_laun_btnUp, m_laun_btnDown);

    // textChanged also fires for setText and clear, so the preview follows the chooser, the clear
    // button and showChange as well as typing.
    connect(m_laun_edtFile, &QLineEdit::textChanged, this, &LauncherPage::laun_edtFileChange);
    connect(m_laun_input, &QPushButton::clicked, this, &LauncherPage::laun_inputClick);
    connect(m_laun_clear, &QPushButton::clicked, m_laun_edtFile, &QLineEdit::clear);
    connect(m_laun_btnAdd, &QPushButton::clicked, this, &LauncherPage::laun_btnAddClick);
    connect(m_laun_btnDel, &QPushButton::clicked, this, [this] { showChange(m_model.remove()); });
    connect(m_laun_btnAll, &QPushButton::clicked, this, [this] { showChange(m_model.removeAll()); });
    connect(m_laun_btnUp, &QPushButton::clicked, this, [this] { showChange(m_model.moveUp()); });
    connect(m_laun_btnDown, &QPushButton::clicked, this, [this] { showChange(m_model.moveDown()); });
    // A press, the arrow keys, and a click on the entry already selected.
    connect(m_laun_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showingEntries)
            laun_listClick(row);
    });
    // Clicking another entry reports twice, first as a changed row on the press and then as a
    // click on the release, so the model gets the same row two times.
    connect(m_laun_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { laun_listClick(m_laun_list->row(item)); });
}

void LauncherPage::load(const QStringList &entries)
{
    m_model.load(entries);
    showEntries();
}

bool LauncherPage::eventFilter(QObject *watched, QEvent *event)
{
    // Handled here and consumed, so the list never sees the Delete key. It does the same as the
    // Delete button.
    if (watched == m_laun_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        showChange(m_model.remove());
        return true;
    }
    // listMouse returns false for everything, so listDrop gets its turn with each viewport event.
    // The two act on different event types.
    if (watched == m_laun_list->viewport())
        return listMouse(event) || listDrop(event);
    return QWidget::eventFilter(watched, event);
}

bool LauncherPage::listMouse(QEvent *event)
{
    const auto rowAt = [this](const QEvent *mouse) {
        // Below the last entry indexAt gives an invalid index, whose row is -1, so the model must
        // cope with -1.
        return m_laun_list->indexAt(static_cast<const QMouseEvent *>(mouse)->position().toPoint()).row();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The filter runs before the view, so the model knows the drag's start before the press
        // changes the current row and arrives as a click.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_model.dragBegin(rowAt(event));
        break;
    case QEvent::MouseMove:
        if (m_model.dragging()) {
            const int row = rowAt(event);
            if (m_model.dragOver(row)) {
                // The list shows the new order before the row is clicked; dragOver answers false
                // when there is nothing to redraw.
                showEntries();
                // The selection travels with the dragged entry.
                showChange(m_model.click(row));
            }
        }
        break;
    case QEvent::MouseButtonRelease:
        // Releasing any button ends the drag, not just the left one that began it.
        m_model.dragEnd();
        break;
    default:
        break;
    }
    // The view still selects under the mouse as usual.
    return false;
}

bool LauncherPage::listDrop(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events. The answer
        // is given anew on each move, and data without local files is refused.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!localFiles(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localFiles(drop->mimeData());
        drop->acceptProposedAction();
        // All paths go over in one call, so a drop of several files comes back as one change with
        // at most one notice.
        showChange(m_model.dropFiles(paths));
        return true;
    }
    default:
        return false;
    }
}

void LauncherPage::laun_edtFileChange()
{
    const QString entry = m_laun_edtFile->text();
    // Clearing avoids asking for the picture of an empty name. Any other text is looked up on each
    // change, half-typed paths included.
    if (entry.isEmpty())
        m_laun_imgIcon->clear();
    else
        m_laun_imgIcon->setPixmap(QPixmap::fromImage(m_icons.picture(entry)));
}

void LauncherPage::laun_inputClick()
{
    // A cancelled chooser leaves the edit alone. A chosen path only fills the edit; it enters the
    // list when Add is clicked.
    if (const std::optional<QString> path =
            m_services.chooseFile(FilePurpose::Launcher, u"All File (*.*)|*.*|Exe File (*.exe)|*.exe"_s))
        m_laun_edtFile->setText(*path);
}

void LauncherPage::laun_btnAddClick()
{
    // The text goes over as it stands, even when empty; a refusal comes back as a notice in the
    // change.
    showChange(m_model.add(m_laun_edtFile->text()));
}

void LauncherPage::laun_listClick(int row)
{
    showChange(m_model.click(row));
}

void LauncherPage::showChange(const LauncherPageChange &change)
{
    // The entries are redrawn for every change, while an optional part that is not set leaves its
    // widget as it was.
    showEntries();
    if (change.count)
        m_laun_lblCount->setText(*change.count);
    if (change.edit)
        m_laun_edtFile->setText(*change.edit);
    // This has to follow the edit: setting its text draws a new preview through textChanged, which
    // would undo an earlier clear.
    if (change.clearPreview)
        m_laun_imgIcon->clear();
    // The notice comes last, so the page already shows the result when the message appears.
    if (change.notice != LauncherPageChange::Notice::None)
        m_services.showNotice(notice(m_services.language(), change.notice));
}

void LauncherPage::showEntries()
{
    // clear and setCurrentRow emit currentRowChanged at once. Without the flag that would run
    // laun_listClick, which leads back here through showChange.
    m_showingEntries = true;
    const QStringList &entries = m_model.entries();
    // With an equal count the items are kept and only differing texts rewritten, so a reorder does
    // not rebuild the list in mid-drag. Turning A, B, C into A, C, B touches rows 1 and 2 and
    // leaves row 0.
    if (m_laun_list->count() == entries.size()) {
        for (int row = 0; row < m_laun_list->count(); ++row) {
            if (m_laun_list->item(row)->text() != entries.at(row))
                m_laun_list->item(row)->setText(entries.at(row));
        }
    } else {
        m_laun_list->clear();
        m_laun_list->addItems(entries);
    }
    const int index = m_model.index();
    // An index past the end selects nothing: index 2 with two entries left becomes -1, while index
    // 1 selects the last one.
    m_laun_list->setCurrentRow(index < m_laun_list->count() ? index : -1);
    m_showingEntries = false;
}

} // namespace hv
