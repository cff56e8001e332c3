#include "clock/ui/dialogfont.h"

#include "clock/core/displayscale.h"

#include <QStringList>
#include <QtGlobal>

#include <limits>

namespace hv {

QFont dialogFont(const LanguageFont &font, double displayScale, QFont base)
{
    if (!font.face.isEmpty())
        base.setFamilies(QStringList{font.face});
    // Widened first: the magnitude of the lowest int does not fit an int.
    const qint64 height = qAbs(qint64(scaledByDisplay(font.height, displayScale)));
    if (height > 0)
        base.setPixelSize(int(qMin<qint64>(height, std::numeric_limits<int>::max())));
    return base;
}

} // namespace hv
