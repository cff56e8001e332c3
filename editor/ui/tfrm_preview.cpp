/*
 * Draws the skin for a chosen moment and keeps the picture current. New fields go into the
 * PreviewFace, and every change of a control, tick or field set ends in redraw, which renders the
 * frame for moment() and passes it with the window's shape and size to the canvas. The timer runs
 * while the window is visible and shows the current time; a fixed time needs no ticking. Placement
 * measures the canvas, so it has to follow showFields.
 */
#include "editor/ui/tfrm_preview.h"

#include "clock/platform/timesource.h"
#include "editor/preview/previewplacement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// The clock's tick: a "now" preview moves as often as the clock does.
constexpr int tickMs = 100;
// Side of one checkerboard square in pixels; the repeated tile is two squares each way, 16 by 16.
constexpr int checkerCell = 8;
// The most of the screen a large skin's preview takes before it scrolls.
constexpr double screenShare = 0.8;

// The countdown states the preview offers, with the clock's meaning of each.
struct CountdownChoice
{
    const char16_t *caption;
    CountdownState state;
};
// The combo box takes the entries in this order and starts on the first, so a new preview shows a
// stopped countdown.
constexpr CountdownChoice countdownChoices[] = {
    {u"停止中", CountdownState::Stopped},
    {u"動作中", CountdownState::Running},
    {u"一時停止中", CountdownState::Paused},
};

} // namespace

// The clock window's area: the frame inside the window shape, a checkerboard outside it.
class PreviewCanvas : public QWidget
{
public:
    explicit PreviewCanvas(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"prv_canvas"_s);
        // The whole tile is filled light, then the top right and bottom left squares are darkened.
        // As a brush this repeats without a seam.
        m_checker.fill(QColor(0xcc, 0xcc, 0xcc));
        QPainter painter(&m_checker);
        painter.fillRect(checkerCell, 0, checkerCell, checkerCell, QColor(0x99, 0x99, 0x99));
        painter.fillRect(0, checkerCell, checkerCell, checkerCell, QColor(0x99, 0x99, 0x99));
    }

    void setPicture(const QImage &frame, const QRegion &shape, const QSize &window)
    {
        m_frame = frame;
        m_shape = shape;
        // A skin without an area still gets one pixel, so the canvas keeps a valid size inside the
        // scroll area. The fixed size is also what makes the scroll bars appear for a large skin.
        setFixedSize(window.isEmpty() ? QSize(1, 1) : window);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The checkerboard covers the whole canvas before the clip is set. Clipping first would
        // leave the area outside the shape unpainted.
        painter.fillRect(rect(), QBrush(m_checker));
        painter.setClipRegion(m_shape);
        painter.drawImage(0, 0, m_frame);
    }

private:
    QImage m_checker{2 * checkerCell, 2 * checkerCell, QImage::Format_RGB32};
    QImage m_frame;
    QRegion m_shape;
};

// The document and the clock are held by reference and must outlive this window's use of them. The
// timer is set up here but started by updateTicking once the window is shown.
Tfrm_preview::Tfrm_preview(const SkinDocument &document, const TimeSource &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_document(document)
    , m_clock(clock)
    , m_tick(new QTimer(this))
{
    setObjectName(u"frm_preview"_s);
    setWindowTitle(QString::fromUtf16(previewCaption));
    setFont(editorFont(font()));
    buildControls();
    m_tick->setInterval(tickMs);
    connect(m_tick, &QTimer::timeout, this, &Tfrm_preview::redraw);
}

void Tfrm_preview::buildControls()
{
    m_now = new QRadioButton(u"現在時刻"_s, this);
    m_now->setObjectName(u"prv_rbNow"_s);
    // Checked before toggled is connected below, because the handler uses controls that do not
    // exist yet at this point.
    m_now->setChecked(true);
    m_fixed = new QRadioButton(u"指定時刻"_s, this);
    m_fixed->setObjectName(u"prv_rbFixed"_s);
    auto *timeChoice = new QButtonGroup(this);
    timeChoice->addButton(m_now);
    timeChoice->addButton(m_fixed);
    m_time = new QDateTimeEdit(m_clock.now(), this);
    m_time->setObjectName(u"prv_edtTime"_s);
    m_time->setDisplayFormat(u"yyyy/MM/dd HH:mm:ss"_s);
    m_time->setEnabled(false);

    m_countdownState = new QComboBox(this);
    m_countdownState->setObjectName(u"prv_cmbCountdown"_s);
    // Each item carries its state as a number, which moment() casts back, so the list can be
    // reordered without touching moment().
    for (const CountdownChoice &choice : countdownChoices)
        m_countdownState->addItem(QString::fromUtf16(choice.caption), int(choice.state));
    m_countdownSeconds = new QSpinBox(this);
    m_countdownSeconds->setObjectName(u"prv_edtCountdown"_s);
    // The upper end is 99:59:59, that is 356400 + 3540 + 59 = 359999 seconds.
    m_countdownSeconds->setRange(0, 99 * 3600 + 59 * 60 + 59);
    m_countdownSeconds->setSuffix(u" 秒"_s);

    m_warning = new QLabel(this);
    m_warning->setObjectName(u"prv_lblWarning"_s);
    m_warning->setWordWrap(true);
    QPalette warningColours = m_warning->palette();
    warningColours.setColor(QPalette::WindowText, Qt::darkRed);
    m_warning->setPalette(warningColours);
    m_warning->hide();

    m_canvas = new PreviewCanvas(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"prv_scroll"_s);
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignCenter);

    auto *controls = new QGridLayout;
    controls->addWidget(m_now, 0, 0);
    controls->addWidget(m_fixed, 0, 1);
    controls->addWidget(m_time, 0, 2, 1, 2);
    controls->addWidget(new QLabel(u"カウントダウン"_s, this), 1, 0);
    controls->addWidget(m_countdownState, 1, 1, 1, 2);
    controls->addWidget(m_countdownSeconds, 1, 3);
    controls->setColumnStretch(4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_warning);
    layout->addWidget(m_scroll, 1);

    // The two radio buttons exclude each other, so listening to this one covers both directions of
    // the change.
    connect(m_now, &QRadioButton::toggled, this, [this](bool now) {
        m_time->setEnabled(!now);
        if (!now)
            m_time->setDateTime(m_clock.now()); // a fixed time starts where "now" was
        updateTicking();
        redraw();
    });
    // Connected after the controls are filled, so that adding the combo box items does not start a
    // redraw with no fields set.
    connect(m_time, &QDateTimeEdit::dateTimeChanged, this, &Tfrm_preview::redraw);
    connect(m_countdownState, &QComboBox::currentIndexChanged, this, &Tfrm_preview::redraw);
    connect(m_countdownSeconds, &QSpinBox::valueChanged, this, &Tfrm_preview::redraw);
}

void Tfrm_preview::showFields(const SkinDocumentFields &fields)
{
    // The face must have the new fields before previewWarning reads it and before redraw renders
    // it.
    m_face.setFields(fields, m_document.baseFolder());
    const QString warning = previewWarning(m_face);
    m_warning->setText(warning);
    m_warning->setVisible(!warning.isEmpty());
    redraw();
}

PreviewMoment Tfrm_preview::moment() const
{
    PreviewMoment moment;
    moment.at = m_now->isChecked() ? m_clock.now() : m_time->dateTime();
    moment.countdownState = CountdownState(m_countdownState->currentData().toInt());
    moment.countdownSeconds = m_countdownSeconds->value();
    return moment;
}

void Tfrm_preview::redraw()
{
    // The frame is kept as a member so that frame() returns exactly what the canvas was given.
    m_frame = m_face.render(moment());
    m_canvas->setPicture(m_frame, m_face.windowShape(), m_face.windowSize());
}

void Tfrm_preview::placeBeside(const QWidget &mainWindow)
{
    const QScreen *screen = mainWindow.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    ensurePolished(); // the style's sizes, as the window will have them when shown
    layout()->invalidate(); // the canvas took the skin's size since the hints were cached
    layout()->activate();
    // The whole skin beside the controls, within most of the screen. The scroll area's own hint
    // stops at a few hundred pixels, so the canvas is measured instead.
    const int border = 2 * m_scroll->frameWidth();
    const QSize canvas = m_canvas->size() + QSize(border, border);
    const QMargins margins = layout()->contentsMargins();
    // The height is the window's own hint with the scroll area's share swapped for the full
    // canvas. The width is the larger of what the controls and the canvas need.
    const QSize whole(std::max(sizeHint().width(), canvas.width() + margins.left() + margins.right()),
                      sizeHint().height() - m_scroll->sizeHint().height() + canvas.height());
    // On an available area of 1920 by 1040 the window stops at 1536 by 832, and the rest of the
    // skin is reached by scrolling. The minimum size hint on the next line wins over this limit.
    const QSize wanted = whole.boundedTo((QSizeF(available.size()) * screenShare).toSize());
    resize(wanted.expandedTo(minimumSizeHint()));
    // The difference is the title bar and borders, which move() has to count because the position
    // applies to the frame. It is known once the window has been shown.
    const QSize decorations = frameGeometry().size() - size();
    move(previewWindowPosition(mainWindow.frameGeometry(), size() + decorations, available));
}

void Tfrm_preview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTicking();
    // No ticks ran while the window was hidden, so the last frame may show an old time.
    redraw();
}

void Tfrm_preview::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTicking();
}

// Decides from the current state alone, so the show, hide and radio button handlers can call it in
// any order or repeatedly.
void Tfrm_preview::updateTicking()
{
    if (isVisible() && m_now->isChecked())
        m_tick->start();
    else
        m_tick->stop();
}

} // namespace hv
