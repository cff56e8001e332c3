#include "common/platform/skinfolder.h"

namespace hv {

QString defaultSkinFolder()
{
    return QStringLiteral("c:\\hv\\skin");
}

} // namespace hv
