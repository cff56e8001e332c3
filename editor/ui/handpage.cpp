/*
 * Lays out one clock hand's controls at fixed pixel positions and converts between them and a
 * HandForm. The constructor builds the needle, root, centre circle, chip and picture groups,
 * naming each control and connecting it to changed(). setForm() writes a form into the controls
 * and form() reads one back; the controls themselves hold the state in between. List choices count
 * from 1 in the form and from 0 in the combo boxes, so both directions shift by one.
 */
#include "editor/ui/handpage.h"

#include "common/editclamp.h"
#include "widgets/clampededit.h"
#include "widgets/named.h"
#include "widgets/numberedit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Three columns of rows: needle, root, then centre circle and chip; the picture's frame below
// the first two.
constexpr int columnLeft[] = {6, 202, 398};
constexpr int columnGap = 6;
constexpr int rowPitch = 22;
constexpr int captionWidth = 140;
constexpr int fieldWidth = 30;
constexpr int fieldHeight = 20;
constexpr int indent = 14;
// The two widths of a needle share a row: the width's caption is short, and the overall width's
// field lines up with the fields below it.
constexpr int widthCaptionWidth = 40;
// 40 + 4 + 30 + 4 = 78: past the first caption, a gap, the first field and another gap. The second
// caption then gets 140 - 78 = 62 pixels, so its field starts at 78 + 62 + 4 = 144, exactly where
// a field behind a 140-pixel caption starts.
constexpr int overallWidthLeft = widthCaptionWidth + 4 + fieldWidth + 4;

// Row 0 starts at 6 and row 6 at 6 + 6 * 22 = 138. A 20-pixel field leaves 2 pixels free before
// the next row.
constexpr int rowTop(int row)
{
    return 6 + row * rowPitch;
}

// The spin button inside the picture number's right end.
constexpr NumberEdit::UpDownPlacement spinPlacement{16, 14, 14};

// The order is part of the data: an entry's place, counted from 1, is the design number in the
// form. Reordering the entries would change what existing numbers select.
const QStringList &designItems()
{
    static const QStringList items{u"塗りつぶし"_s, u"中を塗らない（*1）"_s};
    return items;
}

// Indexed by hand, in the same order as the names in handName().
const QString suffixes[handCount] = {u"Hr"_s, u"Mn"_s, u"Sd"_s};

// Clamps the text again on reading, so a field that is still being typed in yields a number within
// the range too.
int numberOf(const QLineEdit *field)
{
    return clampEditValue(field->text(), handNumberRange.minimum, handNumberRange.maximum);
}

void setNumber(QLineEdit *field, int value)
{
    field->setText(QString::number(value));
}

// Turns a number counted from 1 into an index and pulls strays to the nearest entry: with two
// entries, 0 gives index 0 and 7 gives index 1. The list must already be filled, since std::clamp
// needs an upper bound of at least 1.
void setChoice(QComboBox *combo, int value)
{
    combo->setCurrentIndex(std::clamp(value, 1, combo->count()) - 1);
}

} // namespace

// The index is not checked here; the caller must pass 0..2.
QString HandPage::handName(int hand)
{
    static const QString names[handCount] = {u"短針"_s, u"長針"_s, u"秒針"_s};
    return names[hand];
}

HandPage::HandPage(int hand, QWidget *parent)
    : QWidget(parent)
{
    // Checked before hand indexes suffixes. Q_ASSERT vanishes from release builds, so there the
    // range rests on the caller.
    Q_ASSERT(hand >= 0 && hand < handCount);
    const QString &s = suffixes[hand];
    m_needle = needleControls(1, hand, 0);
    m_root = needleControls(2, hand, 1);

    const int c = columnLeft[2];
    m_centre.use = checkBox(u"main_chkAlgCen"_s + s, u"中心円を使用する"_s, {c, rowTop(0), 190, 18});
    m_centre.design = comboBox(u"main_cmbAlgCen"_s + s, designItems(), {c + indent, rowTop(1), 100, 20});
    // Shares row 1 with the design list: its caption begins where that 100-pixel list ends.
    m_centre.width = numberField(u"main_edtAlgCenWt"_s + s, u"幅 :"_s, {c + indent + 100, rowTop(1)}, 38);

    m_chip.use = checkBox(u"main_chkAlgChp"_s + s, u"チップを使用する"_s, {c, rowTop(2), 190, 18});
    m_chip.design = comboBox(u"main_cmbAlgChpDsn"_s + s, designItems(), {c + indent, rowTop(3), 170, 20});
    m_chip.shape = comboBox(u"main_cmbAlgChpSot"_s + s, {u"円"_s, u"三角形"_s, u"逆三角形"_s, u"四角形"_s, u"ひし形"_s},
                            {c + indent, rowTop(4), 170, 20});
    m_chip.reverse = checkBox(u"main_chkAlgChpRev"_s + s, u"反対の位置に付ける"_s, {c + indent, rowTop(5), 176, 18});
    m_chip.width = numberField(u"main_edtAlgChpWt"_s + s, u"幅 :"_s, {c, rowTop(6)}, captionWidth);
    m_chip.numerator = numberField(u"main_edtAlgChpChd"_s + s, u"針の長さ(分子数) :"_s, {c, rowTop(7)}, captionWidth);
    m_chip.denominator = numberField(u"main_edtAlgChpMor"_s + s, u"針の長さ(分母数) :"_s, {c, rowTop(8)}, captionWidth);

    // Built last: Qt's default Tab order follows creation, so the picture comes after the chip.
    buildPicture(s);
}

void HandPage::buildPicture(const QString &s)
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"main_grpAlgBmp"_s + s);
    m_picture.use = checkBox(u"main_chkAlgBmp"_s + s, u"Bitmapを使用する"_s, frame);
    m_picture.number = new NumberEdit(u"main_edtAlgBmpNum"_s + s, u"main_updwAlgBmpNum"_s + s, handPictureRange.minimum,
                                      handPictureRange.maximum, frame);
    m_picture.number->setUpDownPlacement(spinPlacement);
    m_picture.number->lineEdit()->setMaxLength(1);
    m_picture.number->setFixedSize(40, fieldHeight);
    // Set before the connection below, so the starting value does not emit changed().
    m_picture.number->setValue(handPictureRange.minimum);
    // textChanged fires on every edit of the text, whereas the fields from numberEdit() report
    // through valueSettled.
    connect(m_picture.number->lineEdit(), &QLineEdit::textChanged, this, &HandPage::changed);
    m_picture.reverse = checkBox(u"main_chkAlgBmpRev"_s + s, u"反対の位置に付ける"_s, frame);
    m_picture.numerator = numberEdit(u"main_edtAlgBmpChd"_s + s, frame);
    m_picture.denominator = numberEdit(u"main_edtAlgBmpMor"_s + s, frame);

    // Two rows, spread over the frame's width with what room is left between the groups.
    auto *first = new QHBoxLayout;
    first->addWidget(m_picture.use);
    first->addStretch(1);
    first->addWidget(new QLabel(u"番号 :"_s, frame));
    first->addWidget(m_picture.number);
    first->addStretch(1);
    first->addWidget(m_picture.reverse);
    auto *second = new QHBoxLayout;
    second->addWidget(new QLabel(u"針の長さ(分子数) :"_s, frame));
    second->addWidget(m_picture.numerator);
    second->addStretch(1);
    second->addWidget(new QLabel(u"針の長さ(分母数) :"_s, frame));
    second->addWidget(m_picture.denominator);
    second->addStretch(2);
    auto *rows = new QVBoxLayout(frame);
    rows->addLayout(first);
    rows->addLayout(second);

    const int left = columnLeft[0];
    // 398 - 6 - 6 = 386, so the frame ends at 392, one gap short of the third column.
    const int width = columnLeft[2] - columnGap - left;
    // The height comes from the layout's size hint, so this has to follow the filling of both
    // rows.
    frame->setGeometry(left, rowTop(6), width, frame->sizeHint().height());
}

// Builds the needle when which is 1 and the root otherwise. The number also ends the control names
// after the hand's suffix: the hour hand's needle check box is "main_chkAlgNdlHr1", its root's
// "main_chkAlgNdlHr2".
HandPage::NeedleControls HandPage::needleControls(int which, int hand, int column)
{
    const QString name = suffixes[hand] + QString::number(which);
    const QString part = which == 1 ? u"針"_s : u"付け根"_s;
    const QString use = which == 1 ? u"%1を使用する"_s : u"%1の付け根を使用する"_s;
    const int x = columnLeft[column];
    NeedleControls controls;
    controls.use = checkBox(u"main_chkAlgNdl"_s + name, use.arg(handName(hand)), {x, rowTop(0), 190, 18});
    controls.design = comboBox(u"main_cmbAlgNdlDsn"_s + name, designItems(), {x + indent, rowTop(1), 170, 20});
    controls.shape = comboBox(u"main_cmbAlgNdlSot"_s + name,
                              {u"１本の直線"_s, u"三角形"_s, u"逆三角形"_s, u"ひし形"_s, u"笹型(ささがた)"_s},
                              {x + indent, rowTop(2), 170, 20});
    controls.lineWidth = numberField(u"main_edtAlgOneWt"_s + name, u"幅 :"_s, {x, rowTop(3)}, widthCaptionWidth);
    controls.overallWidth = numberField(u"main_edtAlgAllWt"_s + name, u"全体の幅 :"_s, {x + overallWidthLeft, rowTop(3)},
                                        captionWidth - overallWidthLeft);
    controls.numerator = numberField(u"main_edtAlgNdlChd"_s + name, part + u"の長さ(分子数) :"_s, {x, rowTop(4)}, captionWidth);
    controls.denominator = numberField(u"main_edtAlgNdlMor"_s + name, part + u"の長さ(分母数) :"_s, {x, rowTop(5)}, captionWidth);
    return controls;
}

QCheckBox *HandPage::checkBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, &HandPage::changed);
    return box;
}

// For controls placed by hand: the page is the parent, so the geometry is in page coordinates.
// Controls inside the picture frame use the other overload and are placed by its layout.
QCheckBox *HandPage::checkBox(const QString &name, const QString &text, const QRect &geometry)
{
    QCheckBox *box = checkBox(name, text, this);
    box->setGeometry(geometry);
    return box;
}

QComboBox *HandPage::comboBox(const QString &name, const QStringList &items, const QRect &geometry)
{
    // A drop-down list: the author picks, never types.
    auto *combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(0);
    combo->setGeometry(geometry);
    // Connected after the list is filled, because adding the first items already moves the current
    // index.
    connect(combo, &QComboBox::currentIndexChanged, this, &HandPage::changed);
    return combo;
}

QLineEdit *HandPage::numberEdit(const QString &name, QWidget *parent)
{
    auto *field = named<ClampedEdit>(parent, name, handNumberRange.minimum, handNumberRange.maximum);
    field->setMaxLength(2);
    field->setFixedSize(fieldWidth, fieldHeight);
    field->setValue(handNumberRange.minimum);
    connect(field, &ClampedEdit::valueSettled, this, &HandPage::changed);
    return field;
}

// The width is the caption's, not the field's. A caption at x = 6 that is 140 wide puts the field
// at 6 + 140 + 4 = 150.
QLineEdit *HandPage::numberField(const QString &name, const QString &caption, const QPoint &at, int width)
{
    auto *label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(at.x(), at.y(), width, fieldHeight);
    QLineEdit *field = numberEdit(name, this);
    field->move(at.x() + width + 4, at.y());
    return field;
}

// The braces fill NeedleForm by position, so this order must match the order of its members.
NeedleForm HandPage::needleOf(const NeedleControls &c)
{
    return {c.use->isChecked(),         c.design->currentIndex() + 1, c.shape->currentIndex() + 1,
            numberOf(c.lineWidth),      numberOf(c.overallWidth),     numberOf(c.numerator),
            numberOf(c.denominator)};
}

void HandPage::setNeedle(const NeedleControls &c, const NeedleForm &form)
{
    c.use->setChecked(form.use);
    setChoice(c.design, form.design);
    setChoice(c.shape, form.shape);
    setNumber(c.lineWidth, form.lineWidth);
    setNumber(c.overallWidth, form.overallWidth);
    setNumber(c.numerator, form.numerator);
    setNumber(c.denominator, form.denominator);
}

// Controls that take another value emit changed() as they are set, not once at the end. A receiver
// that calls form() in the middle reads new values for the controls already set and old ones for
// the rest.
void HandPage::setForm(const HandForm &form)
{
    setNeedle(m_needle, form.needle);
    setNeedle(m_root, form.root);
    m_centre.use->setChecked(form.centre.use);
    setChoice(m_centre.design, form.centre.design);
    setNumber(m_centre.width, form.centre.width);
    m_chip.use->setChecked(form.chip.use);
    setChoice(m_chip.design, form.chip.design);
    setChoice(m_chip.shape, form.chip.shape);
    m_chip.reverse->setChecked(form.chip.reverse);
    setNumber(m_chip.width, form.chip.width);
    setNumber(m_chip.numerator, form.chip.numerator);
    setNumber(m_chip.denominator, form.chip.denominator);
    m_picture.use->setChecked(form.picture.use);
    m_picture.number->setValue(form.picture.picture);
    m_picture.reverse->setChecked(form.picture.reverse);
    setNumber(m_picture.numerator, form.picture.numerator);
    setNumber(m_picture.denominator, form.picture.denominator);
}

// The braced groups below are filled by position as well, so a member added to or moved within a
// form struct must be followed here.
HandForm HandPage::form() const
{
    HandForm form;
    form.needle = needleOf(m_needle);
    form.root = needleOf(m_root);
    form.centre = {m_centre.use->isChecked(), m_centre.design->currentIndex() + 1, numberOf(m_centre.width)};
    form.chip = {m_chip.use->isChecked(),   m_chip.design->currentIndex() + 1, m_chip.shape->currentIndex() + 1,
                 m_chip.reverse->isChecked(), numberOf(m_chip.width),          numberOf(m_chip.numerator),
                 numberOf(m_chip.denominator)};
    form.picture = {m_picture.use->isChecked(), m_picture.number->value(), m_picture.reverse->isChecked(),
                    numberOf(m_picture.numerator), numberOf(m_picture.denominator)};
    return form;
}

} // namespace hv
