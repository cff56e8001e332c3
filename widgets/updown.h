#pragma once

#include <QWidget>

class QToolButton;

namespace hv {

class ClampedEdit;

// The pair of arrows beside a number edit. A click on an arrow, and the Up and Down keys in the
// edit, step the edit's number by one; past either end of the edit's range it wraps to the other
// end. The number is written plainly, without group separators.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(ClampedEdit &edit, QWidget *parent);

    // The edit's range.
    int minimum() const;
    int maximum() const;

    // Steps from the number the edit holds; a text that is no number counts as the minimum.
    void stepBy(int step);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    // As tall as the edit it serves.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClampedEdit &m_edit;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace hv
