#pragma once

#include "widgets/clampededit.h"

#include <QWidget>

#include <optional>

namespace hv {

class UpDown;

// A ClampedEdit with its up-down inside the edit's right end. The edit starts empty.
//
//     auto *count = new NumberEdit(u"clip_edtRecCount"_s, u"clip_updwRecCount"_s, 1, 100, group);
//     count->setValue(settings.clipRecCount);
class NumberEdit : public QWidget
{
    Q_OBJECT

public:
    // Where the up-down sits: its left edge inset from the edit's right end, its size. A height of
    // 0 follows the edit, 2 px clear of its top and bottom; a set height is centred.
    struct UpDownPlacement
    {
        int inset = 18;
        int width = 16;
        int height = 0;
    };

    NumberEdit(const QString &editName, const QString &upDownName, int minimum, int maximum, QWidget *parent);
    ~NumberEdit() override;

    // A text already there is clamped to the new range.
    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;

    // The number shown, clamped; the minimum while the edit is empty.
    int value() const;
    // The number the text holds; nothing for a text that is no number.
    std::optional<int> number() const;
    void setValue(int value);

    void setUpDownPlacement(UpDownPlacement placement);

    ClampedEdit *lineEdit() const { return m_edit; }
    UpDown *upDown() const { return m_upDown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeUpDown();

    ClampedEdit *m_edit;
    UpDown *m_upDown;
    UpDownPlacement m_placement;
};

} // namespace hv
