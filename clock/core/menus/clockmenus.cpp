#include "clock/core/menus/clockmenus.h"

#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "skin/render/skinzoom.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// The group that follows the others when menus are merged: Option and Exit.
constexpr int lastGroup = 3;
constexpr qsizetype presetTextLength = 15;
// A launcher entry longer than this shows its beginning and end around an ellipsis; the full
// entry is the item's hint. Without it one long entry makes the menu as wide as the screen.
constexpr qsizetype launcherTextLength = 60;

// Started or running: the count goes on, so Start is off and Pause on.
bool counting(CountdownState state)
{
    return state == CountdownState::Started || state == CountdownState::Running;
}

MenuItem separator()
{
    MenuItem item;
    item.separator = true;
    return item;
}

MenuItem inLastGroup(MenuItem item)
{
    item.group = lastGroup;
    return item;
}

MenuItem command(QString name, QString caption, int image, MenuCommand what)
{
    MenuItem item;
    item.name = std::move(name);
    item.caption = std::move(caption);
    item.image = image;
    item.command = what;
    return item;
}

MenuItem submenu(QString name, QString caption, int image, std::vector<MenuItem> children)
{
    MenuItem item = command(std::move(name), std::move(caption), image, MenuCommand::None);
    item.children = std::move(children);
    return item;
}

MenuItem noneItem(const LanguageTable &language)
{
    MenuItem item;
    item.caption = language.text(u"langPopupClipNone");
    return item;
}

// At most `limit` UTF-16 units: the beginning and the end of the text with "…" between them. A
// surrogate pair at either cut is left out whole rather than split.
QString elidedInMiddle(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    const qsizetype kept = limit - 1;
    qsizetype head = kept / 2;
    qsizetype tail = kept - head;
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

std::vector<MenuItem> launcherItems(const QStringList &launcher, const LanguageTable &language)
{
    if (launcher.isEmpty())
        return {noneItem(language)};
    std::vector<MenuItem> items;
    items.reserve(std::size_t(launcher.size()));
    for (qsizetype i = 0; i < launcher.size(); ++i) {
        MenuItem item;
        item.caption = QString::number(i) + u". "_s + elidedInMiddle(launcher.at(i), launcherTextLength);
        item.literal = true;
        item.hint = launcher.at(i);
        item.index = int(i);
        item.command = MenuCommand::Launch;
        items.push_back(std::move(item));
    }
    return items;
}

// Blanks and control characters, as the menu's trimming counts them.
bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// A long text is trimmed, then cut so that the menu stays narrow; the cut never splits a
// surrogate pair.
QString shortened(const QString &text)
{
    if (text.size() <= presetTextLength)
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    qsizetype length = std::min(end - begin, presetTextLength);
    if (length == presetTextLength && text.at(begin + length - 1).isHighSurrogate())
        --length;
    return text.mid(begin, length) + u"..."_s;
}

QString presetCaption(qsizetype index, const CountdownRecord &record)
{
    // A duration field that does not parse counts as 0, as it does when the countdown runs.
    return QString::number(index) + u". "_s + QString::number(std::max(record.minutes, 0)) + u':'
           + QStringLiteral("%1").arg(std::max(record.seconds, 0), 2, 10, QLatin1Char('0')) + u"  "_s
           + shortened(record.parameter) + u' ' + shortened(record.message);
}

// The Start item: enabled unless the countdown counts, with the presets while stopped and the
// Restart item while paused.
MenuItem startItem(const MenuInput &in)
{
    MenuItem start = command(QStringLiteral("popupStart"), in.language.text(u"langPopupStart"),
                             counting(in.countdownState) ? 5 : 4, MenuCommand::Start);
    start.enabled = !counting(in.countdownState);

    if (in.countdownState == CountdownState::Stopped) {
        const QStringList &lines = in.countdownList.lines();
        if (lines.isEmpty()) {
            start.enabled = false;
            start.image = 5;
        }
        const auto records = in.countdownList.records();
        for (std::size_t i = 0; i < records.size(); ++i) {
            MenuItem preset;
            preset.caption = presetCaption(qsizetype(i), records[i]);
            preset.literal = true;
            preset.hint = lines.at(qsizetype(i));
            preset.index = int(i);
            preset.command = MenuCommand::StartCountdown;
            start.children.push_back(std::move(preset));
        }
    } else if (in.countdownState == CountdownState::Paused) {
        MenuItem restart;
        restart.caption = in.language.text(u"langPopupRestart");
        restart.hint = QStringLiteral("Restart");
        restart.command = MenuCommand::StartCountdown;
        start.children.push_back(std::move(restart));
    }
    return start;
}

MenuItem clipboardItem(const MenuInput &in)
{
    const LanguageTable &language = in.language;
    const auto orNone = [&language](const std::vector<MenuItem> &items) {
        return items.empty() ? std::vector<MenuItem>{noneItem(language)} : items;
    };
    MenuItem clip = submenu(QStringLiteral("popupClip"), language.text(u"langPopupClip"), 1,
                            {submenu(QStringLiteral("popupClipTxt"), language.text(u"langPopupClipText"), -1,
                                     orNone(in.clipTexts)),
                             submenu(QStringLiteral("popupClipBmp"), language.text(u"langPopupClipBitmap"), -1,
                                     orNone(in.clipBitmaps)),
                             separator(),
                             command(QStringLiteral("popupClipClear"), language.text(u"langPopupClipClear"), -1,
                                     MenuCommand::ClipClear)});
    clip.enabled = clip.visible = in.settings.clipRecUse == 1;
    return clip;
}

MenuItem cancelSnoozeItem(const MenuInput &in)
{
    MenuItem cancel = command(QStringLiteral("popupCancelSnooze"), in.language.text(u"langPopupCancelSnooze"), 8,
                              MenuCommand::CancelSnooze);
    cancel.enabled = cancel.visible = in.snoozePending;
    return cancel;
}

// The zoom choices, the one in use ticked.
MenuItem sizeItem(const MenuInput &in)
{
    const int current = SkinZoom(in.settings.skinZoom).percent();
    std::vector<MenuItem> sizes;
    for (size_t i = 0; i < SkinZoom::percents.size(); ++i) {
        const int percent = SkinZoom::percents[i];
        MenuItem size = command(u"popupSize%1"_s.arg(percent), u"%1 %"_s.arg(percent), -1, MenuCommand::Size);
        size.index = int(i);
        size.checkable = true;
        size.checked = percent == current;
        sizes.push_back(std::move(size));
    }
    return submenu(u"popupSize"_s, in.language.text(u"langPopupSize"), -1, std::move(sizes));
}

// Shows its state by its caption, as Top does; there is no picture of it.
MenuItem bottomItem(const MenuInput &in)
{
    const bool below = in.settings.frmBottomCheck == 1;
    return command(QStringLiteral("popupBottom"),
                   below ? in.language.text(u"langPopupBottom2") : in.language.text(u"langPopupBottom1"), -1,
                   MenuCommand::Bottom);
}

} // namespace

std::vector<MenuItem> buildPopupMenu1(const MenuInput &in)
{
    const LanguageTable &language = in.language;
    const Settings &settings = in.settings;
    const CountdownState state = in.countdownState;
    const bool onTop = settings.frmTopCheck == 1;
    const bool movable = settings.frmMoveCheck != 0;

    MenuItem pause = command(QStringLiteral("popupPause"), language.text(u"langPopupPause"), counting(state) ? 6 : 7,
                             MenuCommand::Pause);
    pause.enabled = counting(state);
    MenuItem stop = command(QStringLiteral("popupStop"), language.text(u"langPopupStop"),
                            countdownUnderWay(state) ? 8 : 9, MenuCommand::Stop);
    stop.enabled = countdownUnderWay(state);

    return {
        clipboardItem(in),
        submenu(QStringLiteral("popupLaun"), language.text(u"langPopupLauncher"), 0,
                launcherItems(in.launcher, language)),
        command(QStringLiteral("popupMove"), language.text(u"langPopupMove"), 2, MenuCommand::Move),
        command(QStringLiteral("popupMini"), language.text(u"langPopupMinimum"), 3, MenuCommand::Minimum),
        sizeItem(in),
        separator(),
        startItem(in),
        pause,
        stop,
        cancelSnoozeItem(in),
        separator(),
        bottomItem(in),
        command(QStringLiteral("popupTop"), onTop ? language.text(u"langPopupTop2") : language.text(u"langPopupTop1"),
                onTop ? 10 : 11, MenuCommand::Top),
        command(QStringLiteral("popupLock"),
                movable ? language.text(u"langPopupLock1") : language.text(u"langPopupLock2"), movable ? 13 : 12,
                MenuCommand::Lock),
        inLastGroup(separator()),
        inLastGroup(command(QStringLiteral("popupOpt"), language.text(u"langPopupOption"), 14, MenuCommand::Option)),
        inLastGroup(separator()),
        inLastGroup(command(QStringLiteral("popupExit"), language.text(u"langPopupExit"), 15, MenuCommand::Exit)),
    };
}

std::vector<MenuItem> buildPopupMenu2(const QStringList &launcher, const LanguageTable &language)
{
    return launcherItems(launcher, language);
}

const MenuItem *findMenuItem(const std::vector<MenuItem> &items, QStringView name)
{
    for (const MenuItem &item : items) {
        if (item.name == name)
            return &item;
        if (const MenuItem *found = findMenuItem(item.children, name))
            return found;
    }
    return nullptr;
}

} // namespace hv
