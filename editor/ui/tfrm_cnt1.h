#pragma once

#include "editor/ui/displaydialog.h"

namespace hv {

// The six digit displays.
class Tfrm_cnt1 : public DisplayDialog
{
    Q_OBJECT

public:
    explicit Tfrm_cnt1(const PartDialogContext &context);
};

} // namespace hv
