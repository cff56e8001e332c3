/*
 * Runs the skin editor's main window around one SkinDocument. The part buttons come from a table
 * of factories, and each click builds a fresh dialog on the document and runs it until it closes.
 * Opening, saving and resetting change the document first and then bring the title strip and the
 * preview into line with it, while a failed load or save stops at an error message. File choices,
 * messages and links go through EditorDesktop. The preview is created on first use, kept as a
 * child window and refreshed while it is visible.
 */
#include "editor/ui/tfrm_skin.h"

#include "common/guidepage.h"
#include "common/shippedfiles.h"
#include "editor/document/editorplacement.h"
#include "editor/document/skinexport.h"
#include "editor/document/workfile.h"
#include "editor/ui/bitmapdialogs.h"
#include "editor/ui/editordesktop.h"
#include "editor/ui/tfrm_alg.h"
#include "editor/ui/tfrm_alg1.h"
#include "editor/ui/tfrm_back.h"
#include "editor/ui/tfrm_bmps.h"
#include "editor/ui/tfrm_cnt1.h"
#include "editor/ui/tfrm_cunt.h"
#include "editor/ui/tfrm_info.h"
#include "editor/ui/tfrm_preview.h"
#include "editor/ui/tfrm_skey.h"
#include "editor/ui/tfrm_str1.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Gives every dialog with the plain one-argument constructor the same function signature, so that
// the table below can hold ordinary function pointers.
template<typename Dialog>
std::unique_ptr<PartDialog> make(const PartDialogContext &context)
{
    return std::make_unique<Dialog>(context);
}

// This dialog also needs the function that runs the hands editor, so the template above cannot
// make it.
std::unique_ptr<PartDialog> makeAnalogDialog(const PartDialogContext &context)
{
    return std::make_unique<Tfrm_alg1>(context, &runHandsEditor);
}

// The row of part buttons, each opening its dialog.
struct PartButton
{
    const char16_t *name;
    const char16_t *caption;
    std::unique_ptr<PartDialog> (*make)(const PartDialogContext &);
};

// The buttons appear from left to right in this order. A new part needs one line here, but the row
// has little width to spare: eleven buttons already fill 602 of the 620 pixels.
constexpr PartButton partButtons[] = {
    {u"skin_btnBmp1", u"bmp.1", &make<Tfrm_bmp1>},
    {u"skin_btnBmp2", u"bmp.2", &make<Tfrm_bmp2>},
    {u"skin_btnBmp3", u"bmp.3", &make<Tfrm_bmp3>},
    {u"skin_btnBmpSet", u"bmp設定", &make<Tfrm_bmps>},
    {u"skin_btnBack", u"背景", &make<Tfrm_back>},
    {u"skin_btnCnt1", u"数字", &make<Tfrm_cnt1>},
    {u"skin_btnStr1", u"文字", &make<Tfrm_str1>},
    {u"skin_btnAlg1", u"アナログ", &makeAnalogDialog},
    {u"skin_btnCunt", u"カウント", &make<Tfrm_cunt>},
    {u"skin_btnSkey", u"ショート", &make<Tfrm_skey>},
    {u"skin_btnInfo", u"情報", &make<Tfrm_info>},
};

// Sets the object name as well as the caption, so an item can be found by a name that does not
// change with the visible text.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

// The desktop and the random generator are held by reference and must outlive the window. The
// document starts with its own defaults, and no work file is loaded here.
Tfrm_skin::Tfrm_skin(EditorDesktop &desktop, QRandomGenerator &random, QString programDir,
                     QLocale::Language systemLanguage, QWidget *parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_random(random)
    , m_programDir(std::move(programDir))
    , m_systemLanguage(systemLanguage)
{
    setObjectName(u"frm_skin"_s);
    setWindowTitle(QString::fromUtf16(skinWindowTitle));
    // A fixed window with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(editorFont(font()));
    buildControls();
    buildMenus();
    // Comes after the controls and menus are built, because the size hint has to include both the
    // fixed client area and the menu bar.
    setFixedSize(sizeHint());
}

Tfrm_skin::~Tfrm_skin() = default;

void Tfrm_skin::buildControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(clientSize);
    setCentralWidget(client);

    m_label = new QLabel(QString::fromUtf16(skinWindowLabel), client);
    m_label->setObjectName(u"skin_lblTitle"_s);
    m_label->setGeometry(0, 0, clientSize.width(), 22);
    m_label->setIndent(8);
    // A label does not paint its own background by default; without this the grey of the palette
    // below would not show.
    m_label->setAutoFillBackground(true);
    QPalette strip = m_label->palette();
    strip.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    strip.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(strip);

    constexpr int buttonWidth = 52;
    constexpr int gap = 3;
    // Centres the row. The last button has no gap after it, hence the added gap: (620 - 11 * 55 +
    // 3) / 2 = 9 pixels are left on each side.
    int left = (clientSize.width() - int(std::size(partButtons)) * (buttonWidth + gap) + gap) / 2;
    for (const PartButton &part : partButtons) {
        auto *button = new QPushButton(QString::fromUtf16(part.caption), client);
        button->setObjectName(QString::fromUtf16(part.name));
        button->setGeometry(left, 25, buttonWidth, 24);
        left += buttonWidth + gap;
        // Capturing the entry by reference works after the loop has ended because the table has
        // static storage. The value of left, in contrast, changes with each turn and is used right
        // away.
        connect(button, &QPushButton::clicked, this, [this, &part] { openPart(part.make); });
    }

    auto *exportButton = new QPushButton(u"メイン画面の [ スキンファイル ] を作成する"_s, client);
    exportButton->setObjectName(u"skin_saveMain"_s);
    exportButton->setGeometry(8, 51, clientSize.width() - 16, 24);
    connect(exportButton, &QPushButton::clicked, this, &Tfrm_skin::skin_saveMain_Click);
}

void Tfrm_skin::buildMenus()
{
    QMenu *file = menuBar()->addMenu(u"ファイル(&F)"_s);
    file->setObjectName(u"menu_file"_s);
    connect(addItem(file, u"file_open"_s, u"開く(&O)"_s), &QAction::triggered, this, &Tfrm_skin::file_open_Click);
    connect(addItem(file, u"file_save"_s, u"保存(&S)"_s), &QAction::triggered, this, &Tfrm_skin::file_save_Click);
    file->addSeparator();
    connect(addItem(file, u"file_exit"_s, u"終了(&X)"_s), &QAction::triggered, this, &QWidget::close);

    QMenu *format = menuBar()->addMenu(u"初期化(&T)"_s);
    format->setObjectName(u"menu_format"_s);
    connect(addItem(format, u"format_main"_s, u"メイン画面の設定を初期化(&M)"_s), &QAction::triggered, this,
            &Tfrm_skin::format_main_Click);

    QMenu *view = menuBar()->addMenu(u"表示(&V)"_s);
    view->setObjectName(u"menu_view"_s);
    QAction *preview = addItem(view, u"view_preview"_s, u"プレビュー(&P)"_s);
    // The shortcut belongs to the menu action, so Ctrl+P and the menu item run the same handler.
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(preview, &QAction::triggered, this, &Tfrm_skin::view_preview_Click);

    QMenu *help = menuBar()->addMenu(u"ヘルプ(&H)"_s);
    help->setObjectName(u"menu_help"_s);
    connect(addItem(help, u"ver_help"_s, u"HV Skin Create !! ヘルプ(&G)"_s), &QAction::triggered, this,
            &Tfrm_skin::ver_help_Click);
    connect(addItem(help, u"ver_homepage"_s, u"作者のホームページ(&H)"_s), &QAction::triggered, this,
            &Tfrm_skin::ver_homepage_Click);
    help->addSeparator();
    connect(addItem(help, u"ver_version"_s, u"バージョン情報(&V)"_s), &QAction::triggered, this,
            &Tfrm_skin::ver_version_Click);
}

// Without a primary screen the window stays where the system puts it.
void Tfrm_skin::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = frameGeometry().size();
    move(mainWindowPosition(screen->geometry(), frame.width(), frame.height()));
}

void Tfrm_skin::openPart(const PartDialogFactory &factory)
{
    // Made for this opening only: each opening starts from the form's defaults, then the document.
    // The dialog shows its unconfirmed fields in the preview and, confirmed or not, the document
    // again when it closes.
    DocumentPreview *const preview = m_preview && m_preview->isVisible() ? m_preview : nullptr;
    // The preview is passed when it is visible and null otherwise, so the dialog must accept null.
    // exec() blocks until the dialog is closed, and the dialog is destroyed on return.
    const std::unique_ptr<PartDialog> dialog = factory({m_document, m_desktop, this, preview});
    dialog->exec();
}

// A hidden preview is left as it is, since view_preview_Click gives it the current fields before
// showing it again.
void Tfrm_skin::refreshPreview()
{
    if (m_preview && m_preview->isVisible())
        m_preview->showFields(m_document.fields);
}

void Tfrm_skin::view_preview_Click()
{
    // Remembered before the window is made, because placement happens on the first opening alone.
    // Later openings keep the position and size the user gave it.
    const bool first = !m_preview;
    if (first)
        m_preview = new Tfrm_preview(m_document, m_clock, this);
    // The fields go in before show(), so the canvas already has the skin's size when placeBeside
    // measures it.
    m_preview->showFields(m_document.fields);
    m_preview->show();
    if (first)
        m_preview->placeBeside(*this); // once shown, when its frame is known; sized by the skin it shows
    m_preview->raise();
}

void Tfrm_skin::showError(const QString &message)
{
    m_desktop.showMessage(this, EditorDesktop::MessageKind::Error, u"エラー"_s, message);
}

// Reads the path from the document instead of taking it as an argument, so it is called after a
// load or save has reported success.
void Tfrm_skin::showWorkFile()
{
    m_label->setText(QString::fromUtf16(skinWindowLabel) + u" - "_s + QDir::toNativeSeparators(m_document.workFilePath));
}

void Tfrm_skin::file_open_Click()
{
    // An empty result means no file was chosen, and the document stays untouched.
    if (const std::optional<QString> path = m_desktop.chooseOpenFile(this, workFileDialog))
        openWorkFile(*path);
}

void Tfrm_skin::openWorkFile(const QString &path)
{
    const WorkFileResult loaded = loadWorkFile(m_document, path);
    // On failure the title strip and the preview keep showing the document as it was, which
    // matches the rule that a failed load changes nothing.
    if (!loaded.ok) {
        showError(loaded.message);
        return;
    }
    showWorkFile();
    refreshPreview();
}

void Tfrm_skin::file_save_Click()
{
    const std::optional<QString> path = m_desktop.chooseSaveFile(this, workFileDialog);
    if (!path)
        return;
    const WorkFileResult saved = saveWorkFile(m_document, *path);
    if (!saved.ok) {
        showError(saved.message);
        return;
    }
    // The chosen file becomes the current work file, so the strip is updated just as after opening
    // one.
    showWorkFile();
    refreshPreview(); // relative bitmap paths now start from the new file's folder
}

// Does nothing unless the user confirms, because the reset discards the current settings.
void Tfrm_skin::format_main_Click()
{
    if (!m_desktop.confirm(this, u"初期化"_s, u"メイン画面の設定を初期化しますか？"_s))
        return;
    // Drops the file path from the strip, as the reset document no longer stands for the file that
    // was open.
    m_label->setText(QString::fromUtf16(skinWindowLabel));
    resetDocument(m_document);
    refreshPreview();
}

void Tfrm_skin::ver_help_Click()
{
    const QStringList folders =
        shippedDataFolders(m_programDir, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    // The last argument asks for the Japanese guide on a Japanese system. An empty result means no
    // page was found in the folders.
    const QString guide = guidePage(folders, u"hs_create", m_systemLanguage == QLocale::Japanese);
    if (!guide.isEmpty()) {
        m_desktop.openUrl(QUrl::fromLocalFile(guide));
        return;
    }
    // Lists the guide folders, derived from the same list the lookup used, in the platform's own
    // path notation so the user can check them.
    QStringList places;
    for (const QString &folder : guideFolders(folders))
        places.append(QDir::toNativeSeparators(folder));
    m_desktop.showMessage(this, EditorDesktop::MessageKind::Error, u"ヘルプ"_s,
                          u"ヘルプ (hs_create.html) が見つかりません。次のフォルダーを探しました：\n"_s
                              + places.join(u'\n'));
}

void Tfrm_skin::ver_homepage_Click()
{
    m_desktop.openUrl(QUrl(QString::fromUtf16(editorHomePage)));
}

void Tfrm_skin::ver_version_Click()
{
    m_desktop.showMessage(this, EditorDesktop::MessageKind::Information, u"バージョン情報"_s,
                          u"Horvane Skin Create !!  Version1.15"_s);
}

// Writes the skin file from the document. The title strip is left alone because it names the work
// file, not the exported one; success gives no message, while a failure is reported.
void Tfrm_skin::skin_saveMain_Click()
{
    const std::optional<QString> path = m_desktop.chooseSaveFile(this, skinFileDialog);
    if (!path)
        return;
    const SkinExportResult exported = exportSkinFile(m_document, *path, m_random);
    if (!exported.ok)
        showError(exported.message);
}

} // namespace hv
