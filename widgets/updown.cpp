/*
 * Turns arrow clicks and the Up and Down keys into steps of a ClampedEdit's number. Both routes
 * end in stepBy, which reads the edit's value and writes the result back through its setValue. No
 * number or range is stored here, so a changed range applies from the next step.
 */
#include "widgets/updown.h"

#include "common/editclamp.h"
#include "widgets/clampededit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hv {

namespace {

QToolButton *arrow(QWidget *parent, Qt::ArrowType type)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(type);
    // Held down, an arrow keeps stepping.
    button->setAutoRepeat(true);
    // A click leaves the focus in the edit; losing it there would finish an entry still being
    // typed.
    button->setFocusPolicy(Qt::NoFocus);
    // Ignoring the height hint lets the layout squeeze both arrows into a low edit.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return button;
}

} // namespace

UpDown::UpDown(ClampedEdit &edit, QWidget *parent)
    : QWidget(parent)
    , m_edit(edit)
    , m_up(arrow(this, Qt::UpArrow))
    , m_down(arrow(this, Qt::DownArrow))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    m_edit.installEventFilter(this);
}

int UpDown::minimum() const
{
    return m_edit.minimum();
}

int UpDown::maximum() const
{
    return m_edit.maximum();
}

void UpDown::stepBy(int step)
{
    // With a range of 1 to 100, an empty edit counts as 1, so a step of -1 wraps to 100.
    m_edit.setValue(wrappedStep(m_edit.value(), step, minimum(), maximum()));
}

QSize UpDown::sizeHint() const
{
    const int height = m_edit.sizeHint().height();
    // A height of 24 gives a width of 16; a height of 15 would give 10, so 12 applies.
    return {std::max(12, height * 2 / 3), height};
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace hv
