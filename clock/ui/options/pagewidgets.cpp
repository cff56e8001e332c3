#include "clock/ui/options/pagewidgets.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace hv {

QFrame *frameLine(QWidget *parent, const QString &name, QRgb pen)
{
    auto *line = named<QFrame>(parent, name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(pen));
    line->setPalette(palette);
    return line;
}

QLabel *pageTitle(QWidget *page, const QString &name, const QString &text)
{
    auto *title = named<QLabel>(page, name);
    title->setText(text);
    return title;
}

} // namespace hv
