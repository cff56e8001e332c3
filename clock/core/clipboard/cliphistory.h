#pragma once

#include "clock/core/clipboard/rankedslots.h"

#include <QImage>
#include <QString>

#include <vector>

namespace hv {

class Clipboard;
struct Settings;

// A picture of the history with its thumbnail for the menu.
struct ClipPicture
{
    QImage picture;
    QImage thumbnail;

    bool operator==(const ClipPicture &) const = default;
};

// What the history keeps, so that a huge copy neither stalls the clock nor fills the memory.
struct ClipLimits
{
    // A longer text is not recorded (2 MB in memory at most per entry).
    qsizetype maxTextLength = 1 << 20;
    // A larger picture is not recorded, nor decoded: an 8K screen's worth (7680 x 4320).
    qint64 maxPicturePixels = qint64(7680) * 4320;
    // The full pictures together; beyond it the oldest pictures go first.
    qint64 maxPictureBytes = qint64(512) << 20;
};

// clipRecCount and clipRecSize within their ranges (1 to 100, 16 to 200).
int clipCount(const Settings &settings);
int clipPictureSize(const Settings &settings);

// The whole picture stretched to size x size, rows and columns dropped, colours never blended.
QImage clipThumbnail(const QImage &picture, int size);

// The clock's clipboard history: the texts and the pictures the user copied, newest first.
class ClipHistory
{
public:
    using TextSlots = RankedSlots<QString>;
    using PictureSlots = RankedSlots<ClipPicture>;

    explicit ClipHistory(ClipLimits limits = {})
        : m_limits(limits)
    {
    }

    // A change of the clipboard's content.
    void record(const Clipboard &clipboard, const Settings &settings);
    // Entry `index` of the menu (rank index + 1) back on the clipboard, as the newest; the
    // change this causes is not recorded.
    void putBackText(int index, Clipboard &clipboard);
    void putBackPicture(int index, Clipboard &clipboard);

    // The options dialog's OK: entries older than `count` go; thumbnails are redrawn at `size`.
    void compact(int count, int pictureSize);
    // Everything forgotten at once, the ignore flags and the last recorded text too.
    void clear();

    // Start-up: entries in rank order (the newest first); blank texts are left out.
    void restoreTexts(std::vector<QString> texts);
    void restorePictures(std::vector<QImage> pictures, int pictureSize);

    // Among the first `count` slots, in rank order: what the menu shows and the files keep.
    std::vector<QString> textsByRank(int count) const;
    std::vector<QImage> picturesByRank(int count) const;
    std::vector<QImage> thumbnailsByRank(int count) const;

    const TextSlots &texts() const { return m_texts; }
    const PictureSlots &pictures() const { return m_pictures; }
    const QString &lastText() const { return m_lastText; }
    const ClipLimits &limits() const { return m_limits; }

private:
    void recordText(const QString &text, int count);
    void recordPicture(QImage picture, int count, int pictureSize);
    // Drops the oldest pictures while the full pictures take more than their budget.
    void keepPictureBudget();
    // The text as the history takes it: empty when it is blank or too long.
    QString acceptable(QString text) const;

    ClipLimits m_limits;
    TextSlots m_texts;
    PictureSlots m_pictures;
    QString m_lastText; // the text most recently taken into the history
    bool m_ignoreText = false;
    bool m_ignorePicture = false;
};

} // namespace hv
