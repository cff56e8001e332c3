#pragma once

#include "editor/document/skindocument.h"
#include "editor/ui/draftpreview.h"
#include "widgets/clampededit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hv {

class EditorDesktop;
class NumberEdit;

// What every part dialog works with: the editor's one document, the desktop for file dialogs,
// the main window it opens below, and the preview to show unconfirmed changes in, if any.
struct PartDialogContext
{
    SkinDocument &document;
    EditorDesktop &desktop;
    QWidget *mainWindow = nullptr;
    DocumentPreview *preview = nullptr;
};

// The form of one part dialog: its name, caption, the note at its foot and its two buttons.
struct PartDialogForm
{
    QString name;
    QString caption;
    QStringList note; // broken for a narrower note; shown through noteText
    QString okName = QStringLiteral("main_btnOk");
    QString cancelName = QStringLiteral("main_btnCan");
};

// The text of a note from lines whose breaks were made for a narrower note. A break
// stays around an empty line and before a line that starts a new item: one beginning with "・" or
// indented, as the token lines are. Any other line continues the sentence before it and is joined
// to it, with a blank only between two ASCII characters: Japanese runs on without one.
QString noteText(const QStringList &lines);

// A modal dialog that edits one group of document fields. Its controls are loaded from the
// document when it is first shown and stored into the document by "O.K"; "キャンセル", Escape and
// closing leave the document as it was. While it is open, the preview (if any) shows the document
// with the controls stored over it, from the first change of a control until the dialog closes.
// Subclasses build their controls on body() and say how each control maps to its field.
//
// The dialog opens at least clientSize large, tall enough for its whole note where the screen has
// room; the note takes whatever height the author gives the dialog beyond that.
//
//     Tfrm_back dialog(context);
//     if (dialog.exec() == QDialog::Accepted) ...   // the document holds the new values
class PartDialog : public QDialog
{
    Q_OBJECT

public:
    // The size every part dialog has at least.
    static constexpr QSize clientSize{620, 420};

    PartDialog(const PartDialogContext &context, const PartDialogForm &form);

    // Children of the dialog from its first showing on.
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Also what Escape and the window's close button do.
    void reject() override;
    // The first showing loads the controls from the document.
    void setVisible(bool visible) override;

protected:
    virtual void loadDocument(const SkinDocumentFields &fields) = 0;
    virtual void storeDocument(SkinDocumentFields &fields) const = 0;

    // The area above the note, where the dialog's own controls go.
    QWidget *body() const { return m_body; }
    EditorDesktop &desktop() const { return m_context.desktop; }
    // The preview to hand a dialog opened from this one, so that this one's unconfirmed fields
    // stay in view under its own; nothing when no preview is open.
    DocumentPreview *draftPreview() { return m_draft.target() ? &m_draft : nullptr; }

    // A heading of the body ("○..."), at its place.
    QLabel *heading(const QString &text, const QRect &geometry);
    QLabel *rowLabel(const QString &text, const QRect &geometry);
    // A decimal field that holds a number in range, starting at the minimum.
    ClampedEdit *numberField(const QString &name, FieldRange range, int maxLength, const QRect &geometry);
    // A number field with a spin button inside its right end, wrapping at both ends.
    NumberEdit *spinField(const QString &name, FieldRange range, int maxLength, const QRect &geometry);

    // The value a number field holds; the fallback when its text is no number.
    static int numberOf(const QLineEdit &field, int fallback);

private:
    void confirm();
    // Joins the note and the buttons below the body's controls and sizes the dialog to its note.
    void arrange();

    PartDialogContext m_context;
    DraftPreview m_draft;
    QWidget *m_body;
    std::unique_ptr<QWidget> m_foot; // the note and the buttons, owned here until first shown
    QPlainTextEdit *m_note;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_loaded = false;
};

// Shows a document value in a number field. Clamped first: a value with more digits than the
// field takes would otherwise be cut short before the field could clamp it.
void showNumber(QLineEdit &field, FieldRange range, int value);

// The editor's 12-pixel face: the platform's sans-serif, whose fallbacks draw the Japanese text.
QFont editorFont(QFont base);

} // namespace hv
