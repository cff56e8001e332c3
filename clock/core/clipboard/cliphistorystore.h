#pragma once

#include "clock/core/clipboard/cliphistory.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace hv {

struct Settings;

// A text file's content as the history holds it: UTF-8 (a byte-order mark dropped), every line
// ended by CR LF. Writing gives every line a CR LF too, so a text reads back as it was saved.
QString clipTextFromFile(const QByteArray &bytes);
QByteArray clipTextToFile(const QString &text);
// A picture file (BMP); null when damaged, or when larger than maxPixels (then not decoded).
QImage clipPictureFromFile(const QByteArray &bytes, qint64 maxPixels);
QByteArray clipPictureToFile(const QImage &picture);

// The history's files in the data folder, one per entry and named by its rank: txt0001.dat
// and bmp0001.dat hold the newest text and picture. Every file is replaced atomically.
class ClipHistoryStore
{
public:
    explicit ClipHistoryStore(QString dataDir);

    static QString textFileName(int number);
    static QString pictureFileName(int number);
    QString filePath(const QString &fileName) const;

    // Start-up, after the settings: the kinds kept in files, ranks 1 to clipRecCount. A missing
    // or damaged file leaves its entry out; the others close up behind it.
    void load(ClipHistory &history, const Settings &settings) const;
    // With the settings: each kept kind is written, the other's files are deleted. False when a
    // file could not be written; its old content is still in place.
    bool save(const ClipHistory &history, const Settings &settings) const;
    // Deletes txt0000.dat to txt0100.dat and bmp0000.dat to bmp0100.dat.
    void removeAll() const;

private:
    std::vector<QString> loadTexts(int count, const ClipLimits &limits) const;
    std::vector<QImage> loadPictures(int count, const ClipLimits &limits) const;
    bool saveTexts(const std::vector<QString> &texts) const;
    bool savePictures(const std::vector<QImage> &pictures) const;
    void removeFiles(QString (*fileName)(int)) const;

    QString m_dataDir;
};

} // namespace hv
