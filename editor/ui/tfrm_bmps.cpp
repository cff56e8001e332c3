/*
 * Edits the pixel sizes of the digit and string picture sets, driven by one table. Each entry of
 * bitmapMetrics() names a label, a control name, a document field and a fallback. The constructor,
 * loadDocument() and storeDocument() all walk that table, so an entry's index is also its row in
 * m_fields.
 */
#include "editor/ui/tfrm_bmps.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int left = 8;
constexpr int columnWidth = 200;
constexpr int labelWidth = 124;
constexpr int fieldWidth = 52;
constexpr int rowPitch = 22;
// Must equal the number of "Cnt" entries, which have to come first in the table; the constructor
// splits the two blocks by index alone.
constexpr int digitMetricCount = 5;

} // namespace

const std::array<BitmapMetric, 9> &bitmapMetrics()
{
    // The numbers start again at 1 in each group because they end up in the control names. The
    // fallback is 2, or 0 for the two space widths, which the help text exempts from being even.
    static const std::array<BitmapMetric, 9> metrics{{
        {u"数字の幅"_s, u"Cnt"_s, 1, &SkinDocumentFields::digitWidth, 2},
        {u"スラッシュの幅"_s, u"Cnt"_s, 2, &SkinDocumentFields::slashWidth, 2},
        {u"コロンの幅"_s, u"Cnt"_s, 3, &SkinDocumentFields::colonWidth, 2},
        {u"スペースの幅"_s, u"Cnt"_s, 4, &SkinDocumentFields::digitSpaceWidth, 0},
        {u"高さ"_s, u"Cnt"_s, 5, &SkinDocumentFields::digitHeight, 2},
        {u"Weekの幅"_s, u"Str"_s, 1, &SkinDocumentFields::weekWidth, 2},
        {u"記号の幅"_s, u"Str"_s, 2, &SkinDocumentFields::symbolWidth, 2},
        {u"スペースの幅"_s, u"Str"_s, 3, &SkinDocumentFields::stringSpaceWidth, 0},
        {u"高さ"_s, u"Str"_s, 4, &SkinDocumentFields::stringHeight, 2},
    }};
    return metrics;
}

Tfrm_bmps::Tfrm_bmps(const PartDialogContext &context)
    : PartDialog(context, {u"frm_bmps"_s, u"Bitmap の設定"_s,
                           {u"・Tab「bmp2」の Bitmapに関する設定をします。"_s,
                            u"・単位は全てピクセルです。「スペースの幅」以外は、全て偶数を入力してください。"_s,
                            u"・数字の幅は、数字 1つ分の幅を入力し、コロンの幅は、コロン 1つ分の幅を入力してください。"_s,
                            u"・Weekの幅は、Week 1つ分の幅を入力し、AM/PMの幅は、24およびAMという文字 1つ分の幅を入力"_s,
                            u"してください。"_s}})
{
    const int width = clientSize.width() - 2 * left;
    heading(u"○数字の描画で使用する Bitmap の設定"_s, {left, 6, width, 18});
    // The string sets' heading sits one row below the digit sets' last row.
    const int stringHeadingTop = 28 + digitMetricCount * rowPitch + 8;
    heading(u"○文字と記号の描画で使用する Bitmap の設定"_s, {left, stringHeadingTop, width, 18});

    const auto &metrics = bitmapMetrics();
    for (size_t m = 0; m < metrics.size(); ++m) {
        const bool digit = int(m) < digitMetricCount;
        const int row = digit ? int(m) : int(m) - digitMetricCount;
        // Entry 6 is row 1 of the string block: 146 + 22 + 22 = 190. Its field for set 3 is named
        // main_edtBmpsStr3_2.
        const int top = (digit ? 28 : stringHeadingTop + 22) + row * rowPitch;
        for (int set = 1; set <= glyphSetCount; ++set) {
            const int x = left + (set - 1) * columnWidth;
            rowLabel(u"%1.%2 :"_s.arg(metrics[m].label).arg(set), {x, top, labelWidth, 20});
            m_fields[m][set - 1] = numberField(u"main_edtBmps%1%2_%3"_s.arg(metrics[m].group).arg(set).arg(metrics[m].number),
                                               fieldRange::metric, 4, {x + labelWidth + 4, top, fieldWidth, 20});
        }
    }
}

void Tfrm_bmps::loadDocument(const SkinDocumentFields &fields)
{
    // The table holds pointers to members, so (fields.*field)[set] picks the array first and then
    // the set. The parentheses are needed because [] binds tighter than .*.
    const auto &metrics = bitmapMetrics();
    for (size_t m = 0; m < metrics.size(); ++m) {
        for (int set = 0; set < glyphSetCount; ++set)
            showNumber(*m_fields[m][set], fieldRange::metric, (fields.*metrics[m].field)[set]);
    }
}

void Tfrm_bmps::storeDocument(SkinDocumentFields &fields) const
{
    const auto &metrics = bitmapMetrics();
    for (size_t m = 0; m < metrics.size(); ++m) {
        // A text that is no number takes the entry's own fallback instead of a common 0.
        for (int set = 0; set < glyphSetCount; ++set)
            (fields.*metrics[m].field)[set] = numberOf(*m_fields[m][set], metrics[m].fallback);
    }
}

} // namespace hv
