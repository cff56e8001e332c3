#pragma once

#include "clock/core/language/languagetable.h"
#include "clock/core/window/movedialog.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpacerItem;

namespace hv {

class ClampedEdit;
class LanguageLoader;
class UpDown;

// What the dialog shows each time it opens.
struct MoveDialogOpening
{
    MoveDialogStart start;   // ranges and the start values inside them
    QPoint windowPos;        // the clock window's place: kept for an edge that cannot be read
    bool stayOnTop = false;  // frmTopCheck or frmBottomCheck
    LanguageFont font;       // font 1 as the language file gives it
    double displayScale = 1.0;
    QString leftCaption;     // the edits' labels, from the language table
    QString topCaption;
};

// Sets the clock window's place by numbers. It never moves the window itself: OK hides the
// dialog and then says where the window is to go.
//
//     if (!move.isVisible())
//         move.prepare(opening, languageLoader);
//     move.exec();                              // the menu command
//     move.move(besideButton); move.show();     // the Move skin button
//     connect(&move, &Tfrm_move::moveConfirmed, this, ...);
class Tfrm_move : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrm_move(QWidget *parent = nullptr);

    // Font, caption from the language file, ranges and start values, stay-on-top; the dialog
    // takes its final size here, so it can be placed before it is shown.
    void prepare(const MoveDialogOpening &opening, LanguageLoader &language);

    // The entered left and top, each within its range; an edge that is no number (a lone minus
    // sign) stays where the window is.
    QPoint position() const;

    // Escape is OK.
    void reject() override;

Q_SIGNALS:
    // OK was pressed (also by Enter or Escape) and the dialog has closed.
    void moveConfirmed(QPoint topLeft);

protected:
    // Closing by the title bar, or by the clock when the application loses activation, moves
    // nothing.
    void closeEvent(QCloseEvent *event) override;

private:
    void move_btnOkClick();

    QLabel *m_move_lblLeft;
    QLabel *m_move_lblTop;
    ClampedEdit *m_move_edtLeft;
    ClampedEdit *m_move_edtTop;
    UpDown *m_move_updwLeft;
    UpDown *m_move_updwTop;
    QPushButton *m_move_btnOk;
    QSpacerItem *m_titleRoom; // owned by the layout
    QPoint m_windowPos;
};

} // namespace hv
