#include "clock/ui/tfrm_msg.h"

#include "clock/core/window/displaystate.h"
#include "clock/core/alarms/messagelayout.h"
#include "clock/platform/windowmanagerhints.h"
#include "clock/ui/dialogfont.h"
#include "skin/model/defaultskin.h"
#include "skin/render/blit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

namespace hv {

namespace {

constexpr int markCells = 13;

// Cell `cell` of the chip strip with its key colour transparent.
QPixmap markCell(int cell)
{
    const QImage strip = builtinPicture(u"chip_mark");
    if (strip.isNull())
        return {};
    const int size = messagegeometry::markSize;
    const QRect rect((cell >= 0 && cell < markCells ? cell : 0) * size, 0, size, size);
    const QImage picture = strip.copy(rect);
    return QPixmap::fromImage(keyColourTransparent(picture, cellKeyColour(picture, picture.rect())));
}

// Texts come from records and files: markup in them is shown as typed.
QLabel *plainLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

TextMeasure messageMeasure(const QFont &font)
{
    const QFontMetrics metrics(font);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics titleMetrics(titleBarFont());
    return {[metrics](QStringView text) { return metrics.horizontalAdvance(text.toString()); }, metrics.height(),
            [boldMetrics, titleMetrics](QStringView text) {
                const QString caption = text.toString();
                return std::max(boldMetrics.horizontalAdvance(caption), titleMetrics.horizontalAdvance(caption));
            },
            std::max(boldMetrics.height(), titleMetrics.height())};
}

Tfrm_msg::Tfrm_msg(WindowManagerHints *windowHints, QWidget *parent)
    : QDialog(parent)
    , m_msg_mark(plainLabel(this, QStringLiteral("msg_mark")))
    , m_msg_lblC(plainLabel(this, QStringLiteral("msg_lblC")))
    , m_msg_lbl{plainLabel(this, QStringLiteral("msg_lbl1")), plainLabel(this, QStringLiteral("msg_lbl2")),
                plainLabel(this, QStringLiteral("msg_lbl3"))}
    , m_msg_btnOk(new QPushButton(QStringLiteral("OK"), this))
    , m_msg_btnSnooze(new QPushButton(this))
    , m_windowHints(windowHints)
{
    setObjectName(QStringLiteral("frm_msg"));
    setWindowTitle(applicationTitle.toString());
    setModal(false);
    // A notice of fixed size: the frame offers to close it, nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The caption label only measures the title; the title bar shows it.
    m_msg_lblC->hide();
    m_msg_btnOk->setObjectName(QStringLiteral("msg_btnOk"));
    m_msg_btnOk->setDefault(true);
    connect(m_msg_btnOk, &QPushButton::clicked, this, &Tfrm_msg::msg_btnOk_Click);
    m_msg_btnSnooze->setObjectName(QStringLiteral("msg_btnSnooze"));
    m_msg_btnSnooze->setAutoDefault(false);
    m_msg_btnSnooze->hide();
    connect(m_msg_btnSnooze, &QPushButton::clicked, this, &Tfrm_msg::msg_btnSnooze_Click);
}

void Tfrm_msg::showMessage(const Notice &notice, const MessageStyle &style)
{
    m_texts = notice.texts;
    m_closeOnActivate = notice.closeOnActivate;

    setFont(dialogFont(style.font, style.displayScale, QFont()));
    const QString snoozeCaption = notice.offersSnooze ? style.snoozeCaption : QString();
    const MessageLayout layout = layOutMessage(m_texts, messageMeasure(font()), style.displayScale, snoozeCaption);

    setWindowTitle(m_texts.caption);
    m_msg_lblC->setText(m_texts.caption);
    m_msg_lblC->setGeometry(layout.caption);
    const std::array<const QString *, 3> lines{&m_texts.line1, &m_texts.line2, &m_texts.line3};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_msg_lbl[i]->setText(*lines[i]);
        m_msg_lbl[i]->setGeometry(layout.lines[i]);
    }
    m_msg_mark->setPixmap(markCell(notice.icon));
    m_msg_mark->setGeometry(layout.mark);
    m_msg_btnOk->setGeometry(layout.ok);
    m_msg_btnSnooze->setText(snoozeCaption);
    m_msg_btnSnooze->setGeometry(layout.snooze);
    m_msg_btnSnooze->setVisible(notice.offersSnooze);
    setFixedSize(layout.client);

    // Changing the flags of a shown window hides it; show() below brings it back.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != style.stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, style.stayOnTop);
    setWindowOpacity(style.opacity);
    m_style = style;
    place();
    // The window's native side is needed for its transient parent and type.
    if (!windowHandle())
        create();
    lendToModalDialog();
    if (m_windowHints && !isVisible())
        m_windowHints->markAsNotice(*windowHandle());
    show();
    raise();
    activateWindow();
    m_msg_btnOk->setFocus();
}

QMargins Tfrm_msg::knownFrame() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void Tfrm_msg::place()
{
    m_placedFrame = knownFrame();
    // A window's position is its frame's.
    move(messagePosition(size().grownBy(m_placedFrame), m_style.messagePos, m_style.mainWindow, m_style.workArea));
}

void Tfrm_msg::lendToModalDialog()
{
    // A modal dialog (the options) takes every click of the application's other windows, and the
    // window manager keeps it above them. A notice shown meanwhile belongs to that dialog: as its
    // transient it is stacked above it and takes input.
    QWidget *modal = QApplication::activeModalWidget();
    QWindow *owner = modal && modal != this ? modal->window()->windowHandle() : nullptr;
    if (windowHandle()->transientParent() != owner)
        windowHandle()->setTransientParent(owner);
}

bool Tfrm_msg::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // First shown, the window was centred without its frame, which the window manager adds later.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        && isVisible() && knownFrame() != m_placedFrame)
        place();
    return handled;
}

void Tfrm_msg::closeMessage()
{
    m_closeOnActivate = false;
    hide();
}

void Tfrm_msg::reject()
{
    m_msg_btnOk->click();
}

void Tfrm_msg::msg_btnOk_Click()
{
    m_closeOnActivate = false;
    hide();
    Q_EMIT okClicked();
}

void Tfrm_msg::msg_btnSnooze_Click()
{
    m_closeOnActivate = false;
    hide();
    Q_EMIT snoozeClicked();
}

} // namespace hv



