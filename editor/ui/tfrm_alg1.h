#pragma once

#include "editor/ui/partdialog.h"

#include <array>
#include <functional>

class QComboBox;

namespace hv {

// Opens the hands editor modally for the clock in the document's selectedAnalog, with owner as
// its owner; it writes to the document itself when it is confirmed.
using HandsEditorOpener = std::function<void(const PartDialogContext &context, QWidget *owner)>;

// The three analog clocks: how each is drawn, where and how large, and the way to their hands.
// Its own fields reach the document only by O.K; the hands editor it opens stores at once, so
// hands confirmed there stay even when this dialog is cancelled.
class Tfrm_alg1 : public PartDialog
{
    Q_OBJECT

public:
    // Without an opener the hands buttons are disabled.
    Tfrm_alg1(const PartDialogContext &context, HandsEditorOpener opener);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    void openHandsEditor(int clock);

    struct Clock
    {
        QComboBox *mode;
        QLineEdit *x;
        QLineEdit *y;
        QLineEdit *width;
        QLineEdit *height;
        QPushButton *hands;
    };

    PartDialogContext m_context;
    HandsEditorOpener m_openHands;
    std::array<Clock, analogClockCount> m_clocks{};
};

} // namespace hv
