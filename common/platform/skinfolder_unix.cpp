#include "common/platform/skinfolder.h"

#include <QDir>

namespace hv {

QString defaultSkinFolder()
{
    return QDir::home().filePath(QStringLiteral("hv/skin"));
}

} // namespace hv
