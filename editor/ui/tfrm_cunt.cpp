/*
 * Supplies the countdown display's dialog entirely through its base class. The constructor hands
 * DisplayDialog a name, a caption, the help lines and two functions that carry one DisplayValues
 * between the document and the dialog. Those functions mirror each other field for field, so a
 * value added to one must be added to the other as well.
 */
#include "editor/ui/tfrm_cunt.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

DisplayValues readCountdown(const SkinDocumentFields &fields, int)
{
    // The int parameter is ignored because the countdown's values are single fields rather than
    // array entries. The braces fill DisplayValues by position, so this order matters.
    return {fields.countdownMode, fields.countdownSet, fields.countdownFormat, fields.countdownPos};
}

void writeCountdown(SkinDocumentFields &fields, int, const DisplayValues &values)
{
    fields.countdownMode = values.mode;
    fields.countdownSet = values.set;
    fields.countdownFormat = values.format;
    fields.countdownPos = values.position;
}

} // namespace

Tfrm_cunt::Tfrm_cunt(const PartDialogContext &context)
    : DisplayDialog(context,
                    {u"frm_cunt"_s, u"カウントダウン・タイマー動作時に描画するための設定"_s,
                     {
                         u"・カウントダウンタイマーの描画に関する設定をします。カウントダウンタイマーを描画できる場所は 1"_s,
                         u"個所です。"_s,
                         u"・「背景透過」とは、Bitmapの左下の 1ピクセルの色を透過して描画するということです。"_s,
                         u"・Bitmapの番号とは、Tab「bmp2」の数字.*で指定した Bitmapの番号です。"_s,
                         u"・Tab「カウント」の記述式は、以下のようなものです。"_s,
                         u""_s,
                         u"　　Mn = 分の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Mi = 分の表示, １ケタの時、０を追加する"_s,
                         u"　　Sd = 秒の表示, ユーザーが、オプションで位置を指定できる"_s,
                         u"　　Se = 秒の表示, １ケタの時、０を追加する"_s,
                         u"　　S4 = 秒の表示, ４ケタ"_s,
                         u"　　// = スラッシュ"_s,
                         u"　　:: = コロン"_s,
                         u"　　__ = スペース"_s,
                         u""_s,
                         u"・例.「分:秒」を表示するのなら、「Mi::Se」、ユーザーにオプション設定で位置を指定させるのなら"_s,
                         u"「Mn::Sd」、と記入します。"_s,
                         u"・「__」と記入すると、Tab「bmp設定」の数字の、スペースの幅の分だけ、隙間があけられます。"_s,
                     }},
                    {u"Cdw"_s, 1, false, countdownModeCaptions(), &readCountdown, &writeCountdown})
{
}

} // namespace hv
