/*
 * Runs a five-page wizard, steps 0 to 4, that takes an archive path, a typed text and an output
 * folder, then unpacks the archive. One set of labels, edit and buttons serves all the pages:
 * showStep lays them out for a step, and the Next and Back handlers branch on m_step. What a page
 * collects must be stored in a member before the step changes, because the shared edit is refilled
 * or cleared on the way. The header check supplies the prompt for step 2 and the label that is
 * later handed to the unpacking.
 */
#include "archive/ui/tfrm_set.h"

#include "archive/format/archiveextract.h"
#include "archive/ui/archivedialogs.h"
#include "widgets/named.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

const QString windowCaption = u"Horvane Skin Setup !!  Version1.08"_s;
// Also stands in as the prompt of step 2 when the header can't be read.
const QString chooseArchiveText = u"ファイルを指定してください。"_s;
const QString chooseFolderText = u"フォルダを指定してください。"_s;

} // namespace

// The controls must exist before showStep(0), which goes through their pointers without a check.
// The initial folder is only kept here; it reaches the edit when step 3 opens.
Tfrm_set::Tfrm_set(ArchiveDialogs &dialogs, const QString &initialFolder, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_outputFolder(initialFolder)
{
    setObjectName(u"frm_set"_s);
    setWindowTitle(windowCaption);
    QFont small = font();
    // A size in pixels, because the window and its controls have fixed pixel geometry and don't
    // grow with a font given in points.
    small.setPixelSize(12);
    setFont(small);
    setFixedSize(480, 160);
    buildControls();
    showStep(0);
}

void Tfrm_set::buildControls()
{
    auto *titleBar = new QFrame(this);
    titleBar->setGeometry(0, 0, 480, 20);
    titleBar->setStyleSheet(u"background: #808080;"_s);
    m_lblTitle = named<QLabel>(titleBar, u"set_lblTitle"_s);
    m_lblTitle->setGeometry(8, 2, 464, 16);
    m_lblTitle->setStyleSheet(u"color: white;"_s);

    m_lbl1 = named<QLabel>(this, u"set_lbl1"_s);
    m_lbl2 = named<QLabel>(this, u"set_lbl2"_s);
    m_lbl3 = named<QLabel>(this, u"set_lbl3"_s);
    for (QLabel *label : {m_lbl1, m_lbl2, m_lbl3}) {
        // The prompt comes from the archive: markup in it is shown, never obeyed.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_edt1 = named<QLineEdit>(this, u"set_edt1"_s);
    m_edt2 = named<QLineEdit>(this, u"set_edt2"_s);
    m_btn1 = named<QPushButton>(this, u"set_btn1"_s, u"..."_s);

    auto *bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 120, 464, 2);
    m_btnBack = named<QPushButton>(this, u"set_btnBack"_s);
    m_btnBack->setGeometry(288, 128, 88, 24);
    m_btnNext = named<QPushButton>(this, u"set_btnNext"_s);
    m_btnNext->setGeometry(384, 128, 88, 24);

    connect(m_btnNext, &QPushButton::clicked, this, &Tfrm_set::set_btnNext_Click);
    connect(m_btnBack, &QPushButton::clicked, this, &Tfrm_set::set_btnBack_Click);
    connect(m_btn1, &QPushButton::clicked, this, &Tfrm_set::set_btn1_Click);
}

// Sets everything that differs between pages, so a step can be entered from either direction. The
// edit's text is replaced only for steps 2 and 3; on step 1 it stays as it is, so a caller must
// put the archive path there, or clear it, itself.
void Tfrm_set::showStep(int step)
{
    m_step = step;
    m_lblTitle->setText(u"セットアップ  - Step.%1"_s.arg(step));
    m_btnBack->setEnabled(step != 0);
    m_btnBack->setText(step == 4 ? u"＜ 最初に戻る "_s : u"＜ 戻る "_s);
    m_btnNext->setText(step == 4 ? u"終了"_s : u"次 ＞"_s);

    const bool hasEdit = step >= 1 && step <= 3;
    const bool hasBrowse = step == 1 || step == 3;
    m_lbl2->setVisible(step == 0 || step == 4);
    m_lbl3->hide();
    m_edt2->hide();
    m_edt1->setVisible(hasEdit);
    m_btn1->setVisible(hasBrowse);
    // On step 1 the path can't be typed: it comes from the browse button or from startWithArchive.
    m_edt1->setReadOnly(step == 1);

    // Labels are a little taller than the form's so that no line of the default font is cut.
    if (step == 0) {
        m_lbl1->setGeometry(8, 24, 464, 36);
        m_lbl2->setGeometry(8, 60, 464, 58);
        m_lbl1->setText(u"　このソフトウェアは、Horvane Skin Compress !! で作成された hvmファイルを、"
                        u"個別のスキンファイルにするためのソフトウェアです。"_s);
        m_lbl2->setText(u"　個別に分離したスキンファイルは、Horvaneというアナログ・デジタル時計ソフトで使用する事ができます。\n"
                        u"　スキンファイルを使用すると、Horvaneのデザイン（外見）を変える事ができます。"_s);
    } else if (hasEdit) {
        m_lbl1->setGeometry(8, 22, 464, 16);
        // With a browse button the edit ends at 8 + 428 = 436, four pixels before the button at
        // 440; without one it runs to 472, where the button would end.
        m_edt1->setGeometry(8, 40, hasBrowse ? 428 : 464, 20);
        m_btn1->setGeometry(440, 40, 32, 20);
        if (step == 1)
            m_lbl1->setText(chooseArchiveText);
        if (step == 2) {
            m_lbl1->setText(m_promptLine);
            m_edt1->clear();
        }
        if (step == 3) {
            m_lbl1->setText(chooseFolderText);
            m_edt1->setText(m_outputFolder);
        }
    } else {
        m_lbl1->setGeometry(8, 24, 464, 16);
        m_lbl2->setGeometry(8, 42, 464, 16);
        m_lbl1->setText(u"ファイルの作成が完了しました。"_s);
        m_lbl2->setText(u"ありがとうございました。"_s);
    }
}

void Tfrm_set::showError(const QString &text)
{
    m_dialogs.showMessage(this, {text, u"エラー"_s, ArchiveMessage::Icon::Critical});
}

// Refreshes the prompt and label from m_archivePath, which must be set beforehand. The old label
// and typed text are dropped first, so nothing from a previous archive survives. An unreadable
// header counts as a pass, with an empty label.
bool Tfrm_set::checkHeader()
{
    m_label.clear();
    m_typedText.clear();
    const ArchiveHeaderCheck check = checkArchiveHeader(m_archivePath);
    switch (check.status) {
    case ArchiveHeaderCheck::Status::Refused:
        m_dialogs.showMessage(this, archiveMessage(ArchiveResult::HeaderRefused));
        return false;
    case ArchiveHeaderCheck::Status::Accepted:
        m_promptLine = QString::fromUtf8(check.prompt);
        m_label = check.label;
        return true;
    case ArchiveHeaderCheck::Status::Unreadable:
        // Goes on with the line of step 1, never an earlier archive's prompt; the extraction
        // then reports the damage.
        m_promptLine = chooseArchiveText;
        return true;
    }
    return true;
}

void Tfrm_set::nextFromArchive()
{
    if (m_edt1->text().isEmpty()) {
        showError(u"ファイルが指定されていません。"_s);
        return;
    }
    // Remembered before the check, which reads the path from this member; Back on step 2 restores
    // it from here too.
    m_archivePath = m_edt1->text();
    if (checkHeader())
        showStep(2);
}

// A text that isUsableUserText turns down leaves the wizard on step 2 with the edit untouched, so
// the user can correct it.
void Tfrm_set::nextFromUserText()
{
    const QString typed = m_edt1->text();
    if (!isUsableUserText(typed)) {
        m_dialogs.showMessage(this, archiveMessage(ArchiveResult::NoUserText));
        return;
    }
    m_typedText = typed;
    showStep(3);
}

void Tfrm_set::nextFromFolder()
{
    const QString folder = m_edt1->text();
    if (folder.isEmpty()) {
        showError(u"フォルダが指定されていません。"_s);
        return;
    }
    m_outputFolder = folder;
    // The unpacking reports its progress through this callback, which borrows the window title;
    // the caption is put back after the call returns.
    const auto showStage = [this](ExtractionStage stage) { setWindowTitle(extractionStageText(stage)); };
    const ArchiveResult result = unpackArchive(m_archivePath, folder, m_label, m_typedText, showStage);
    if (result != ArchiveResult::Ok)
        m_dialogs.showMessage(this, archiveMessage(result));
    setWindowTitle(windowCaption);
    showStep(4);
}

void Tfrm_set::set_btnNext_Click()
{
    switch (m_step) {
    case 0:
        // The shared edit may still hold something from a later page, since Back from step 4 leads
        // to step 0 without clearing it.
        m_edt1->clear();
        showStep(1);
        break;
    case 1:
        nextFromArchive();
        break;
    case 2:
        nextFromUserText();
        break;
    case 3:
        nextFromFolder();
        break;
    default:
        close();
        break;
    }
}

// Takes the same path as a user's Next on step 1, so a refused header leaves the wizard there. The
// text is set by code, which the read-only edit allows.
void Tfrm_set::startWithArchive(const QString &path)
{
    showStep(1);
    m_edt1->setText(path);
    nextFromArchive();
}

void Tfrm_set::set_btnBack_Click()
{
    switch (m_step) {
    case 1:
        showStep(0);
        break;
    case 2:
        // The edit holds the user's text at this point, and showStep(1) wouldn't replace it.
        m_edt1->setText(m_archivePath);
        showStep(1);
        break;
    case 3:
        // Reads the header again, which also discards the typed text; step 2 then opens with an
        // empty edit.
        if (checkHeader())
            showStep(2);
        break;
    case 4:
        showStep(0);
        break;
    default:
        break;
    }
}

void Tfrm_set::set_btn1_Click()
{
    if (m_step == 1) {
        const QString archive = m_dialogs.chooseArchive(this);
        if (!archive.isEmpty())
            m_edt1->setText(archive);
    } else if (m_step == 3) {
        const QString folder = m_dialogs.chooseFolder(this, chooseFolderText);
        // A cancelled choice, or one that isn't an existing directory, leaves the edit as it was.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            m_edt1->setText(folder);
    }
}

} // namespace hv
