/*
 * Paints a pair of colours and reports a release of the mouse or a confirming key through the one
 * signal released(). The swatch never changes its own colours: they come in through setColours,
 * which schedules the repaint.
 */
#include "editor/ui/colourswatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace hv {

QColor toQColor(const Rgb &colour)
{
    // A hand-edited work file may hold any number; the document keeps it, the swatch shows it clamped.
    const auto component = [](int value) { return std::clamp(value, 0, 255); };
    return QColor(component(colour.red), component(colour.green), component(colour.blue));
}

ColourSwatch::ColourSwatch(QWidget *parent)
    : QWidget(parent)
{
}

void ColourSwatch::setColours(const ColourPair &colours)
{
    // Setting equal colours again costs no repaint.
    if (colours == m_colours)
        return;
    m_colours = colours;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(toQColor(m_colours.pen), 2));
    painter.setBrush(toQColor(m_colours.brush));
    // The pen is 2 wide and centred on the rectangle's edge, so an inset of 1 keeps the whole
    // outline inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The half pixel centres the 1 wide line on a pixel row. It covers 3 to 4 from the edge,
        // clear of the outline at 0 to 2.
        painter.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    }
}

void ColourSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT released();
        // The base class is not called, so the event stays accepted and Enter does not travel on
        // to the parent.
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that was dragged off the swatch opens nothing.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT released();
    QWidget::mouseReleaseEvent(event);
}

} // namespace hv
