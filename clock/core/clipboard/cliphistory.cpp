#include "clock/core/clipboard/cliphistory.h"

#include "clock/core/settings/settings.h"
#include "clock/platform/clipboard.h"

#include <algorithm>
#include <utility>

namespace hv {

namespace {

constexpr int minPictureSize = 16;
constexpr int maxPictureSize = 200;

// Without its trailing blanks and control characters: copies that differ only there are one.
QStringView trimmedEnd(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= u' ')
        --end;
    return text.first(end);
}

// How many of the first `count` slots are used: the entries the menu and the files show.
template <typename Slots>
int usedWithin(const Slots &slots, int count)
{
    count = std::clamp(count, 0, Slots::capacity);
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += slots.slot(i).rank != 0 ? 1 : 0;
    return n;
}

template <typename Slots, typename Take>
auto byRank(const Slots &slots, int count, Take take)
{
    std::vector<decltype(take(*slots.byRank(1)))> out;
    const int n = usedWithin(slots, count);
    out.reserve(std::size_t(n));
    for (int rank = 1; rank <= n; ++rank) {
        if (const auto *entry = slots.byRank(rank))
            out.push_back(take(*entry));
    }
    return out;
}

} // namespace

int clipCount(const Settings &settings)
{
    return std::clamp(settings.clipRecCount, 1, ClipHistory::TextSlots::capacity);
}

int clipPictureSize(const Settings &settings)
{
    return std::clamp(settings.clipRecSize, minPictureSize, maxPictureSize);
}

QImage clipThumbnail(const QImage &picture, int size)
{
    if (picture.isNull() || size < 1)
        return {};
    // Nearest-pixel sampling reads only size x size pixels of the picture: a 4K screenshot
    // costs no more than a small one.
    return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString ClipHistory::acceptable(QString text) const
{
    if (text.size() > m_limits.maxTextLength || trimmedEnd(text).isEmpty())
        return {};
    return text;
}

void ClipHistory::record(const Clipboard &clipboard, const Settings &settings)
{
    if (settings.clipRecUse != 1)
        return;
    // The clock's own put-back comes back as a change once.
    if (std::exchange(m_ignoreText, false) || std::exchange(m_ignorePicture, false))
        return;
    if (clipboard.holdsSecret())
        return;
    const int count = clipCount(settings);
    const QString text = acceptable(clipboard.text());
    if (!text.isEmpty()) {
        // The same copy again: neither history changes, even when a picture came with it.
        if (trimmedEnd(m_lastText) == text)
            return;
        recordText(text, count);
    }
    recordPicture(clipboard.picture(m_limits.maxPicturePixels), count, clipPictureSize(settings));
}

void ClipHistory::recordText(const QString &text, int count)
{
    m_lastText = text;
    if (m_texts.used() > 0) {
        const QStringView key = trimmedEnd(text);
        for (int i = 0; i < count; ++i) {
            const TextSlots::Slot &slot = m_texts.slot(i);
            if (slot.rank != 0 && trimmedEnd(slot.entry) == key) {
                m_texts.promote(slot.rank);
                return;
            }
        }
    }
    m_texts.insert(text, count);
}

void ClipHistory::recordPicture(QImage picture, int count, int pictureSize)
{
    if (picture.isNull())
        return;
    // Room is made before the new picture comes, so memory never holds more than the budget
    // and the picture being recorded.
    const qint64 bytes = picture.sizeInBytes();
    const auto total = [this] {
        qint64 sum = 0;
        for (int i = 0; i < PictureSlots::capacity; ++i)
            sum += m_pictures.slot(i).entry.picture.sizeInBytes();
        return sum;
    };
    while (m_pictures.used() > 0 && total() + bytes > m_limits.maxPictureBytes)
        m_pictures.dropOldest();
    QImage thumbnail = clipThumbnail(picture, pictureSize);
    m_pictures.insert(ClipPicture{std::move(picture), std::move(thumbnail)}, count);
}

void ClipHistory::putBackText(int index, Clipboard &clipboard)
{
    const int rank = index + 1;
    const QString *entry = m_texts.byRank(rank);
    if (!entry)
        return;
    const QString text = *entry;
    m_texts.promote(rank);
    m_ignoreText = true;
    // The text about to be replaced counts as recorded: copying it again later is no news.
    m_lastText = acceptable(clipboard.text());
    clipboard.setText(text);
}

void ClipHistory::putBackPicture(int index, Clipboard &clipboard)
{
    const int rank = index + 1;
    const ClipPicture *entry = m_pictures.byRank(rank);
    if (!entry)
        return;
    const QImage picture = entry->picture;
    m_pictures.promote(rank);
    m_ignorePicture = true;
    clipboard.setPicture(picture);
}

void ClipHistory::compact(int count, int pictureSize)
{
    m_texts.compact(count);
    m_pictures.compact(count);
    pictureSize = std::clamp(pictureSize, minPictureSize, maxPictureSize);
    for (int i = 0; i < PictureSlots::capacity; ++i) {
        if (m_pictures.slot(i).rank == 0)
            continue;
        ClipPicture &entry = m_pictures.entryAt(i);
        entry.thumbnail = clipThumbnail(entry.picture, pictureSize);
    }
}

void ClipHistory::clear()
{
    m_texts.clear();
    m_pictures.clear();
    m_lastText.clear();
    m_ignoreText = m_ignorePicture = false;
}

void ClipHistory::restoreTexts(std::vector<QString> texts)
{
    // A blank file would be an entry the menu cannot show.
    std::erase_if(texts, [](const QString &text) { return trimmedEnd(text).isEmpty(); });
    m_texts.assign(std::move(texts));
}

void ClipHistory::restorePictures(std::vector<QImage> pictures, int pictureSize)
{
    pictureSize = std::clamp(pictureSize, minPictureSize, maxPictureSize);
    std::vector<ClipPicture> kept;
    qint64 bytes = 0;
    for (QImage &picture : pictures) {
        if (picture.isNull())
            continue;
        // The newest come first; what no longer fits the budget is older.
        bytes += picture.sizeInBytes();
        if (bytes > m_limits.maxPictureBytes)
            break;
        QImage thumbnail = clipThumbnail(picture, pictureSize);
        kept.push_back(ClipPicture{std::move(picture), std::move(thumbnail)});
    }
    m_pictures.assign(std::move(kept));
}

std::vector<QString> ClipHistory::textsByRank(int count) const
{
    return byRank(m_texts, count, [](const QString &text) { return text; });
}

std::vector<QImage> ClipHistory::picturesByRank(int count) const
{
    return byRank(m_pictures, count, [](const ClipPicture &entry) { return entry.picture; });
}

std::vector<QImage> ClipHistory::thumbnailsByRank(int count) const
{
    return byRank(m_pictures, count, [](const ClipPicture &entry) { return entry.thumbnail; });
}

} // namespace hv
