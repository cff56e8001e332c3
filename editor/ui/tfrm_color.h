#pragma once

#include "editor/document/handsform.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace hv {

class ColourSwatch;

// Places a window of its own size in the middle of the screen it is on (the owner's, else the
// primary one).
void centreOnScreen(QWidget &window, const QWidget *owner);

// The colour dialog of the hands editor: an outline (pen) and a fill (brush) colour, each set
// by three bars 0..255, with a preview per colour. The caller reads colours() after O.K.
class Tfrm_color : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize clientSize{380, 168};

    Tfrm_color(const ColourPair &colours, QWidget *owner);

    ColourPair colours() const;

    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    // Outline red, green, blue, then fill red, green, blue.
    static constexpr int barCount = 6;

    void showValues();

    std::array<QScrollBar *, barCount> m_bars{};
    std::array<QLabel *, barCount> m_values{};
    ColourSwatch *m_outline;
    ColourSwatch *m_fill;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace hv
