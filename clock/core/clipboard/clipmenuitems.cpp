/*
 * Builds the menu items for the recorded texts and pictures, one item per entry the history
 * returns. Both builders ask the history for its entries by rank and number them by position, so
 * an item's index is its place in that list. Texts also get a numbered caption; pictures get only
 * an index and a command.
 */
#include "clock/core/clipboard/clipmenuitems.h"

#include "clock/core/clipboard/cliphistory.h"
#include "clock/core/settings/settings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr qsizetype captionLength = 29;

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// Stops at whichever of CR or LF comes first, so "\r\n" leaves no stray CR; a text starting with a
// break gives an empty line.
QStringView firstLine(QStringView text)
{
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.first(end - text.begin());
}

QString shortened(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    // Lengths are UTF-16 units, and a line of blanks alone ends as just "...".
    qsizetype length = std::min(line.size(), captionLength);
    // The cut never splits a surrogate pair.
    if (length == captionLength && line[length - 1].isHighSurrogate())
        --length;
    return line.first(length).toString() + u"..."_s;
}

MenuItem entryItem(int index, MenuCommand command)
{
    MenuItem item;
    item.index = index;
    item.command = command;
    item.literal = true;
    return item;
}

} // namespace

QString clipTextCaption(int index, const QString &text, bool shorten)
{
    const QStringView line = firstLine(text);
    // The length is tested before trimming: 29 units stay whole, while 35 with ten leading spaces
    // become 25 plus the dots.
    return QString::number(index) + u". "_s
           + (shorten && line.size() > captionLength ? shortened(line) : line.toString());
}

std::vector<MenuItem> clipTextItems(const ClipHistory &history, const Settings &settings)
{
    std::vector<MenuItem> items;
    const std::vector<QString> texts = history.textsByRank(settings.clipRecCount);
    items.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        MenuItem item = entryItem(int(i), MenuCommand::ClipEntry);
        item.caption = clipTextCaption(int(i), texts[i], settings.clipRecLength == 1);
        item.hint = texts[i];
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<MenuItem> clipPictureItems(const ClipHistory &history, const Settings &settings)
{
    std::vector<MenuItem> items;
    const int n = int(history.thumbnailsByRank(settings.clipRecCount).size());
    items.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        items.push_back(entryItem(i, MenuCommand::ClipPicture));
    return items;
}

} // namespace hv
