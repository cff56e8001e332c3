#pragma once

#include "editor/ui/displaydialog.h"

namespace hv {

// The display shown while a countdown runs.
class Tfrm_cunt : public DisplayDialog
{
    Q_OBJECT

public:
    explicit Tfrm_cunt(const PartDialogContext &context);
};

} // namespace hv
