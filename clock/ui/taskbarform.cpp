/*
 * Keeps a one-pixel top-level window for its taskbar button and signals when that window leaves
 * the minimised state.
 */
#include "clock/ui/taskbarform.h"

#include "clock/core/window/displaystate.h"

#include <QEvent>

namespace hv {

TaskbarForm::TaskbarForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frm_taskbar"));
    setWindowTitle(applicationTitle.toString());
    resize(1, 1);
}

void TaskbarForm::showMinimisedButton()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    showMinimized();
}

void TaskbarForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The isMinimized() test keeps showMinimisedButton() itself from counting as a restore.
    if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        Q_EMIT restoreRequested();
}

} // namespace hv
