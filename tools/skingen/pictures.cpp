/*
 * Pairs each drawn image with the file name it is written under and returns the list sorted by
 * name, the order in which hv_skingen writes the files and lists them in the resource file.
 */
#include "pictures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv::skingen {

std::vector<Picture> builtinPictures()
{
    std::vector<Picture> all = {
        {u"base_main"_s, drawBaseMain()},
        {u"count1"_s, drawCount1()},
        {u"count2"_s, drawCount2()},
        {u"string1"_s, drawString1()},
        {u"short_mini"_s, drawSkinButton(ButtonIcon::Minimum)},
        {u"short_lock_on"_s, drawSkinButton(ButtonIcon::LockOn)},
        {u"short_lock_of"_s, drawSkinButton(ButtonIcon::LockOff)},
        {u"short_opt"_s, drawSkinButton(ButtonIcon::Options)},
        {u"short_end"_s, drawSkinButton(ButtonIcon::End)},
        {u"blank1"_s, drawBlank(40)},
        {u"blank2"_s, drawBlank(24)},
        {u"chip_mark"_s, drawChipMark()},
        {u"chip_test_on"_s, drawChipTest(true)},
        {u"chip_test_of"_s, drawChipTest(false)},
        {u"chip_icon_nl"_s, drawChipBlank()},
        {u"chip_exe_nl"_s, drawChipMissingFile()},
        {u"chip_Http_nl"_s, drawChipWeb()},
        {u"chip_Mail_nl"_s, drawChipMail()},
    };
    // Two digits with a leading zero, so 7 gives menu07; unpadded, menu10 would sort before menu2.
    for (int n = 0; n < menuImageCount; ++n)
        all.push_back({u"menu%1"_s.arg(n, 2, 10, QLatin1Char('0')), drawMenuImage(n)});
    // QString's operator< compares code units, so capitals come first: chip_Http_nl and
    // chip_Mail_nl land ahead of chip_exe_nl.
    std::sort(all.begin(), all.end(), [](const Picture &a, const Picture &b) { return a.name < b.name; });
    return all;
}

} // namespace hv::skingen
