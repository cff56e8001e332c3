/*
 * Lays out and runs a dialog of displays, whatever their kind. The DisplayKind supplies the names,
 * the mode list and the two functions that read and write one display, so this code never names a
 * document field itself. The constructor makes one Row of controls per display, and loadDocument
 * and storeDocument then pass DisplayValues between row i and display i. The caption lists and the
 * two control makers stand apart from the class, for other dialogs to use.
 */
#include "editor/ui/displaydialog.h"

#include "widgets/numberedit.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int rowTop = 28;
constexpr int rowPitch = 22;
constexpr int rowHeight = 20;
constexpr int numberWidth = 24;
constexpr int setLeft = 400;
constexpr int formatWidth = 96;
constexpr int positionLeft = 200;
constexpr int positionLabelWidth = 52;
constexpr int positionWidth = 48;
constexpr int yLabelWidth = 20;

} // namespace

// An item's place in the list is the value stored in the document, so reordering or inserting
// captions would change the meaning of saved skins. The list is built on the first call and shared
// afterwards.
const QStringList &displayModeCaptions()
{
    static const QStringList captions{
        u"使用しない"_s,
        u"常に使用し、背景そのまま"_s,
        u"常に使用し、背景透過"_s,
        u"使用するが、カウントダウン・タイマー使用時に使用せず、背景そのまま"_s,
        u"使用するが、カウントダウン・タイマー使用時に使用せず、背景透過"_s,
    };
    return captions;
}

// Shorter than the list above, so the same stored number can mean something else here: 2 is the
// last entry of this list, while the other goes on to 4.
const QStringList &countdownModeCaptions()
{
    static const QStringList captions{
        u"使用しない"_s,
        u"カウントダウン・タイマー動作時に使用し、背景そのまま"_s,
        u"カウントダウン・タイマー動作時に使用し、背景透過"_s,
    };
    return captions;
}

QComboBox *modeList(const QString &name, const QStringList &captions, const QRect &geometry, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(captions);
    list->setCurrentIndex(0);
    list->setGeometry(geometry);
    return list;
}

QLineEdit *descriptionField(const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // The limit counts characters, not tokens: 10 leaves room for five tokens of two characters.
    field->setMaxLength(descriptionLimit);
    field->setFont(editorFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)));
    field->setGeometry(geometry);
    return field;
}

// Rows are appended in display order, and loading and storing rely on m_rows[i] belonging to
// display i. m_kind is a copy, so the caller's kind need not outlive the constructor.
DisplayDialog::DisplayDialog(const PartDialogContext &context, const PartDialogForm &form, const DisplayKind &kind)
    : PartDialog(context, form)
    , m_kind(kind)
{
    // The modes' long captions take the whole width; the other three groups share the rows below.
    const int width = clientSize.width() - 2 * left;
    heading(u"○どのように描画するか"_s, {left, 6, width, 18});
    // The lower groups start below the last mode row: one display gives 28 + 22 + 8 = 58, three
    // give 102.
    const int lowerTop = rowTop + kind.count * rowPitch + 8;
    heading(u"○記述式の描画条件"_s, {left, lowerTop, positionLeft - left - 8, 18});
    heading(u"○メイン画面に描画する位置"_s, {positionLeft, lowerTop, setLeft - positionLeft - 8, 18});
    heading(u"○描画で使用する Bitmap の番号"_s, {setLeft, lowerTop, clientSize.width() - setLeft - left, 18});

    // A lone display leaves the row numbers out, and so its controls sit where the numbers would.
    const int inset = kind.numbered ? numberWidth + 4 : 0;
    for (int i = 0; i < kind.count; ++i) {
        // The number ends the control names. With group G the second display's mode list is
        // main_cmbGSts2, while a lone display's is main_cmbGSts.
        const QString number = kind.numbered ? QString::number(i + 1) : QString();
        const QString rowNumber = u"%1 :"_s.arg(i + 1);
        const int top = rowTop + i * rowPitch;
        // The 22 leaves room for the group headings, which are 18 high.
        const int lowerRow = lowerTop + 22 + i * rowPitch;
        if (kind.numbered) {
            // The mode, set and description groups each repeat the row number; the position group
            // carries it in its x label instead.
            rowLabel(rowNumber, {left, top, numberWidth, rowHeight});
            rowLabel(rowNumber, {setLeft, lowerRow, numberWidth, rowHeight});
            rowLabel(rowNumber, {left, lowerRow, numberWidth, rowHeight});
        }
        Row row{};
        row.mode = modeList(u"main_cmb%1Sts%2"_s.arg(kind.group, number), kind.modes,
                            {left + inset, top, width - inset, rowHeight}, body());
        row.set = spinField(u"main_edt%1Use%2"_s.arg(kind.group, number), fieldRange::pictureSet, 1,
                            {setLeft + inset, lowerRow, 44, rowHeight});
        row.format = descriptionField(u"main_edt%1Str%2"_s.arg(kind.group, number),
                                      {left + inset, lowerRow, formatWidth, rowHeight}, body());

        rowLabel(kind.numbered ? rowNumber + u"　x."_s : u"x."_s, {positionLeft, lowerRow, positionLabelWidth, rowHeight});
        // The position fields follow from left to right: x starts at 256, the y label at 308 and y
        // at 332, ending at 380, short of the set column at 400.
        const int xLeft = positionLeft + positionLabelWidth + 4;
        row.x = numberField(u"main_edt%1PtX%2"_s.arg(kind.group, number), fieldRange::position, 4,
                            {xLeft, lowerRow, positionWidth, rowHeight});
        const int yLabelLeft = xLeft + positionWidth + 4;
        rowLabel(u"y."_s, {yLabelLeft, lowerRow, yLabelWidth, rowHeight});
        row.y = numberField(u"main_edt%1PtY%2"_s.arg(kind.group, number), fieldRange::position, 4,
                            {yLabelLeft + yLabelWidth + 4, lowerRow, positionWidth, rowHeight});
        m_rows.push_back(row);
    }
}

// Overwrites what the controls show with the document's values, converting those a control cannot
// hold.
void DisplayDialog::loadDocument(const SkinDocumentFields &fields)
{
    for (int i = 0; i < m_kind.count; ++i) {
        const Row &row = m_rows[size_t(i)];
        const DisplayValues values = m_kind.read(fields, i);
        // A mode the list does not have (a hand-edited work file) leaves the first item chosen.
        if (values.mode >= 0 && values.mode < row.mode->count())
            row.mode->setCurrentIndex(values.mode);
        // A set of 0, as a reset document holds, shows as 1; clamped before it is shown, as a
        // number longer than the one-character field would be cut short instead.
        row.set->setValue(std::clamp(values.set, fieldRange::pictureSet.minimum, fieldRange::pictureSet.maximum));
        row.format->setText(values.format);
        showNumber(*row.x, fieldRange::position, values.position.x());
        showNumber(*row.y, fieldRange::position, values.position.y());
    }
}

// Writes what the controls show, not what was loaded: a set of 0 that was shown as 1 is stored as
// 1. Every display is written, changed or not.
void DisplayDialog::storeDocument(SkinDocumentFields &fields) const
{
    for (int i = 0; i < m_kind.count; ++i) {
        const Row &row = m_rows[size_t(i)];
        // The braces fill DisplayValues by position, so their order must match its members: mode,
        // set, format, position.
        m_kind.write(fields, i,
                     {row.mode->currentIndex(), row.set->value(), row.format->text(),
                      QPoint(numberOf(*row.x, 0), numberOf(*row.y, 0))});
    }
}

} // namespace hv
