#include "clock/ui/tfrm_msg.h"

#include "clock/core/displaystate.h"

namespace hv {

Tfrm_msg::Tfrm_msg(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frm_msg"));
    setWindowTitle(applicationTitle.toString());
}

} // namespace hv
