#pragma once

#include "editor/document/handsform.h"
#include "editor/ui/partdialog.h"

#include <QDialog>

#include <array>
#include <optional>

class QPushButton;
class QTabWidget;

namespace hv {

class ColourSwatch;
class HandPage;

// The hands editor: needles, roots, centre circles, chips and pictures of the three hands of
// analog clock document.selectedAnalog, and their colours. It works on a copy; O.K writes the
// clock's four style strings and its colours into the document, キャンセル drops the copy. Either
// way selectedAnalog is 0 afterwards. While it is open, the preview (if any) shows the copy from
// its first change on, as the part dialogs show theirs.
class Tfrm_alg : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize clientSize{620, 360};

    Tfrm_alg(const PartDialogContext &context, QWidget *owner);

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Also what Escape and the window's close button do.
    void reject() override;

private:
    ClockHands working() const;
    void confirm();
    void editColour(SwatchId id);
    void paintSwatches();

    PartDialogContext m_context;
    std::optional<int> m_clock; // 0..2; nothing when selectedAnalog names no clock
    DraftPreview m_draft;
    ClockColours m_colours;
    QTabWidget *m_tabs;
    std::array<HandPage *, handCount> m_pages{};
    // By part, then hand: needle hour, minute, second, centre hour, ...
    std::array<ColourSwatch *, handPartCount * handCount> m_swatches{};
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// Opens the hands editor for context.document.selectedAnalog as a modal child of owner and
// returns when it has closed.
void runHandsEditor(const PartDialogContext &context, QWidget *owner);

} // namespace hv
