#include "widgets/numberedit.h"

#include "widgets/updown.h"

#include <QResizeEvent>

namespace hv {

NumberEdit::NumberEdit(const QString &editName, const QString &upDownName, int minimum, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_edit(new ClampedEdit(minimum, maximum, this))
    , m_upDown(new UpDown(*m_edit, this))
{
    m_edit->setObjectName(editName);
    m_upDown->setObjectName(upDownName);
    // The typed text stays clear of the arrows.
    m_edit->setTextMargins(0, 0, m_placement.inset, 0);
    m_upDown->raise();
    setFocusProxy(m_edit);
    setSizePolicy(m_edit->sizePolicy());
}

NumberEdit::~NumberEdit()
{
    // The edit outlives this part of the object: losing the focus as it goes would finish an
    // entry still waiting for its digits and tell the listeners of a half-destroyed form.
    m_edit->blockSignals(true);
}

void NumberEdit::setRange(int minimum, int maximum)
{
    m_edit->setRange(minimum, maximum);
}

void NumberEdit::setUpDownPlacement(UpDownPlacement placement)
{
    m_placement = placement;
    m_edit->setTextMargins(0, 0, placement.inset, 0);
    placeUpDown();
}

int NumberEdit::minimum() const
{
    return m_edit->minimum();
}

int NumberEdit::maximum() const
{
    return m_edit->maximum();
}

int NumberEdit::value() const
{
    return m_edit->value();
}

std::optional<int> NumberEdit::number() const
{
    return m_edit->number();
}

void NumberEdit::setValue(int value)
{
    m_edit->setValue(value);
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

void NumberEdit::placeUpDown()
{
    const QRect edit = m_edit->geometry();
    const int height = m_placement.height > 0 ? m_placement.height : edit.height() - 4;
    const int top = edit.y() + (edit.height() - height) / 2;
    m_upDown->setGeometry(edit.x() + edit.width() - m_placement.inset, top, m_placement.width, height);
}

} // namespace hv
