#pragma once

#include <QWidget>

namespace hv {

// Stands for the clock on the taskbar while it is minimised there: the clock window itself has
// no taskbar entry. Restoring this button brings the clock back.
class TaskbarForm : public QWidget
{
    Q_OBJECT

public:
    explicit TaskbarForm(QWidget *parent = nullptr);

    void showMinimisedButton();

Q_SIGNALS:
    void restoreRequested();

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace hv
