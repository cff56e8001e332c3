#pragma once

#include <QLineEdit>

#include <optional>

namespace hv {

// An edit that holds a decimal number within [minimum, maximum]. Whatever is typed is replaced at
// once by the number clamped to the range (a text that is no number counts as the minimum), with
// one exception where the range allows negatives: an entry that more digits can still bring into
// the range, a lone minus sign or a minus sign and digits above the maximum, waits for them until
// editing ends and is clamped then. Starts empty.
//
//     auto *left = named<ClampedEdit>(this, u"move_edtLeft"_s, ranges.leftMin, ranges.leftMax);
//     left->setValue(initial.x());
class ClampedEdit : public QLineEdit
{
    Q_OBJECT

public:
    ClampedEdit(int minimum, int maximum, QWidget *parent);

    // A text already there is clamped to the new range.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // The number shown, clamped; the minimum while the text is no number.
    int value() const;
    // The number the text holds; nothing for a text that is no number.
    std::optional<int> number() const;
    // Clamped before it is shown: a length limit would cut a long number short.
    void setValue(int value);

Q_SIGNALS:
    // The text changed and holds its final number: neither a text about to be replaced nor an
    // entry waiting for its digits.
    void valueSettled(int value);

private:
    void keepClamped(bool typing);

    int m_minimum;
    int m_maximum;
};

} // namespace hv
