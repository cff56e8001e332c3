#include "editor/ui/partdialog.h"

#include "editor/document/editorplacement.h"
#include "widgets/clampededit.h"
#include "widgets/numberedit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int margin = 8;
constexpr int buttonWidth = 92;
constexpr int buttonHeight = 28;
constexpr int noteHeight = 84;
constexpr int bodyHeight = PartDialog::clientSize.height() - noteHeight - 2 * margin;

// The editor's spin buttons: a 14-pixel square inside the field's right end.
constexpr NumberEdit::UpDownPlacement spinPlacement{16, 14, 14};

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
    setFixedSize(clientSize);
    m_body->setGeometry(0, 0, clientSize.width(), bodyHeight);

    // Foot coordinates: the foot is put below the body when the dialog is first shown.
    const int noteTop = margin;
    const int noteWidth = clientSize.width() - 3 * margin - buttonWidth;
    m_note->setObjectName(u"main_memo"_s);
    m_note->setGeometry(margin, noteTop, noteWidth, noteHeight);
    m_note->setReadOnly(true);
    m_note->setFocusPolicy(Qt::NoFocus);
    m_note->setPlainText(form.note.join(u'\n'));

    const int buttonLeft = clientSize.width() - margin - buttonWidth;
    m_ok->setObjectName(form.okName);
    m_ok->setGeometry(buttonLeft, noteTop + 12, buttonWidth, buttonHeight);
    m_cancel->setObjectName(form.cancelName);
    m_cancel->setGeometry(buttonLeft, noteTop + 12 + buttonHeight + 8, buttonWidth, buttonHeight);
    connect(m_ok, &QPushButton::clicked, this, &PartDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (context.mainWindow)
        move(partDialogPosition(context.mainWindow->frameGeometry()));
}

void PartDialog::showEvent(QShowEvent *event)
{
    // Loaded once: a dialog hidden and shown again by the window system keeps what was typed.
    if (!m_loaded) {
        m_loaded = true;
        // Joined now, after the subclass made the body's controls, so that Tab reaches the
        // controls first and the buttons last.
        QWidget *foot = m_foot.release();
        foot->setParent(this);
        foot->setGeometry(0, bodyHeight, clientSize.width(), clientSize.height() - bodyHeight);
        foot->show();
        m_ok->setDefault(true);
        loadDocument(m_context.document.fields);
        // Watched from here on: what the document holds needs no preview.
        watchControls(*m_body, this, [this] { m_draft.showDraft(); });
    }
    QDialog::showEvent(event);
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

QLineEdit *PartDialog::numberField(const QString &name, FieldRange range, int maxLength, const QRect &geometry)
{
    auto *field = new QLineEdit(m_body);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setGeometry(geometry);
    keepInRange(*field, range.minimum, range.maximum);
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
