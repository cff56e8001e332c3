#pragma once

#include "editor/ui/displaydialog.h"

namespace hv {

// The three displays of weekday and 24-hour/AM-PM pictures.
class Tfrm_str1 : public DisplayDialog
{
    Q_OBJECT

public:
    explicit Tfrm_str1(const PartDialogContext &context);
};

} // namespace hv
