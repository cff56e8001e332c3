/*
 * Runs the modal editor for one analog clock's hands. The constructor turns the document's
 * selectedAnalog into m_clock, builds a page per hand and a grid of colour swatches, and loads
 * both from the document. From then on the pages hold the forms and m_colours holds the colours;
 * working() joins them, for the preview while editing and for the document on O.K. Both ways out
 * reset selectedAnalog and put the preview back on the document.
 */
#include "editor/ui/tfrm_alg.h"

#include "editor/ui/colourswatch.h"
#include "editor/ui/handpage.h"
#include "editor/ui/tfrm_color.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int margin = 6;
constexpr int tabsHeight = 256;
constexpr int swatchTop = margin + tabsHeight + 4;
constexpr int swatchPitch = 20;
constexpr int swatchColumnWidth = 204;
constexpr int swatchCaptionWidth = 126;
// Three swatch rows fit between the tabs and the buttons: 266 + 3 * 20 + 4 = 330, so the buttons
// end at 356 in a client height of 360.
constexpr int bottomTop = swatchTop + 3 * swatchPitch + 4;
constexpr int buttonWidth = 86;
constexpr int buttonHeight = 26;

const QString partCaptions[handPartCount] = {u"針の色"_s, u"中心円の色"_s, u"チップの色"_s};
const QString handMarks[handCount] = {u"時"_s, u"分"_s, u"秒"_s};

QString captionFor(int selectedAnalog)
{
    static const QString digits[analogClockCount] = {u"１"_s, u"２"_s, u"３"_s};
    // Clocks count from 1 here, so 2 takes digits[1]; a number that names no clock gets the
    // caption without a number.
    if (selectedAnalog < 1 || selectedAnalog > analogClockCount)
        return u"アナログ時計の針に関する設定"_s;
    return u"アナログ時計.%1の針に関する設定"_s.arg(digits[selectedAnalog - 1]);
}

} // namespace

Tfrm_alg::Tfrm_alg(const PartDialogContext &context, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_draft(context.document, context.preview,
              [this](SkinDocumentFields &fields) {
                  // Lays the working copy over the fields handed in, and leaves them alone when no
                  // clock is chosen. working() reads the pages, so this must not run before the
                  // constructor has created them.
                  if (m_clock)
                      storeClockHands(fields, *m_clock, working());
              })
    , m_tabs(new QTabWidget(this))
    , m_ok(new QPushButton(u"O.K"_s, this))
    , m_cancel(new QPushButton(u"キャンセル"_s, this))
{
    setObjectName(u"frm_alg"_s);
    setFont(editorFont(font()));
    setFixedSize(clientSize);
    const int selected = context.document.selectedAnalog;
    setWindowTitle(captionFor(selected));
    // From here on m_clock, counted from 0, decides which clock is edited; resetting
    // selectedAnalog later does not affect it.
    if (selected >= 1 && selected <= analogClockCount)
        m_clock = selected - 1;

    m_tabs->setObjectName(u"main_pgcAlg"_s);
    m_tabs->setGeometry(margin, margin, clientSize.width() - 2 * margin, tabsHeight);
    for (int hand = 0; hand < handCount; ++hand) {
        m_pages[hand] = new HandPage(hand, m_tabs);
        m_tabs->addTab(m_pages[hand], HandPage::handName(hand));
    }
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, m_tabs, [this] { m_tabs->setFocus(); });

    // Parts count from 1, as HandPart does, and hands from 0, hence the part - 1 in positions and
    // indexes.
    for (int part = 1; part <= handPartCount; ++part) {
        for (int hand = 0; hand < handCount; ++hand) {
            const SwatchId id{HandPart(part), hand};
            const int x = margin + hand * swatchColumnWidth;
            const int y = swatchTop + (part - 1) * swatchPitch;
            auto *caption = new QLabel(u"%1 (%2) :"_s.arg(partCaptions[part - 1], handMarks[hand]), this);
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            caption->setGeometry(x, y, swatchCaptionWidth, 18);
            auto *swatch = new ColourSwatch(this);
            swatch->setObjectName(u"main_shpAlgColor%1"_s.arg(id.code()));
            swatch->setFocusPolicy(Qt::StrongFocus); // the colours are reachable without a mouse
            swatch->setGeometry(x + swatchCaptionWidth + 6, y + 1, 48, 16);
            connect(swatch, &ColourSwatch::released, this, [this, id] { editColour(id); });
            // Part 2 of hand 1 lands at 1 * 3 + 1 = 4. paintSwatches() uses the same formula, so
            // the two must change together.
            m_swatches[(part - 1) * handCount + hand] = swatch;
        }
    }

    auto *note = new QLabel(u"*1.「針の中を塗らない」という設定は環境によっては正しく動作しません"_s, this);
    note->setObjectName(u"main_lblAlgNote"_s);
    note->setGeometry(margin, bottomTop, clientSize.width() - 3 * margin - 2 * buttonWidth, buttonHeight);
    m_ok->setObjectName(u"main_btnAlgOk"_s);
    m_ok->setGeometry(clientSize.width() - 2 * (buttonWidth + margin), bottomTop, buttonWidth, buttonHeight);
    m_ok->setDefault(true);
    m_cancel->setObjectName(u"main_btnAlgCan"_s);
    m_cancel->setGeometry(clientSize.width() - buttonWidth - margin, bottomTop, buttonWidth, buttonHeight);
    connect(m_ok, &QPushButton::clicked, this, &Tfrm_alg::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &Tfrm_alg::reject);

    // With no clock chosen, the pages and colours keep their initial values and O.K stores no
    // hands.
    if (m_clock) {
        const ClockHands hands = clockHandsOf(context.document.fields, *m_clock);
        m_colours = hands.colours;
        for (int hand = 0; hand < handCount; ++hand)
            m_pages[hand]->setForm(hands.form.hands[hand]);
    }
    paintSwatches();
    // Connected after loading: what the document holds needs no preview.
    for (HandPage *page : m_pages)
        connect(page, &HandPage::changed, this, [this] { m_draft.showDraft(); });

    centreOnScreen(*this, owner);
}

// Builds a fresh value from the pages at each call, so no second copy of the forms has to be kept
// in step with the controls.
ClockHands Tfrm_alg::working() const
{
    ClockHands hands;
    for (int hand = 0; hand < handCount; ++hand)
        hands.form.hands[hand] = m_pages[hand]->form();
    hands.colours = m_colours;
    return hands;
}

// Stores before showDocument(), so that the preview returns to a document that already has the new
// hands.
void Tfrm_alg::confirm()
{
    SkinDocument &document = m_context.document;
    if (m_clock)
        storeClockHands(document.fields, *m_clock, working());
    document.selectedAnalog = 0;
    m_draft.showDocument();
    accept();
}

void Tfrm_alg::reject()
{
    m_context.document.selectedAnalog = 0;
    m_draft.showDocument();
    QDialog::reject();
}

// The document's colorTarget names the swatch while the colour dialog is open and is 0 again
// afterwards, whether the dialog was accepted or cancelled. The result goes to the swatch
// colorTarget names on return, and is dropped if that code names none. Accepted colours reach only
// m_colours and the preview; confirm() takes them into the document.
void Tfrm_alg::editColour(SwatchId id)
{
    SkinDocument &document = m_context.document;
    document.colorTarget = id.code();
    Tfrm_color dialog(m_colours.swatch(id), this);
    if (dialog.exec() == QDialog::Accepted) {
        if (const std::optional<SwatchId> target = swatchFromCode(document.colorTarget)) {
            m_colours.setSwatch(*target, dialog.colours());
            paintSwatches();
            m_draft.showDraft();
        }
    }
    document.colorTarget = 0;
}

void Tfrm_alg::paintSwatches()
{
    for (int part = 1; part <= handPartCount; ++part) {
        for (int hand = 0; hand < handCount; ++hand)
            m_swatches[(part - 1) * handCount + hand]->setColours(m_colours.swatch({HandPart(part), hand}));
    }
}

void runHandsEditor(const PartDialogContext &context, QWidget *owner)
{
    Tfrm_alg editor(context, owner);
    editor.exec();
}

} // namespace hv
