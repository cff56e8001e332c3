#pragma once

#include "editor/ui/partdialog.h"

#include <QPoint>

#include <vector>

class QComboBox;

namespace hv {

// The captions of the display modes, by stored value.
const QStringList &displayModeCaptions();
const QStringList &countdownModeCaptions();

// The combo boxes the part dialogs use: a drop-down list of these items, the first selected.
QComboBox *modeList(const QString &name, const QStringList &captions, const QRect &geometry, QWidget *parent);

// The longest description string a display takes; it is kept as typed, tokens unchecked.
inline constexpr int descriptionLimit = 10;

// A field for a description string: fixed pitch, so the two-character tokens line up.
QLineEdit *descriptionField(const QString &name, const QRect &geometry, QWidget *parent);

// What one digit, string or countdown display holds in the document.
struct DisplayValues
{
    int mode = 0;
    int set = 0;
    QString format;
    QPoint position;
};

// How a dialog of displays names its controls and reaches its fields.
struct DisplayKind
{
    QString group;         // main_cmb<group>Sts<i>, main_edt<group>Use<i>, ...
    int count;             // displays in the dialog
    bool numbered;         // a lone display has neither a number behind its names nor row numbers
    QStringList modes;     // the mode list's items
    DisplayValues (*read)(const SkinDocumentFields &, int display);
    void (*write)(SkinDocumentFields &, int display, const DisplayValues &);
};

// A dialog of displays drawn from picture sets: how each is drawn, its set, its description
// string and its place, as four groups of one row per display.
class DisplayDialog : public PartDialog
{
    Q_OBJECT

public:
    DisplayDialog(const PartDialogContext &context, const PartDialogForm &form, const DisplayKind &kind);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    struct Row
    {
        QComboBox *mode;
        NumberEdit *set;
        QLineEdit *format;
        QLineEdit *x;
        QLineEdit *y;
    };

    const DisplayKind m_kind;
    std::vector<Row> m_rows;
};

} // namespace hv
