#pragma once

#include "editor/ui/partdialog.h"

namespace hv {

// Who made the skin and the author's own label for it.
class Tfrm_info : public PartDialog
{
    Q_OBJECT

public:
    // The longest text either field takes.
    static constexpr int textLimit = 64;

    explicit Tfrm_info(const PartDialogContext &context);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    QLineEdit *m_credit;
    QLineEdit *m_product;
};

} // namespace hv
