#include "clock/ui/tfrm_msg.h"

namespace hv {

Tfrm_msg::Tfrm_msg(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frm_msg"));
    setWindowTitle(QStringLiteral("Horvane"));
}

} // namespace hv
