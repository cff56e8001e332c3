#pragma once

#include "editor/document/handsform.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace hv {

class NumberEdit;

// The controls of one hand in the hands editor: needle, root, centre circle, chip and picture.
// The three pages are alike; their control names end in "Hr", "Mn" or "Sd" after the hand.
class HandPage : public QWidget
{
    Q_OBJECT

public:
    // hand 0..2: hour, minute, second.
    HandPage(int hand, QWidget *parent);

    // The page's name: "短針", "長針", "秒針".
    static QString handName(int hand);

    void setForm(const HandForm &form);
    // What the controls hold; every number in its range.
    HandForm form() const;

    NumberEdit *pictureNumber() const { return m_picture.number; }

Q_SIGNALS:
    // Any control changed its value.
    void changed();

private:
    struct NeedleControls
    {
        QCheckBox *use;
        QComboBox *design;
        QComboBox *shape;
        QLineEdit *lineWidth;
        QLineEdit *overallWidth;
        QLineEdit *numerator;
        QLineEdit *denominator;
    };
    struct CentreControls
    {
        QCheckBox *use;
        QComboBox *design;
        QLineEdit *width;
    };
    struct ChipControls
    {
        QCheckBox *use;
        QComboBox *design;
        QComboBox *shape;
        QCheckBox *reverse;
        QLineEdit *width;
        QLineEdit *numerator;
        QLineEdit *denominator;
    };
    struct PictureControls
    {
        QCheckBox *use;
        NumberEdit *number;
        QCheckBox *reverse;
        QLineEdit *numerator;
        QLineEdit *denominator;
    };

    NeedleControls needleControls(int which, int hand, int column);
    // The picture's controls, framed together; suffix ends their names.
    void buildPicture(const QString &suffix);
    QCheckBox *checkBox(const QString &name, const QString &text, QWidget *parent);
    QCheckBox *checkBox(const QString &name, const QString &text, const QRect &geometry);
    QComboBox *comboBox(const QString &name, const QStringList &items, const QRect &geometry);
    // A two-character field that always holds a number 1..99.
    QLineEdit *numberEdit(const QString &name, QWidget *parent);
    // A caption and a number field after it.
    QLineEdit *numberField(const QString &name, const QString &caption, const QPoint &at, int captionWidth);

    static NeedleForm needleOf(const NeedleControls &controls);
    static void setNeedle(const NeedleControls &controls, const NeedleForm &form);

    NeedleControls m_needle;
    NeedleControls m_root;
    CentreControls m_centre;
    ChipControls m_chip;
    PictureControls m_picture;
};

} // namespace hv
