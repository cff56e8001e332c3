/*
 * Edits, for each skin button, whether it is used and where it is drawn. The constructor builds a
 * row-wise grid of check boxes and, below it, a column-wise grid of x and y fields, both from the
 * same index. That index also selects the entry in the document's arrays when loadDocument and
 * storeDocument copy the values, so captions, controls and fields must stay in one order.
 */
#include "editor/ui/tfrm_skey.h"

#include "editor/ui/displaydialog.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int indent = 20;
constexpr int rowHeight = 20;
constexpr int checkWidth = 110;
constexpr int checksPerRow = 5;
constexpr int positionsPerColumn = 3;
constexpr int columnWidth = 196;
constexpr int labelWidth = 56;
constexpr int fieldWidth = 48;
constexpr int yLabelWidth = 20;

// Check box caption and position label of each button, in the document's order.
struct ButtonCaptions
{
    const char16_t *use;
    const char16_t *position;
};

// The position in this table ties a caption to a document entry. Moving a line would label another
// button's values without any error.
constexpr std::array<ButtonCaptions, skinButtonCount> buttonCaptions{{
    {u"Move", u"Move x."},
    {u"Launcher", u"Laun x."},
    {u"Mininum", u"Mini  x."},
    {u"Start", u"Start x."},
    {u"Stop", u"Stop  x."},
    {u"Top", u"Top  x."},
    {u"Lock", u"Lock x."},
    {u"Opt", u"Opt  x."},
    {u"End", u"End 　x."},
}};

} // namespace

Tfrm_skey::Tfrm_skey(const PartDialogContext &context)
    : PartDialog(context, {u"frm_skey"_s, u"ショート・キーの設定"_s, {u"・Short keyに関する設定をします。"_s}})
{
    const int width = clientSize.width() - 2 * left;
    heading(u"○使用するかどうか ( 使用する場合、チェックする )"_s, {left, 6, width, 18});
    // Rounds up to whole rows: nine buttons at five per row give 13 / 5 = 2. The position heading
    // then lands at 28 + 44 + 12 = 84, clear of the last check box row.
    const int checkRows = (skinButtonCount + checksPerRow - 1) / checksPerRow;
    const int positionHeadingTop = 28 + checkRows * 22 + 12;
    heading(u"○メイン画面に描画する位置"_s, {left, positionHeadingTop, width, 18});

    for (int i = 0; i < skinButtonCount; ++i) {
        // Object names count from 1 while the arrays count from 0.
        const QString number = QString::number(i + 1);
        Button &button = m_buttons[size_t(i)];

        button.use = new QCheckBox(QString::fromUtf16(buttonCaptions[size_t(i)].use), body());
        button.use->setObjectName(u"main_chkKeySts"_s + number);
        button.use->setGeometry(indent + (i % checksPerRow) * checkWidth, 28 + (i / checksPerRow) * 22, checkWidth,
                                rowHeight);

        // Column by column: Move, Launcher and Minimum share the first.
        const int columnLeft = indent + (i / positionsPerColumn) * columnWidth;
        // For Stop, index 4, the column is 4 / 3 = 1 and the row 4 % 3 = 1, so its label sits at x
        // 20 + 196 = 216 and y 84 + 22 + 24 = 130.
        const int top = positionHeadingTop + 22 + (i % positionsPerColumn) * 24;
        rowLabel(QString::fromUtf16(buttonCaptions[size_t(i)].position), {columnLeft, top, labelWidth, rowHeight});
        const int xLeft = columnLeft + labelWidth + 4;
        button.x = numberField(u"main_edtKeyPtX"_s + number, fieldRange::position, 4, {xLeft, top, fieldWidth, rowHeight});
        const int yLabelLeft = xLeft + fieldWidth + 4;
        rowLabel(u"y."_s, {yLabelLeft, top, yLabelWidth, rowHeight});
        button.y = numberField(u"main_edtKeyPtY"_s + number, fieldRange::position, 4,
                               {yLabelLeft + yLabelWidth + 4, top, fieldWidth, rowHeight});
    }
}

void Tfrm_skey::loadDocument(const SkinDocumentFields &fields)
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Button &button = m_buttons[i];
        // A stored value other than 1 shows as unchecked, and storeDocument then writes it back as
        // 0.
        button.use->setChecked(fields.buttonUse[i] == 1);
        showNumber(*button.x, fieldRange::position, fields.buttonPos[i].x());
        showNumber(*button.y, fieldRange::position, fields.buttonPos[i].y());
    }
}

void Tfrm_skey::storeDocument(SkinDocumentFields &fields) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const Button &button = m_buttons[i];
        fields.buttonUse[i] = button.use->isChecked() ? 1 : 0;
        fields.buttonPos[i] = QPoint(numberOf(*button.x, 0), numberOf(*button.y, 0));
    }
}

} // namespace hv
