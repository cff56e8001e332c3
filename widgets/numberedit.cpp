#include "widgets/numberedit.h"

#include "widgets/updown.h"
#include "common/editclamp.h"

#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>

namespace hv {

NumberEdit::NumberEdit(const QString &editName, const QString &upDownName, int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_upDown(new UpDown(*m_edit, this))
{
    m_edit->setObjectName(editName);
    m_upDown->setObjectName(upDownName);
    m_upDown->setRange(minimum, maximum);
    // The typed text stays clear of the arrows.
    m_edit->setTextMargins(0, 0, m_placement.inset, 0);
    m_upDown->raise();
    setFocusProxy(m_edit);
    setSizePolicy(m_edit->sizePolicy());
    connect(m_edit, &QLineEdit::textChanged, this, [this] { keepClamped(true); });
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { keepClamped(false); });
}

void NumberEdit::setRange(int minimum, int maximum)
{
    m_upDown->setRange(minimum, maximum);
    if (!m_edit->text().isEmpty())
        keepClamped(false);
}

NumberEdit::~NumberEdit()
{
    // The edit outlives this part of the object: losing the focus as it goes would finish an
    // edit on a half-destroyed NumberEdit.
    m_edit->disconnect(this);
}

void NumberEdit::setUpDownPlacement(UpDownPlacement placement)
{
    m_placement = placement;
    m_edit->setTextMargins(0, 0, placement.inset, 0);
    placeUpDown();
}

int NumberEdit::minimum() const
{
    return m_upDown->minimum();
}

int NumberEdit::maximum() const
{
    return m_upDown->maximum();
}

int NumberEdit::value() const
{
    return clampEditValue(m_edit->text(), minimum(), maximum());
}

std::optional<int> NumberEdit::number() const
{
    bool ok = false;
    const int value = QStringView(m_edit->text()).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void NumberEdit::setValue(int value)
{
    // Clamped before it is shown: an edit with a length limit would cut a long number short.
    m_edit->setText(QString::number(std::clamp(value, minimum(), maximum())));
}

QSize NumberEdit::sizeHint() const
{
    return m_edit->sizeHint();
}

QSize NumberEdit::minimumSizeHint() const
{
    return m_edit->minimumSizeHint();
}

void NumberEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_edit->setGeometry(rect());
    placeUpDown();
}

void NumberEdit::keepClamped(bool typing)
{
    // A lone minus sign waits for its digits while they are typed: clamped at once it would
    // become the minimum, and "-5" could never be typed key by key.
    if (typing && minimum() < 0 && m_edit->text() == u"-")
        return;
    const QString shown = QString::number(value());
    if (m_edit->text() != shown)
        m_edit->setText(shown);
}

void NumberEdit::placeUpDown()
{
    const QRect edit = m_edit->geometry();
    const int height = m_placement.height > 0 ? m_placement.height : edit.height() - 4;
    const int top = edit.y() + (edit.height() - height) / 2;
    m_upDown->setGeometry(edit.x() + edit.width() - m_placement.inset, top, m_placement.width, height);
}

} // namespace hv
