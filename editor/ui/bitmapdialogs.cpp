/*
 * Builds the three bitmap dialogs from tables: each spec function lists a form, a heading and
 * rows, and BitmapFilesDialog turns any such spec into widgets. A row's picture number is its
 * index in picturePath, and this number alone ties the row to its field. Loading and storing walk
 * the widgets and the spec rows side by side, so both lists keep the same order and length.
 */
#include "editor/ui/bitmapdialogs.h"

#include "editor/ui/bitmaprow.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int headingTop = 6;
constexpr int firstRowTop = 28;
constexpr int rowPitch = 22;
constexpr int rowHeight = 20;
constexpr int rowWidth = PartDialog::clientSize.width() - 2 * left;

// Entries of picturePath where each group starts.
constexpr int firstDigitSet = backgroundCount;
// The pictures run in the order backgrounds, digit sets, string sets, hands, buttons; the factor 2
// covers the two kinds of glyph set. A change of that order in picturePath has to be followed
// here, or rows would edit the wrong fields.
constexpr int firstButton = backgroundCount + 2 * glyphSetCount + handImageCount;

BitmapDialogSpec backgroundsSpec()
{
    BitmapDialogSpec spec{{u"frm_bmp1"_s, u"bmp.1"_s,
                           {u"・メイン画面の下地(背景)になる Bitmap を指定します。"_s,
                            u"・必ず、24ビットBitmap(フルカラー)を指定してください。"_s,
                            u"・0番(ベース)には、必ず Bitmap を指定したください。"_s,
                            u"・Bitmapを使用しないという場合は、入力欄を空にしておいてください。"_s}},
                          u"○下地 ( 背景 ) になる Bitmap"_s,
                          {}};
    // Slot 0 is added apart from the loop only because its label differs; its suffix and picture
    // follow the same pattern.
    spec.rows.push_back({u"0番(ベース) :"_s, u"1_0"_s, 0});
    for (int slot = 1; slot < backgroundCount; ++slot)
        spec.rows.push_back({u"%1番 :"_s.arg(slot), u"1_%1"_s.arg(slot), slot});
    return spec;
}

BitmapDialogSpec pictureSetsSpec()
{
    BitmapDialogSpec spec{{u"frm_bmp2"_s, u"bmp.2"_s,
                           {u"・数字と文字を描画するための Bitmap と、アナログ時計で使用する Bitmap を指定します。"_s,
                            u"・必ず、24ビットBitmap(フルカラー)を指定してください。"_s,
                            u"・幅、高さ、ともに、ピクセル単位で偶数にしてください。"_s,
                            u"・アナログ時計で使用するBitmapは左下の 1ピクセルの色が透過されます。"_s,
                            u"・Bitmapを使用しないという場合は、入力欄を空にしておいてください。"_s}},
                          u"○数字と文字を描画するために使用する Bitmap"_s,
                          {}};
    const std::pair<QString, int> groups[] = {{u"数字"_s, glyphSetCount}, {u"文字"_s, glyphSetCount},
                                               {u"アナログ"_s, handImageCount}};
    // row runs on through all three groups while set starts again at 1 in each. The first string
    // set is therefore labelled 1, but its suffix number is glyphSetCount + 1 and its picture
    // firstDigitSet + glyphSetCount.
    int row = 0;
    for (const auto &[group, count] : groups) {
        for (int set = 1; set <= count; ++set, ++row)
            spec.rows.push_back({u"%1.%2 :"_s.arg(group).arg(set), u"2_%1"_s.arg(row + 1), firstDigitSet + row});
    }
    return spec;
}

BitmapDialogSpec buttonsSpec()
{
    BitmapDialogSpec spec{{u"frm_bmp3"_s, u"bmp.3"_s,
                           {u"・Short key として使用する Bitmap を指定します。"_s,
                            u"・必ず、24ビットBitmap(フルカラー)を指定してください。"_s,
                            u"・高さは、ピクセル単位で偶数にしてください。幅は、ピクセル単位で 3 の倍数にしてください。"_s,
                            u"・Bitmapを使用しないという場合は、入力欄を空にしておいてください。"_s}},
                          u"○Short key で使用する Bitmap"_s,
                          {}};
    // The labels stand in picture order, as label i is paired with picture firstButton + i.
    const QString labels[buttonImageCount] = {
        u"Move :"_s,        u"Launcher :"_s,     u"Minimum :"_s,   u"Start :"_s,       u"Pause :"_s,
        u"Stop ( On ) :"_s, u"Stop ( Off ) :"_s, u"Top ( On ) :"_s, u"Top ( Off ) :"_s, u"Lock ( On ) :"_s,
        u"Lock ( Off ) :"_s, u"Opt :"_s,         u"End :"_s};
    for (int i = 0; i < buttonImageCount; ++i)
        spec.rows.push_back({labels[i], u"3_%1"_s.arg(i + 1, 2, 10, QChar(u'0')), firstButton + i});
    return spec;
}

} // namespace

// The base class is initialised first, so spec.form is read before spec is moved into m_spec. From
// there on only m_spec may be used.
BitmapFilesDialog::BitmapFilesDialog(const PartDialogContext &context, BitmapDialogSpec spec)
    : PartDialog(context, spec.form)
    , m_spec(std::move(spec))
{
    heading(m_spec.heading, {left, headingTop, rowWidth, 18});
    int top = firstRowTop;
    for (const BitmapRowSpec &row : m_spec.rows) {
        auto *widget = new BitmapRow(row.label, row.suffix, desktop(), body());
        widget->setGeometry(left, top, rowWidth, rowHeight);
        m_rows.push_back(widget);
        // Row tops go 28, 50, 72 and so on, which leaves 2 pixels between rows of height 20.
        top += rowPitch;
    }
}

void BitmapFilesDialog::loadDocument(const SkinDocumentFields &fields)
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setPath(picturePath(fields, m_spec.rows[i].picture));
}

void BitmapFilesDialog::storeDocument(SkinDocumentFields &fields) const
{
    // picturePath gives a reference into fields, so the assignment writes the field itself. An
    // emptied row stores an empty path, which means no bitmap.
    for (size_t i = 0; i < m_rows.size(); ++i)
        picturePath(fields, m_spec.rows[i].picture) = m_rows[i]->path();
}

Tfrm_bmp1::Tfrm_bmp1(const PartDialogContext &context) : BitmapFilesDialog(context, backgroundsSpec()) {}

Tfrm_bmp2::Tfrm_bmp2(const PartDialogContext &context) : BitmapFilesDialog(context, pictureSetsSpec()) {}

Tfrm_bmp3::Tfrm_bmp3(const PartDialogContext &context) : BitmapFilesDialog(context, buttonsSpec()) {}

} // namespace hv
