/*
 * Builds the dialog page for the three analog clocks and moves their mode, position and size
 * between controls and document fields. The constructor fills m_clocks with one set of controls
 * per clock, and loadDocument() and storeDocument() walk that array in the same order as the
 * document's arrays. Each clock also has a button that leads through openHandsEditor() to the
 * injected opener. That path bypasses this dialog's own store, because the hands editor writes to
 * the document itself.
 */
#include "editor/ui/tfrm_alg1.h"

#include "editor/ui/displaydialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int indent = 12;
constexpr int clockPitch = 100;
constexpr int rowHeight = 20;
constexpr int fieldWidth = 48;
constexpr int captionWidth = 130;
constexpr int positionLabelWidth = 172;
constexpr int sizeLabelWidth = 140;

// The clocks are numbered in full-width digits in every caption.
QString fullWidthNumber(int clock)
{
    // Adds the number to the code of the full-width zero, so 2 gives ２. This works for the single
    // digits 0 to 9 only.
    return QString(QChar(char16_t(u'０' + clock)));
}

} // namespace

// The context is kept here as well as passed to the base, because openHandsEditor() needs it long
// after construction.
Tfrm_alg1::Tfrm_alg1(const PartDialogContext &context, HandsEditorOpener opener)
    : PartDialog(context, {u"frm_alg1"_s, u"アナログ時計"_s,
                           {u"・アナログ時計の描画に関する設定をします。アナログ時計を描画できる場所は3個所です。"_s,
                            u"・「背景透過」とは、Bitmapの左下の 1ピクセルの色を透過して描画するということです。"_s,
                            u"・Bitmapの番号とは、Tab「bmp2」のアナログ.*で指定した Bitmapの番号です。"_s}})
    , m_context(context)
    , m_openHands(std::move(opener))
{
    const int width = clientSize.width() - 2 * left;
    for (int i = 0; i < analogClockCount; ++i) {
        const QString number = QString::number(i + 1);
        const QString name = u"アナログ時計."_s + fullWidthNumber(i + 1);
        // Blocks are 100 pixels apart: the second clock starts at 104, with its mode row at 124,
        // position row at 148 and size row at 172.
        const int top = 4 + i * clockPitch;
        Clock &clock = m_clocks[size_t(i)];

        heading(u"○%1 を描画するための設定"_s.arg(name), {left, top, width, 18});

        const int modeTop = top + 20;
        rowLabel(u"どのように描画するか"_s, {indent, modeTop, captionWidth, rowHeight});
        const int modeLeft = indent + captionWidth + 4;
        clock.mode = modeList(u"main_cmbAlgSts"_s + number, displayModeCaptions(),
                              {modeLeft, modeTop, clientSize.width() - left - modeLeft, rowHeight}, body());

        const int positionTop = top + 44;
        // The second column starts after the first label and field: 12 + 172 + 48 + 12 = 244,
        // which puts the y field at 244 + 172 + 4 = 420.
        const int yColumn = indent + positionLabelWidth + fieldWidth + 12;
        rowLabel(u"%1 の描画位置 x :"_s.arg(name), {indent, positionTop, positionLabelWidth, rowHeight});
        clock.x = numberField(u"main_edtAlgPtX"_s + number, fieldRange::position, 4,
                              {indent + positionLabelWidth + 4, positionTop, fieldWidth, rowHeight});
        rowLabel(u"%1 の描画位置 y :"_s.arg(name), {yColumn, positionTop, positionLabelWidth, rowHeight});
        clock.y = numberField(u"main_edtAlgPtY"_s + number, fieldRange::position, 4,
                              {yColumn + positionLabelWidth + 4, positionTop, fieldWidth, rowHeight});

        const int sizeTop = top + 68;
        const int heightColumn = indent + sizeLabelWidth + fieldWidth + 8;
        rowLabel(u"%1 の幅 :"_s.arg(name), {indent, sizeTop, sizeLabelWidth, rowHeight});
        clock.width = numberField(u"main_edtAlgWt"_s + number, fieldRange::metric, 4,
                                  {indent + sizeLabelWidth + 4, sizeTop, fieldWidth, rowHeight});
        rowLabel(u"%1 の高さ :"_s.arg(name), {heightColumn, sizeTop, sizeLabelWidth, rowHeight});
        clock.height = numberField(u"main_edtAlgHt"_s + number, fieldRange::metric, 4,
                                   {heightColumn + sizeLabelWidth + 4, sizeTop, fieldWidth, rowHeight});

        // The button takes what the size row leaves: it starts at 208 + 140 + 48 + 8 = 404 and
        // runs to the right margin.
        const int handsLeft = heightColumn + sizeLabelWidth + fieldWidth + 8;
        clock.hands = new QPushButton(u"%1 の針の設定をする"_s.arg(name), body());
        clock.hands->setObjectName(u"main_btnAlg"_s + number);
        clock.hands->setGeometry(handsLeft, sizeTop - 1, clientSize.width() - left - handsLeft, rowHeight + 2);
        // Calling an empty std::function throws, and openHandsEditor() does not test for one; the
        // disabled button is what keeps it from being reached.
        clock.hands->setEnabled(bool(m_openHands));
        // Captures i by value, as the loop is over when the click comes, and adds 1 because
        // selectedAnalog counts clocks from 1.
        connect(clock.hands, &QPushButton::clicked, this, [this, i] { openHandsEditor(i + 1); });
    }
}

void Tfrm_alg1::openHandsEditor(int clock)
{
    // The hands editor edits whichever clock the document names, and stores into it directly.
    // It previews over this dialog's unconfirmed fields, and leaves them in view when it closes.
    m_context.document.selectedAnalog = clock;
    // Passes draftPreview() where this dialog's own context has its preview, so the hands are
    // shown on top of what is typed here. The number must be set first, since the hands editor
    // reads it in its constructor.
    m_openHands({m_context.document, m_context.desktop, m_context.mainWindow, draftPreview()}, this);
}

// A mode outside the list changes nothing in the combo box, and storeDocument() later writes the
// index that is shown, so O.K replaces such a mode.
void Tfrm_alg1::loadDocument(const SkinDocumentFields &fields)
{
    for (size_t i = 0; i < m_clocks.size(); ++i) {
        const Clock &clock = m_clocks[i];
        // A mode the list does not have (a hand-edited work file) leaves the first item chosen.
        if (fields.analogMode[i] >= 0 && fields.analogMode[i] < clock.mode->count())
            clock.mode->setCurrentIndex(fields.analogMode[i]);
        showNumber(*clock.x, fieldRange::position, fields.analogPos[i].x());
        showNumber(*clock.y, fieldRange::position, fields.analogPos[i].y());
        showNumber(*clock.width, fieldRange::metric, fields.analogWidth[i]);
        showNumber(*clock.height, fieldRange::metric, fields.analogHeight[i]);
    }
}

void Tfrm_alg1::storeDocument(SkinDocumentFields &fields) const
{
    // Only this dialog's own fields: the hands stored meanwhile by the hands editor stay.
    for (size_t i = 0; i < m_clocks.size(); ++i) {
        const Clock &clock = m_clocks[i];
        fields.analogMode[i] = clock.mode->currentIndex();
        // The 0 is what a text that is no number counts as, here and for the width and height.
        fields.analogPos[i] = QPoint(numberOf(*clock.x, 0), numberOf(*clock.y, 0));
        fields.analogWidth[i] = numberOf(*clock.width, 0);
        fields.analogHeight[i] = numberOf(*clock.height, 0);
    }
}

} // namespace hv
