/*
 * Maps the keys of the language file's caption section to what each dialog shows. Constant tables
 * of Row describe the keys of each form, and rowsOf picks the table. ctrlsKeys and
 * readControlCaptions walk the same table, one to list the keys and the other to look up their
 * values, so a new caption needs only a new row. The widths of the remembered lists can then be
 * copied out with columnWidths and put back with setColumnWidths.
 */
#include "clock/core/settings/ctrlssection.h"

#include "clock/core/window/displayscale.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "common/inidocument.h"

#include <span>
#include <string_view>

namespace hv {

namespace {

enum class RowKind {
    Title,    // the dialog's own title
    Text,     // one control
    Numbered, // key + first .. key + last, one control each
    Pair,     // one key captions two controls, key + "1" and key + "2"
    List,     // key + "W" + column (width) and key + "C" + column (caption)
};

// One table line. first and last count only for Numbered and list only for List; the builder
// functions below fill the fields a kind does not use with zero values. The views point at string
// literals, so a Row owns nothing.
struct Row
{
    std::u16string_view key;
    RowKind kind;
    std::u16string_view defaultText;
    int first;
    int last;
    TimerPageKind list; // a list's page, whose table holds its columns' base widths
};

// The options dialog shows a single blank for every caption its language file lacks.
constexpr std::u16string_view blank = u" ";

constexpr Row title(std::u16string_view key, std::u16string_view fallback)
{
    return {key, RowKind::Title, fallback, 0, 0, {}};
}

constexpr Row text(std::u16string_view key, std::u16string_view fallback = blank)
{
    return {key, RowKind::Text, fallback, 0, 0, {}};
}

// Both ends are included: the stem opt_popFor0 with 0 and 4 stands for the five keys opt_popFor00
// to opt_popFor04.
constexpr Row numbered(std::u16string_view stem, int first, int last)
{
    return {stem, RowKind::Numbered, blank, first, last, {}};
}

constexpr Row pair(std::u16string_view key)
{
    return {key, RowKind::Pair, blank, 0, 0, {}};
}

// Stores the page rather than a column count, so the number of columns follows the timer page
// table.
constexpr Row list(std::u16string_view key, TimerPageKind page)
{
    return {key, RowKind::List, blank, 0, 0, page};
}

// The window-position dialog's other labels and its button keep their form captions.
constexpr Row moveRows[] = {
    title(u"move_caption", u"Move"),
};

constexpr Row openRows[] = {
    title(u"open_caption", u"Open"),
    text(u"open_btnOk", u"OK"),
    text(u"open_btnCan", u"Cancel"),
    text(u"open_mci", u""),
    text(u"open_skin", u""),
};

// In the order the dialog reads them: title, tabs, buttons, menus, then page by page.
// clang-format off
constexpr Row optionRows[] = {
    title(u"opt_caption", u"option"),
    text(u"tab_tmr"), text(u"tab_tmp"), text(u"tab_tms"), text(u"tab_tmc"), text(u"tab_launcher"),
    text(u"tab_clip"), text(u"tab_skin"), text(u"tab_lang"), text(u"tab_custom"),
    text(u"opt_btnOk"), text(u"opt_btnCancel"), text(u"opt_btnHelp"), text(u"opt_btnVersion"),
    numbered(u"opt_popSort", 1, 4),
    numbered(u"opt_popFor0", 0, 4), numbered(u"opt_popFor1", 1, 4), numbered(u"opt_popFor2", 1, 2),
    numbered(u"opt_popFor3", 1, 2), numbered(u"opt_popFor4", 1, 2),

    text(u"tmr_lblTitle"), list(u"tmr_list", TimerPageKind::Standard),
    text(u"tmr_btnAll"), text(u"tmr_btnDel"), text(u"tmr_btnAdd"), text(u"tmr_lblWeek"),
    numbered(u"tmr_chkWeek", 1, 7),
    text(u"tmr_lblHour"), text(u"tmr_lblMinute"), text(u"tmr_lblSecond"), text(u"tmr_lblRepeat"),
    text(u"tmr_btnFor"), text(u"tmr_chkMsg"), text(u"tmr_lblMsg"),

    text(u"tmp_lblTitle"), list(u"tmp_list", TimerPageKind::Periodical),
    text(u"tmp_btnAll"), text(u"tmp_btnDel"), text(u"tmp_btnAdd"), text(u"tmp_lblWeek"),
    numbered(u"tmp_chkWeek", 1, 7),
    text(u"tmp_lblHour1"), text(u"tmp_lblMinute1"), text(u"tmp_lblHour2"), text(u"tmp_lblMinute2"),
    text(u"tmp_lblMinPer1"), text(u"tmp_lblMinPer2"), text(u"tmp_lblRepeat"),
    text(u"tmp_btnFor"), text(u"tmp_chkMsg"), text(u"tmp_lblMsg"),

    text(u"tms_lblTitle"), list(u"tms_list", TimerPageKind::Schedule),
    text(u"tms_btnAll"), text(u"tms_btnDel"), text(u"tms_btnAdd"), text(u"tms_chkUse"),
    text(u"tms_lblYear"), text(u"tms_lblMonth"), text(u"tms_lblDay"),
    text(u"tms_lblHour"), text(u"tms_lblMinute"), text(u"tms_lblSecond"), text(u"tms_lblRepeat"),
    text(u"tms_btnFor"), text(u"tms_chkMsg"), text(u"tms_lblMsg"),

    text(u"tmc_lblTitle"), list(u"tmc_list", TimerPageKind::Countdown),
    text(u"tmc_btnAll"), text(u"tmc_btnDel"), text(u"tmc_btnAdd"), text(u"tmc_chkUse"),
    text(u"tmc_lblMinute"), text(u"tmc_lblSecond1"), text(u"tmc_lblSecond2"),
    text(u"tmc_btnFor"), text(u"tmc_chkMsg"), text(u"tmc_lblMsg"),

    text(u"laun_lblTitle"), text(u"laun_btnAll"), text(u"laun_btnDel"), text(u"laun_btnAdd"),
    text(u"laun_lblIcon"),

    text(u"clip_lblTitle"), text(u"clip_btnFor"), text(u"clip_btnDel"), text(u"clip_chkUse"),
    text(u"clip_grpRec"), text(u"clip_lblRecCount1"), text(u"clip_lblRecCount2"),
    text(u"clip_lblRecSize1"), text(u"clip_lblRecSize2"),
    text(u"clip_chkRecText"), text(u"clip_chkRecBitmap"), text(u"clip_chkRecLength"),

    text(u"skin_lblTitle"), text(u"skin_grpMain"), text(u"skin_chkMain"), text(u"skin_lblMainH1"),
    text(u"skin_lblMainS1"), text(u"skin_chkGray"), text(u"skin_chkCstr"), text(u"skin_lblCstrH1"),
    text(u"skin_lblCstrS1"), text(u"skin_lblMsg"),

    text(u"lang_lblTitle"),

    text(u"cus_grpMove"), numbered(u"cus_rdoMove", 1, 5), text(u"cus_lblLeft"), text(u"cus_lblTop"),
    text(u"cus_grpTimer"), text(u"cus_chkSound"), text(u"cus_chkOther"), text(u"cus_lblSound"),
    text(u"cus_lblOther"),
    text(u"cus_grpDraw"), text(u"cus_rdoDrawL"), text(u"cus_rdoDrawC"), text(u"cus_rdoDrawR"),
    text(u"cus_rdoDraw0"),
    text(u"cus_grpTime"), text(u"cus_chkTime"), text(u"cus_lblTimeHr"), text(u"cus_lblTimeMn"),
    text(u"cus_lblTimeSd"),
    text(u"cus_grpLimit"), text(u"cus_chkLimit1"), text(u"cus_chkLimit2"),
    pair(u"cus_lblOpenHr"), pair(u"cus_lblOpenMn"), pair(u"cus_lblEndHr"), pair(u"cus_lblEndMn"),
    text(u"cus_grpTrans"), text(u"cus_chkTransMain"), text(u"cus_chkTransOpt"),
    text(u"cus_chkTransOpen"), text(u"cus_chkTransMsg"),
    text(u"cus_grpOther"), text(u"cus_lblSleep"), text(u"cus_chkSleep"), text(u"cus_chkMove"),
    text(u"cus_chkHalf"), text(u"cus_chkEscape"), text(u"cus_chkSave"), text(u"cus_chkColon"),
    text(u"cus_chkTitle"), text(u"cus_chkTasktray"), text(u"cus_chkTaskbar"), text(u"cus_chkColumn"),
    text(u"cus_chkMessage"), text(u"cus_chkSmooth"),
    // Newer than most language files: an older file shows the English caption.
    text(u"cus_chkAutostart", u"Start with the desktop session"),
    text(u"cus_lblSnooze", u"Snooze for (minutes)"),
    text(u"cus_lblZoom", u"Size of the clock"), text(u"cus_cmbZoom", u""),
    text(u"cus_chkBottom", u"Keep the clock below other windows"),
};
// clang-format on

std::span<const Row> rowsOf(CaptionForm form)
{
    // Options leaves the switch to reach the final return, which gives every path a result.
    // Without a default label the compiler can warn about a form that has no case. The returned
    // spans stay valid because the tables live as long as the program.
    switch (form) {
    case CaptionForm::Move:
        return moveRows;
    case CaptionForm::Open:
        return openRows;
    case CaptionForm::Options:
        break;
    }
    return optionRows;
}

QString str(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

// The infix is empty for numbered controls and "W" or "C" for list columns: tmr_list, "W" and 2
// give tmr_listW2, the same name the remembered widths file uses for that column.
QString numberedKey(std::u16string_view stem, QStringView infix, int n)
{
    QString key = str(stem);
    key += infix;
    key += QString::number(n);
    return key;
}

// The remembered lists and where ColumnWidths keeps each.
template<typename Visit>
void forEachRememberedList(Visit &&visit)
{
    // The members may be arrays of different sizes and thus of different types, so a visitor has
    // to be generic. The countdown list tmc_list has no member in ColumnWidths and is left out, so
    // its widths are not remembered.
    visit(u"tmr_list", &ColumnWidths::standard);
    visit(u"tmp_list", &ColumnWidths::periodical);
    visit(u"tms_list", &ColumnWidths::schedule);
}

} // namespace

std::vector<CtrlsKey> ctrlsKeys(CaptionForm form)
{
    std::vector<CtrlsKey> keys;
    for (const Row &row : rowsOf(form)) {
        switch (row.kind) {
        case RowKind::Title:
        case RowKind::Text:
        case RowKind::Pair:
            // A Pair is listed once under its bare key, since the file holds one caption for both
            // controls.
            keys.push_back({str(row.key), false});
            break;
        case RowKind::Numbered:
            for (int n = row.first; n <= row.last; ++n)
                keys.push_back({numberedKey(row.key, {}, n), false});
            break;
        case RowKind::List: {
            // Widths come first and captions after, as the reader takes them: three columns give
            // W0, W1, W2, C0, C1, C2. The count comes from the page's columns, whereas the reader
            // counts baseWidths, so the two must have the same length for the keys to match.
            const int columns = int(timerPageSpec(row.list).columns.size());
            for (int c = 0; c < columns; ++c)
                keys.push_back({numberedKey(row.key, u"W", c), true});
            for (int c = 0; c < columns; ++c)
                keys.push_back({numberedKey(row.key, u"C", c), false});
            break;
        }
        }
    }
    return keys;
}

ControlCaptions readControlCaptions(const IniDocument &file, CaptionForm form, double displayScale)
{
    ControlCaptions captions;
    // Looks up one caption and falls back to the row's default text when the file gives no value
    // for the key.
    const auto read = [&](const QString &key, std::u16string_view fallback) {
        return file.value(ctrlsSection, key).value_or(str(fallback));
    };
    for (const Row &row : rowsOf(form)) {
        switch (row.kind) {
        case RowKind::Title:
            captions.title = read(str(row.key), row.defaultText);
            break;
        case RowKind::Text:
            captions.controls.push_back({str(row.key), read(str(row.key), row.defaultText)});
            break;
        case RowKind::Numbered:
            for (int n = row.first; n <= row.last; ++n) {
                const QString key = numberedKey(row.key, {}, n);
                captions.controls.push_back({key, read(key, row.defaultText)});
            }
            break;
        case RowKind::Pair: {
            // Looked up once and given to both controls: the value of cus_lblOpenHr goes to
            // cus_lblOpenHr1 and cus_lblOpenHr2.
            const QString value = read(str(row.key), row.defaultText);
            captions.controls.push_back({numberedKey(row.key, {}, 1), value});
            captions.controls.push_back({numberedKey(row.key, {}, 2), value});
            break;
        }
        case RowKind::List: {
            ListColumns columns{str(row.key), {}, {}};
            const std::span<const int> baseWidths = timerPageSpec(row.list).baseWidths;
            for (int c = 0; c < int(baseWidths.size()); ++c) {
                // Only the fallback is scaled; a width found in the file is used as it stands. A
                // base width of 55 at scale 1.25 would be 68.75 and is cut to 68.
                const int fallback = scaledByDisplay(baseWidths[size_t(c)], displayScale);
                columns.widths.push_back(file.readInt(ctrlsSection, numberedKey(row.key, u"W", c), fallback));
            }
            // Runs over the same count as the widths, so index c means the same column in both
            // lists.
            for (int c = 0; c < int(baseWidths.size()); ++c)
                columns.captions.append(read(numberedKey(row.key, u"C", c), row.defaultText));
            captions.lists.push_back(std::move(columns));
            break;
        }
        }
    }
    return captions;
}

ControlCaptions loadControlCaptions(const QString &path, CaptionForm form, double displayScale)
{
    return readControlCaptions(IniDocument::load(path), form, displayScale);
}

// Starts from zero widths and fills in the lists found by name. A form without lists, such as Move
// or Open, therefore returns all zeros, not defaults.
ColumnWidths ControlCaptions::columnWidths() const
{
    ColumnWidths widths;
    forEachRememberedList([&](QStringView name, auto member) {
        auto &target = widths.*member;
        for (const ListColumns &columns : lists) {
            if (columns.list == name) {
                // Stops at the shorter side, so a list with fewer columns than the target leaves
                // the remaining entries at zero, and surplus columns are ignored.
                for (size_t c = 0; c < target.size() && c < columns.widths.size(); ++c)
                    target[c] = columns.widths[c];
            }
        }
    });
    return widths;
}

// The reverse of columnWidths, changing widths in place. It adds neither lists nor columns: a list
// that is absent here is skipped, columns beyond the source keep their width, and captions are
// untouched.
void ControlCaptions::setColumnWidths(const ColumnWidths &widths)
{
    forEachRememberedList([&](QStringView name, auto member) {
        const auto &source = widths.*member;
        for (ListColumns &columns : lists) {
            if (columns.list == name) {
                for (size_t c = 0; c < source.size() && c < columns.widths.size(); ++c)
                    columns.widths[c] = source[c];
            }
        }
    });
}

} // namespace hv
