#pragma once

#include "editor/ui/partdialog.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace hv {

// The background periods (which slot shows for how long) and the window's cut-out shape.
class Tfrm_back : public PartDialog
{
    Q_OBJECT

public:
    explicit Tfrm_back(const PartDialogContext &context);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    std::array<NumberEdit *, backgroundCount> m_use{};
    std::array<QLineEdit *, backgroundCount> m_span{};
    QCheckBox *m_transparent;
    QRadioButton *m_topLeft;
    QRadioButton *m_bottomLeft;
};

} // namespace hv
