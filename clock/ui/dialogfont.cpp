#include "clock/ui/dialogfont.h"

#include "clock/core/window/displayscale.h"

#include <QApplication>
#include <QFontMetrics>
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

QFont titleBarFont()
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

int captionWidthInFrame(const QString &caption)
{
    const QFontMetrics metrics(titleBarFont());
    // A square button is about as high as the title bar, the text and some padding; an icon on
    // the left, minimise, maximise and close on the right, and a button's room for the margins.
    const int button = metrics.height() + 6;
    return metrics.horizontalAdvance(caption) + 5 * button;
}

} // namespace hv
