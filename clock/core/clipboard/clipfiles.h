#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace hv {

// Files are named from 0000 to 0100; only 1 to 100 are ever written.
inline constexpr int lastClipFileNumber = 100;

// A text file as read or written: the text as the history holds it, and the file's bytes.
struct ClipTextFile
{
    QString text;
    QByteArray bytes;
};

// What the store knows of the numbered files of one kind: what it last read from or wrote to
// each, and which files it found but could not read.
template<typename Content>
class ClipFiles
{
public:
    void clear() { *this = ClipFiles(); }

    const Content *known(int number) const
    {
        const std::optional<Content> &content = m_known[std::size_t(number)];
        return content ? &*content : nullptr;
    }
    void setKnown(int number, Content content) { m_known[std::size_t(number)] = std::move(content); }
    void forget(int number)
    {
        m_known[std::size_t(number)].reset();
        m_unread.reset(std::size_t(number));
    }

    void markUnread(int number) { m_unread.set(std::size_t(number)); }
    bool unread(int number) const { return m_unread.test(std::size_t(number)); }

    // The numbers for ranks 1, 2, ...: rising from 1 to `count`, past the files that could not
    // be read; fewer than `entries` when the numbers run out.
    std::vector<int> numbersFor(std::size_t entries, int count) const
    {
        std::vector<int> numbers;
        for (int number = 1; number <= std::min(count, lastClipFileNumber) && numbers.size() < entries; ++number) {
            if (!unread(number))
                numbers.push_back(number);
        }
        return numbers;
    }

    // The lowest number whose known content satisfies `match`, or 0 (never read nor written).
    template<typename Match>
    int find(Match match) const
    {
        for (int number = 1; number <= lastClipFileNumber; ++number) {
            if (const Content *content = known(number); content && match(*content))
                return number;
        }
        return 0;
    }

private:
    std::array<std::optional<Content>, lastClipFileNumber + 1> m_known{};
    std::bitset<lastClipFileNumber + 1> m_unread;
};

} // namespace hv
