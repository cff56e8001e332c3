/*
 * Sets up the dialog for the digit displays, whose behaviour comes from DisplayDialog. The
 * constructor supplies the titles and help text, the control group "Cnt", the number of displays
 * and the mode captions. It also hands over two functions that translate between one display's
 * DisplayValues and the document's digit arrays, so the base class needs no knowledge of those
 * fields.
 */
#include "editor/ui/tfrm_cnt1.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Gathers one display from four parallel arrays. The index counts from 0 and must be valid for all
// four. The braces fill DisplayValues by position, so their order has to follow its members: mode,
// set, format, position.
DisplayValues readDigits(const SkinDocumentFields &fields, int display)
{
    const auto i = size_t(display);
    return {fields.digitMode[i], fields.digitSet[i], fields.digitFormat[i], fields.digitPos[i]};
}

// The inverse of readDigits(): a value added to one must be added to the other, or it would be
// lost between loading and storing. Other displays are left untouched.
void writeDigits(SkinDocumentFields &fields, int display, const DisplayValues &values)
{
    const auto i = size_t(display);
    fields.digitMode[i] = values.mode;
    fields.digitSet[i] = values.set;
    fields.digitFormat[i] = values.format;
    fields.digitPos[i] = values.position;
}

} // namespace

Tfrm_cnt1::Tfrm_cnt1(const PartDialogContext &context)
    : DisplayDialog(context,
                    {u"frm_cnt1"_s, u"数字を描画するための設定"_s,
                     {
                         u"・数字の描画に関する設定をします。数字を描画できる場所は 6個所です。"_s,
                         u"・「背景透過」とは、Bitmapの左下の 1ピクセルの色を透過して描画するということです。"_s,
                         u"・Bitmapの番号とは、Tab「bmp2」の数字.*で指定した Bitmapの番号です。"_s,
                         u"・Tab「数字」の記述式は、以下のようなものです。"_s,
                         u""_s,
                         u"　　Y4 = 西暦の表示, ４ケタ"_s,
                         u"　　Y2 = 西暦の表示, ２ケタ"_s,
                         u"    Jc = 和暦の表示"_s,
                         u"　　Mh = 月の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Mo = 月の表示, １ケタの時、０を追加する"_s,
                         u"　　Dy = 日の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Da = 日の表示, １ケタの時、０を追加する"_s,
                         u"　　Hr = 時の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Ho = 時の表示, １ケタの時、０を追加する"_s,
                         u"　　Hs = 時の表示, 位置のずれを無視する"_s,
                         u"　　Mn = 分の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Mi = 分の表示, １ケタの時、０を追加する"_s,
                         u"　　Sd = 秒の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Se = 秒の表示, １ケタの時、０を追加する"_s,
                         u"　　// = スラッシュ"_s,
                         u"　　:: = コロン"_s,
                         u"　　__ = スペース"_s,
                         u""_s,
                         u"・例.「時:分」を表示するのなら、「Ho::Mi」、ユーザーにオプション設定で位置を指定させるのなら"_s,
                         u"「Hr::Mn」、と記入します。"_s,
                         u"・「__」と記入すると、Tab「bmp設定」の数字の、スペースの幅の分だけ、隙間があけられます。"_s,
                         u"・Tab「数字」の記述式は、２文字ごとに判定し、10文字まで記入できます。"_s,
                     }},
                    {u"Cnt"_s, digitDisplayCount, true, displayModeCaptions(), &readDigits, &writeDigits})
{
}

} // namespace hv
