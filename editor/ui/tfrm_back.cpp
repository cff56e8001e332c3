/*
 * Edits the background periods and the window's transparency. The constructor lays out a picture
 * number and a duration per period, then a check box with two radio buttons for the corner whose
 * colour is cut out. loadDocument() fills these controls from the document fields and
 * storeDocument() reads them back, both by the same period index. The check box drives the enabled
 * state of the radio buttons, through its toggled signal.
 */
#include "editor/ui/tfrm_back.h"

#include "widgets/numberedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int spanLeft = 300;
constexpr int rowTop = 28;
constexpr int rowPitch = 22;
constexpr int labelWidth = 40;

} // namespace

Tfrm_back::Tfrm_back(const PartDialogContext &context)
    : PartDialog(context, {u"frm_back"_s, u"メイン画面の背景の設定"_s,
                           {u"・背景の関する設定をします。"_s,
                            u"・番号を設定する欄は、Tab「bmp1」の番号を入力します。"_s,
                            u"・描画する時間は、0時00分から 0.5秒単位でカウントしていくので、例えば１分間 描画する場合は "_s,
                            u"120 と入力してください。描画しない場合は 0と入力してください。1: から 10: まで、全て 0 と入力すれ"_s,
                            u"ば 背景の切替えは一切行われず、Tab「bmp1」の 0番(Base) が背景として使用されます。"_s,
                            u"・「背景を透過する」をチェックすると、Tab「bmp1」の 0番(Base)の画像の左上か左下の色を透過し、"_s,
                            u"ウインドウを、その画像と同じ形にします。"_s}})
{
    heading(u"○描画で使用する Bitmap の番号"_s, {left, 6, spanLeft - left, 18});
    heading(u"○背景を描画する時間 ( 0.5秒単位のカウント )"_s, {spanLeft, 6, clientSize.width() - spanLeft - left, 18});
    for (int i = 0; i < backgroundCount; ++i) {
        const int top = rowTop + i * rowPitch;
        // Object names use two digits and the visible label does not: the first period is
        // main_edtBackUse01 beside the label "1 :".
        const QString number = u"%1"_s.arg(i + 1, 2, 10, QChar(u'0'));
        const QString label = u"%1 :"_s.arg(i + 1);
        rowLabel(label, {left, top, labelWidth, 20});
        m_use[i] = spinField(u"main_edtBackUse"_s + number, fieldRange::backNumber, 1, {left + labelWidth + 4, top, 48, 20});
        rowLabel(label, {spanLeft, top, labelWidth, 20});
        m_span[i] = numberField(u"main_edtBackSpl"_s + number, fieldRange::backSpan, 6, {spanLeft + labelWidth + 4, top, 72, 20});
    }

    // The options follow the last period row, so they move down by themselves when backgroundCount
    // grows.
    const int optionsTop = rowTop + backgroundCount * rowPitch + 6;
    m_transparent = new QCheckBox(u"背景を透過する"_s, body());
    m_transparent->setObjectName(u"main_chkBack"_s);
    m_transparent->setGeometry(left, optionsTop, 200, 20);
    // The two radio buttons exclude each other only because they share a parent; another radio
    // button placed directly on body() would join their group.
    m_topLeft = new QRadioButton(u"左上の点の色を透過する"_s, body());
    m_topLeft->setObjectName(u"main_rdoBack1"_s);
    m_topLeft->setGeometry(left + 20, optionsTop + 22, 240, 20);
    m_bottomLeft = new QRadioButton(u"左下の点の色を透過する"_s, body());
    m_bottomLeft->setObjectName(u"main_rdoBack2"_s);
    m_bottomLeft->setGeometry(left + 20, optionsTop + 44, 240, 20);
    // One of the pair is checked from the start, so storeDocument() has a definite choice to read.
    m_topLeft->setChecked(true);
    // Greyed, the choice stays and is still stored: the author may turn the cut-out on later.
    connect(m_transparent, &QCheckBox::toggled, this, [this](bool on) {
        m_topLeft->setEnabled(on);
        m_bottomLeft->setEnabled(on);
    });
    // toggled fires only on a change. The box starts unticked, so loading a document without
    // transparency sends no signal and the buttons must be disabled here.
    m_topLeft->setEnabled(false);
    m_bottomLeft->setEnabled(false);
}

void Tfrm_back::loadDocument(const SkinDocumentFields &fields)
{
    for (int i = 0; i < backgroundCount; ++i) {
        m_use[i]->setValue(fields.backNumber[i]);
        showNumber(*m_span[i], fieldRange::backSpan, fields.backSpan[i]);
    }
    // Only 1 ticks the box; any other number leaves it unticked and is stored as 0. The corner
    // below works alike, with anything but 1 meaning bottom left.
    m_transparent->setChecked(fields.backTransparent == 1);
    (fields.backTransparentTopLeft == 1 ? m_topLeft : m_bottomLeft)->setChecked(true);
}

void Tfrm_back::storeDocument(SkinDocumentFields &fields) const
{
    for (int i = 0; i < backgroundCount; ++i) {
        fields.backNumber[i] = m_use[i]->value();
        // A duration that is no number is stored as 0, which the help text gives as the value for
        // not drawing.
        fields.backSpan[i] = numberOf(*m_span[i], 0);
    }
    fields.backTransparent = m_transparent->isChecked() ? 1 : 0;
    fields.backTransparentTopLeft = m_topLeft->isChecked() ? 1 : 0;
}

} // namespace hv
