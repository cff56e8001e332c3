/*
 * Supplies a DisplayDialog with what it needs to edit the string displays: captions and help text,
 * the number of displays, and two plain functions. The base class decides when those run;
 * readStrings gathers one display's settings from four parallel arrays of SkinDocumentFields, and
 * writeStrings puts them back at the same index.
 */
#include "editor/ui/tfrm_str1.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Values are matched by position, so their order here must follow the order in which DisplayValues
// takes them.
DisplayValues readStrings(const SkinDocumentFields &fields, int display)
{
    const auto i = size_t(display);
    return {fields.stringMode[i], fields.stringSet[i], fields.stringFormat[i], fields.stringPos[i]};
}

void writeStrings(SkinDocumentFields &fields, int display, const DisplayValues &values)
{
    // display must not be negative: the cast would turn -1 into the largest size_t.
    const auto i = size_t(display);
    fields.stringMode[i] = values.mode;
    fields.stringSet[i] = values.set;
    fields.stringFormat[i] = values.format;
    fields.stringPos[i] = values.position;
}

} // namespace

Tfrm_str1::Tfrm_str1(const PartDialogContext &context)
    : DisplayDialog(context,
                    {u"frm_str1"_s, u"文字、または記号を描画するための設定"_s,
                     {
                         u"・文字と記号の描画に関する設定をします。文字、および記号を描画できる場所は 3個所です。"_s,
                         u"・「背景透過」とは、Bitmapの左下の 1ピクセルの色を透過して描画するということです。"_s,
                         u"・Bitmapの番号とは、Tab「bmp2」の文字.*で指定した Bitmapの番号です。"_s,
                         u"・Tab「文字」の記述式は、以下のようなものです。"_s,
                         u""_s,
                         u"　　Wk = 週の表示"_s,
                         u"　　2h = 24時間,12時間の表示"_s,
                         u"　　__ = スペース"_s,
                         u""_s,
                         u"・「__」と記入すると、Tab「bmp設定」の文字と記号の、スペースの幅の分だけ、隙間があけられます。"_s,
                         u"・Tab「文字」の記述式は、２文字ごとに判定し、10文字まで記入できます。"_s,
                     }},
                    {u"Str"_s, stringDisplayCount, true, displayModeCaptions(), &readStrings, &writeStrings})
{
}

} // namespace hv
