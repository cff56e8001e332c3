/*
 * Asks QCursor for the global cursor position on each call.
 */
#include "clock/platform/systempointersource.h"

#include <QCursor>

namespace hv {

QPoint SystemPointerSource::position() const
{
    return QCursor::pos();
}

} // namespace hv
