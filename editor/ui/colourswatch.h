#pragma once

#include "editor/document/handsform.h"

#include <QColor>
#include <QWidget>

namespace hv {

QColor toQColor(const Rgb &colour);

// A patch of colour: the pen colour as its outline, the brush colour as its fill. Releasing any
// mouse button over it reports released(), which the hands editor answers with the colour dialog;
// given the focus, Space and Enter report it too.
class ColourSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget *parent);

    void setColours(const ColourPair &colours);
    ColourPair colours() const { return m_colours; }

Q_SIGNALS:
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ColourPair m_colours;
};

} // namespace hv
