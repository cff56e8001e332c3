#include "editor/ui/partdialog.h"

#include "editor/document/editorplacement.h"
#include "widgets/clampededit.h"
#include "widgets/named.h"
#include "widgets/numberedit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int margin = 8;
constexpr int buttonWidth = 92;
constexpr int buttonHeight = 28;
// The note's least height: four to five lines.
constexpr int noteMinimumHeight = 84;

// The editor's spin buttons: a 14-pixel square inside the field's right end.
constexpr NumberEdit::UpDownPlacement spinPlacement{16, 14, 14};

bool startsItem(const QString &line)
{
    return line.isEmpty() || line.front() == u'・' || line.front().isSpace();
}

bool isAsciiWord(QChar c)
{
    return c.unicode() < 0x80 && !c.isSpace();
}

// The height the note needs to show all of its text at this width, laid out as the note lays
// out its lines, so that it needs no scrolling.
int noteHeightFor(const QPlainTextEdit &note, int width)
{
    const qreal documentMargin = note.document()->documentMargin();
    const int frame = 2 * note.frameWidth();
    const qreal lineWidth = width - frame - 2 * documentMargin;
    QTextOption option;
    option.setWrapMode(note.wordWrapMode());
    qreal height = 0;
    for (const QString &paragraph : note.toPlainText().split(u'\n')) {
        QTextLayout layout(paragraph, note.font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
    }
    // The last line must clear the viewport's bottom margin, and a pixel of rounding.
    return int(std::ceil(height + 2 * documentMargin)) + frame + 2;
}

// Calls changed whenever a control under root takes another value, whatever kind of control.
void watchControls(const QWidget &root, QObject *receiver, const std::function<void()> &changed)
{
    for (const QLineEdit *edit : root.findChildren<QLineEdit *>())
        QObject::connect(edit, &QLineEdit::textChanged, receiver, changed);
    for (const QComboBox *list : root.findChildren<QComboBox *>())
        QObject::connect(list, &QComboBox::currentIndexChanged, receiver, changed);
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::toggled, receiver, changed);
    }
}

} // namespace

QString noteText(const QStringList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (i == 0) {
            text = line;
        } else if (startsItem(line) || lines[i - 1].isEmpty()) {
            text += u'\n' + line;
        } else {
            if (isAsciiWord(text.back()) && isAsciiWord(line.front()))
                text += u' ';
            text += line;
        }
    }
    return text;
}

void showNumber(QLineEdit &field, FieldRange range, int value)
{
    field.setText(QString::number(std::clamp(value, range.minimum, range.maximum)));
}

QFont editorFont(QFont base)
{
    base.setPixelSize(12);
    return base;
}

PartDialog::PartDialog(const PartDialogContext &context, const PartDialogForm &form)
    : QDialog(context.mainWindow)
    , m_context(context)
    , m_draft(context.document, context.preview, [this](SkinDocumentFields &fields) { storeDocument(fields); })
    , m_body(new QWidget(this))
    , m_foot(std::make_unique<QWidget>())
    , m_note(new QPlainTextEdit(m_foot.get()))
    , m_ok(new QPushButton(u"O.K"_s, m_foot.get()))
    , m_cancel(new QPushButton(u"キャンセル"_s, m_foot.get()))
{
    setObjectName(form.name);
    setWindowTitle(form.caption);
    setFont(editorFont(font()));
    setMinimumSize(clientSize);
    resize(clientSize);
    m_body->setMinimumWidth(clientSize.width());

    m_note->setObjectName(u"main_memo"_s);
    m_note->setReadOnly(true);
    m_note->setFocusPolicy(Qt::NoFocus);
    m_note->setMinimumHeight(noteMinimumHeight);
    m_note->setPlainText(noteText(form.note));

    m_ok->setObjectName(form.okName);
    m_ok->setFixedSize(buttonWidth, buttonHeight);
    m_cancel->setObjectName(form.cancelName);
    m_cancel->setFixedSize(buttonWidth, buttonHeight);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    buttons->addSpacing(12);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto *foot = new QHBoxLayout(m_foot.get());
    foot->setContentsMargins(margin, margin, margin, margin);
    foot->setSpacing(margin);
    foot->addWidget(m_note, 1);
    foot->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &PartDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (context.mainWindow)
        move(partDialogPosition(context.mainWindow->frameGeometry()));
}

void PartDialog::setVisible(bool visible)
{
    // Loaded once: a dialog hidden and shown again by the window system keeps what was typed.
    // Sized before the window exists: a window placed by its frame and sized afterwards would be
    // placed by its client area instead.
    if (visible && !m_loaded) {
        m_loaded = true;
        arrange();
        m_ok->setDefault(true);
        loadDocument(m_context.document.fields);
        // Watched from here on: what the document holds needs no preview.
        watchControls(*m_body, this, [this] { m_draft.showDraft(); });
    }
    QDialog::setVisible(visible);
}

void PartDialog::arrange()
{
    // Joined now, after the subclass made the body's controls, so that Tab reaches the controls
    // first and the buttons last.
    QWidget *foot = m_foot.release();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_body);
    layout->addWidget(foot, 1);
    foot->show();
    m_note->ensurePolished();
    // The note starts right below the dialog's own controls.
    const int bodyHeight = std::max(m_body->childrenRect().bottom() + 1, 0) + margin;
    m_body->setFixedHeight(bodyHeight);

    const int noteWidth = width() - 3 * margin - buttonWidth;
    const int wanted = bodyHeight + 2 * margin + noteHeightFor(*m_note, noteWidth);
    int opening = std::max(clientSize.height(), wanted);
    // Within the screen below the dialog's top. The frame is not known before the window is shown:
    // room is left for a title bar and as much again for borders and a resize handle.
    if (const QScreen *screen = this->screen()) {
        const int decorations = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int room = screen->availableGeometry().bottom() + 1 - y() - decorations;
        opening = std::min(opening, std::max(clientSize.height(), room));
    }
    resize(width(), opening);
    layout->activate();
}

void PartDialog::reject()
{
    m_draft.showDocument();
    QDialog::reject();
}

QLabel *PartDialog::heading(const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, m_body);
    label->setGeometry(geometry);
    return label;
}

QLabel *PartDialog::rowLabel(const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, m_body);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

ClampedEdit *PartDialog::numberField(const QString &name, FieldRange range, int maxLength, const QRect &geometry)
{
    auto *field = named<ClampedEdit>(m_body, name, range.minimum, range.maximum);
    field->setMaxLength(maxLength);
    field->setGeometry(geometry);
    field->setValue(range.minimum);
    return field;
}

NumberEdit *PartDialog::spinField(const QString &name, FieldRange range, int maxLength, const QRect &geometry)
{
    auto *field = new NumberEdit(name, name + u"_spin"_s, range.minimum, range.maximum, m_body);
    field->setUpDownPlacement(spinPlacement);
    field->lineEdit()->setMaxLength(maxLength);
    field->setGeometry(geometry);
    field->setValue(range.minimum);
    return field;
}

int PartDialog::numberOf(const QLineEdit &field, int fallback)
{
    bool ok = false;
    const int value = field.text().toInt(&ok, 10);
    return ok ? value : fallback;
}

void PartDialog::confirm()
{
    storeDocument(m_context.document.fields);
    m_draft.showDocument();
    accept();
}

} // namespace hv
