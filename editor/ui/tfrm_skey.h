/*
 * Declares the dialog that edits the skin buttons, keeping one set of controls per button.
 */
#pragma once

#include "editor/ui/partdialog.h"

#include <array>

class QCheckBox;

namespace hv {

// The skin buttons: which are shown and where.
class Tfrm_skey : public PartDialog
{
    Q_OBJECT

public:
    explicit Tfrm_skey(const PartDialogContext &context);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    struct Button
    {
        QCheckBox *use;
        QLineEdit *x;
        QLineEdit *y;
    };

    // Entry i belongs to entry i of the document's buttonUse and buttonPos arrays.
    std::array<Button, skinButtonCount> m_buttons{};
};

} // namespace hv
