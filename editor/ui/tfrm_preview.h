#pragma once

#include "editor/preview/previewface.h"
#include "editor/ui/partdialog.h"

#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace hv {

class PreviewCanvas;
class TimeSource;

inline constexpr char16_t previewCaption[] = u"プレビュー";

// A tool window that draws the skin under edit as the clock will show it: the frame at the
// chosen time and countdown, with a checkerboard wherever the window shape cuts the clock away.
// It shows whatever fields it was last given, the document's or a dialog's unconfirmed ones.
class Tfrm_preview : public QWidget, public DocumentPreview
{
    Q_OBJECT

public:
    // Relative bitmap paths are read from the document's folder; clock gives "now".
    Tfrm_preview(const SkinDocument &document, const TimeSource &clock, QWidget *parent = nullptr);

    void showFields(const SkinDocumentFields &fields) override;

    // Right of the main window's frame, on the screen it is on.
    void placeBeside(const QWidget &mainWindow);

    // The moment the frame is drawn at, from the controls.
    PreviewMoment moment() const;
    // The frame last drawn, as the clock composes it (without the checkerboard).
    const QImage &frame() const { return m_frame; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void redraw();
    void updateTicking();

    const SkinDocument &m_document;
    const TimeSource &m_clock;
    PreviewFace m_face;
    QImage m_frame;
    QRadioButton *m_now = nullptr;
    QRadioButton *m_fixed = nullptr;
    QDateTimeEdit *m_time = nullptr;
    QComboBox *m_countdownState = nullptr;
    QSpinBox *m_countdownSeconds = nullptr;
    QLabel *m_warning = nullptr;
    QScrollArea *m_scroll = nullptr;
    PreviewCanvas *m_canvas = nullptr;
    QTimer *m_tick = nullptr;
};

} // namespace hv
