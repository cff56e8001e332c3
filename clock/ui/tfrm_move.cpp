/*
 * Asks for a new left and top edge for its parent window and reports them through moveConfirmed;
 * it never moves that window itself. The constructor builds the controls once, and prepare fills
 * them with captions, ranges and values before a showing. OK and Escape both end in
 * move_btnOkClick, which confirms the entered place. Closing the dialog by its frame or by close()
 * confirms nothing.
 */
#include "clock/ui/tfrm_move.h"

#include "clock/ui/controlcaptions.h"
#include "clock/ui/dialogfont.h"
#include "widgets/clampededit.h"
#include "widgets/named.h"
#include "widgets/updown.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace hv {

namespace {

// The fallback stands in for a field that holds no number, for example one left empty.
int readEdge(const ClampedEdit &edit, int fallback)
{
    return edit.number() ? edit.value() : fallback;
}

} // namespace

// Both fields start with the range 0 to 0, so the dialog is of no use until prepare has set the
// real ranges. The controls are children of the dialog, and the title spacer passes to the frame
// layout.
Tfrm_move::Tfrm_move(QWidget *parent)
    : QDialog(parent)
    , m_move_lblLeft(named<QLabel>(this, QStringLiteral("move_lblLeft")))
    , m_move_lblTop(named<QLabel>(this, QStringLiteral("move_lblTop")))
    , m_move_edtLeft(named<ClampedEdit>(this, QStringLiteral("move_edtLeft"), 0, 0))
    , m_move_edtTop(named<ClampedEdit>(this, QStringLiteral("move_edtTop"), 0, 0))
    , m_move_updwLeft(new UpDown(*m_move_edtLeft, this))
    , m_move_updwTop(new UpDown(*m_move_edtTop, this))
    , m_move_btnOk(named<QPushButton>(this, QStringLiteral("move_btnOk")))
    , m_titleRoom(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed))
{
    setObjectName(QStringLiteral("frm_move"));
    setWindowTitle(QStringLiteral("Move"));
    m_move_lblLeft->setBuddy(m_move_edtLeft);
    m_move_lblTop->setBuddy(m_move_edtTop);
    m_move_updwLeft->setObjectName(QStringLiteral("move_updwLeft"));
    m_move_updwTop->setObjectName(QStringLiteral("move_updwTop"));
    m_move_btnOk->setText(QStringLiteral("OK"));
    m_move_btnOk->setDefault(true);

    auto *layout = new QGridLayout;
    layout->setHorizontalSpacing(4);
    layout->addWidget(m_move_lblLeft, 0, 0);
    layout->addWidget(m_move_edtLeft, 0, 1);
    layout->addWidget(m_move_updwLeft, 0, 2);
    layout->addWidget(m_move_lblTop, 1, 0);
    layout->addWidget(m_move_edtTop, 1, 1);
    layout->addWidget(m_move_updwTop, 1, 2);
    layout->addWidget(m_move_btnOk, 2, 0, 1, 3, Qt::AlignHCenter);
    // The controls centred under a title as wide as the caption asks.
    auto *frame = new QVBoxLayout(this);
    // The dialog keeps to its size hint: the user cannot resize it, and it follows when prepare
    // changes captions or widths.
    frame->setSizeConstraint(QLayout::SetFixedSize);
    frame->addItem(m_titleRoom);
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(layout);
    centred->addStretch();
    frame->addLayout(centred);
    setTabOrder(m_move_edtLeft, m_move_edtTop);
    setTabOrder(m_move_edtTop, m_move_btnOk);

    connect(m_move_btnOk, &QPushButton::clicked, this, &Tfrm_move::move_btnOkClick);
}

// Call this while the dialog is hidden. The font comes first because the field widths below are
// measured with it.
void Tfrm_move::prepare(const MoveDialogOpening &opening, LanguageLoader &language)
{
    setFont(dialogFont(opening.font, opening.displayScale, QFont()));
    applyControlCaptions(*this, CaptionForm::Move, language, opening.displayScale);
    m_move_lblLeft->setText(opening.leftCaption);
    m_move_lblTop->setText(opening.topCaption);
    // Wide enough for any edge of a desktop, in the dialog's font.
    const int editWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-000000")) + 12;
    m_move_edtLeft->setFixedWidth(editWidth);
    m_move_edtTop->setFixedWidth(editWidth);
    // The window manager cuts a caption that does not fit beside the frame's buttons.
    m_titleRoom->changeSize(captionWidthInFrame(windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A layout does not notice changeSize on a spacer by itself; without this the old title width
    // would stay in use.
    layout()->invalidate();

    const MoveRanges &ranges = opening.start.ranges;
    m_windowPos = opening.windowPos;
    // Ranges go in before the values, so that a value is held against this opening's limits and
    // not those left from the last one.
    m_move_edtLeft->setRange(ranges.leftMin, ranges.leftMax);
    m_move_edtTop->setRange(ranges.topMin, ranges.topMax);
    m_move_edtLeft->setValue(opening.start.initial.x());
    m_move_edtTop->setValue(opening.start.initial.y());

    // Changing the flags of a shown window hides it; the caller shows it again.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != opening.stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, opening.stayOnTop);
    // Settles the size now, since the caller places the dialog by its size before showing it.
    layout()->activate();
    m_move_edtLeft->setFocus();
}

// Each edge falls back on its own: with the window at 100, 200, an empty left field and 40 in the
// top one give 100, 40.
QPoint Tfrm_move::position() const
{
    return {readEdge(*m_move_edtLeft, m_windowPos.x()), readEdge(*m_move_edtTop, m_windowPos.y())};
}

// QDialog calls this for Escape. Clicking the button takes the same path as the user's OK, so
// Escape moves the window too.
void Tfrm_move::reject()
{
    m_move_btnOk->click();
}

void Tfrm_move::closeEvent(QCloseEvent *event)
{
    // Not QDialog's: that rejects, and rejecting is OK here.
    event->accept();
}

void Tfrm_move::move_btnOkClick()
{
    // The place is read first and the dialog hidden before the signal goes out. The connected
    // handler runs within this call, so in the modal case the window has moved by the time exec
    // returns.
    const QPoint entered = position();
    accept();
    Q_EMIT moveConfirmed(entered);
}

} // namespace hv
