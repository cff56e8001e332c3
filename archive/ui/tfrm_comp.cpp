/*
 * Runs the packing window: a list of skin paths, two text fields, and buttons that add, remove and
 * pack. The list widget is the only store of the paths, and skinFiles reads them back from its
 * item texts when packing starts. Deleting works on m_rememberedIndex rather than on the widget's
 * selection, so handlers that change the list or the selection also set this index. Questions and
 * messages go through the ArchiveDialogs passed in, which must outlive the window.
 */
#include "archive/ui/tfrm_comp.h"

#include "archive/format/archivewriter.h"
#include "archive/ui/archivedialogs.h"
#include "widgets/named.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Counts QString characters, not the UTF-8 bytes the archive stores: 96 kana take 288 bytes.
constexpr int textLimit = 96;

// Returns the pointer with its own type, so a control can be made, placed and stored in one
// expression.
template<typename Widget>
Widget *placed(Widget *widget, const QRect &geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

Tfrm_comp::Tfrm_comp(ArchiveDialogs &dialogs, QWidget *parent) : QMainWindow(parent), m_dialogs(dialogs)
{
    setObjectName(u"frm_comp"_s);
    setWindowTitle(u"Horvane Skin Compress!!"_s);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    buildControls();
    buildMenu();
    // The size hint is asked for only once the controls and the menu exist, so that the fixed size
    // has room for the menu bar as well as the client area.
    setFixedSize(sizeHint());
}

void Tfrm_comp::buildControls()
{
    auto *client = new QWidget(this);
    // The controls sit at fixed positions without a layout, so the client area needs a size of its
    // own.
    client->setFixedSize(600, 388);
    setCentralWidget(client);

    m_lbl1 = placed(named<QLabel>(client, u"main_lbl1"_s, u"1行目. 文字 :"_s), {8, 10, 100, 20});
    m_edt1 = placed(named<QLineEdit>(client, u"main_edt1"_s, u"あなたの氏名を入力してください :"_s), {112, 10, 480, 22});
    m_lbl2 = placed(named<QLabel>(client, u"main_lbl2"_s, u"説明用の文字 :"_s), {8, 38, 100, 20});
    m_edt2 = placed(named<QLineEdit>(client, u"main_edt2"_s, u"使用者の名前 :"_s), {112, 38, 480, 22});
    for (QLineEdit *edit : {m_edt1, m_edt2})
        edit->setMaxLength(textLimit);

    m_list = placed(named<QListWidget>(client, u"main_list"_s), {8, 70, 488, 260});
    m_btnAdd = placed(named<QPushButton>(client, u"main_btnAdd"_s, u"追加（開く）　"_s), {504, 70, 88, 28});
    m_btnDel = placed(named<QPushButton>(client, u"main_btnDel"_s, u"× 削除 "_s), {504, 104, 88, 28});
    m_btnAll = placed(named<QPushButton>(client, u"main_btnAll"_s, u"× 全て削除 "_s), {504, 138, 88, 28});
    m_saveMain = placed(named<QPushButton>(client, u"comp_saveMain"_s, u"メイン画面のスキンファイルを、1ファイルにまとめる"_s),
                        {8, 340, 584, 40});

    connect(m_btnAdd, &QPushButton::clicked, this, &Tfrm_comp::main_btnAdd_Click);
    connect(m_btnDel, &QPushButton::clicked, this, &Tfrm_comp::main_btnDel_Click);
    connect(m_btnAll, &QPushButton::clicked, this, &Tfrm_comp::main_btnAll_Click);
    connect(m_list, &QListWidget::clicked, this, &Tfrm_comp::main_list_Click);
    connect(m_saveMain, &QPushButton::clicked, this, &Tfrm_comp::comp_saveMain_Click);
}

void Tfrm_comp::buildMenu()
{
    QAction *end = menuBar()->addAction(u"終了(&X)"_s);
    end->setObjectName(u"menu_end"_s);
    connect(end, &QAction::triggered, this, &QWidget::close);
    QAction *version = menuBar()->addAction(u"バージョン情報(&V)"_s);
    version->setObjectName(u"menu_ver"_s);
    connect(version, &QAction::triggered, this, &Tfrm_comp::menu_ver_Click);
}

// Paths come from top to bottom, which becomes the order of the skins in the archive.
QStringList Tfrm_comp::skinFiles() const
{
    QStringList paths;
    for (int row = 0; row < m_list->count(); ++row)
        paths << m_list->item(row)->text();
    return paths;
}

void Tfrm_comp::main_btnAdd_Click()
{
    addSkinFiles(m_dialogs.chooseSkinFiles(this));
}

void Tfrm_comp::addSkinFiles(const QStringList &paths)
{
    // A batch is taken whole or not at all: with 48 skins listed, 2 more fit, but 3 more would
    // make 51 and none is added. A cancelled dialog gives an empty batch, which adds nothing but
    // still resets the index below.
    if (m_list->count() + paths.size() > maxArchiveSkins)
        m_dialogs.showMessage(this, archiveMessage(ArchiveResult::TooManySkinFiles));
    else
        m_list->addItems(paths);
    m_rememberedIndex = 0;
}

void Tfrm_comp::main_btnDel_Click()
{
    const int count = m_list->count();
    if (count == 0)
        return;
    // The index may lie past the end after a save or an earlier deletion. With 4 items and index 4
    // it becomes 3, so the last item goes, and pressing again removes the new last one.
    if (m_rememberedIndex >= count)
        m_rememberedIndex = count - 1;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_list->takeItem(m_rememberedIndex);
}

void Tfrm_comp::main_btnAll_Click()
{
    m_list->clear();
    m_rememberedIndex = 0;
}

void Tfrm_comp::main_list_Click()
{
    // currentRow is -1 when no row is current; 0 is stored instead, since main_btnDel_Click
    // corrects only an index that is too high.
    m_rememberedIndex = m_list->currentRow() < 0 ? 0 : m_list->currentRow();
}

void Tfrm_comp::comp_saveMain_Click()
{
    // packArchive would also report an empty list, but only after the user had picked a file name.
    if (m_list->count() == 0) {
        m_dialogs.showMessage(this, archiveMessage(ArchiveResult::NoSkinFiles));
        return;
    }
    const QString archivePath = m_dialogs.chooseSaveFile(this);
    if (archivePath.isEmpty())
        return;
    // One past the last row, so the next deletion takes the last item. This is set before packing
    // and stays even if packing fails, but a cancelled dialog leaves the index alone.
    m_rememberedIndex = m_list->count();
    const ArchiveResult result = packArchive(skinFiles(), m_edt1->text(), m_edt2->text(), archivePath);
    m_dialogs.showMessage(this, result == ArchiveResult::Ok ? packedMessage() : archiveMessage(result));
}

void Tfrm_comp::menu_ver_Click()
{
    m_dialogs.showMessage(this, {u"Horvane Skin Compress !!  Version1.09"_s, u"バージョン情報"_s,
                                 ArchiveMessage::Icon::Information});
}

} // namespace hv
