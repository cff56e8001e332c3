#pragma once

#include "clock/core/clipboard/cliphistory.h"
#include "clock/core/clipboard/clipfiles.h"
#include "clock/core/settings/filefailures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace hv {

struct Settings;

// A text file's content as the history holds it, every line ended by CR LF: UTF-8 (a byte-order
// mark dropped), or, when the bytes are not UTF-8, as a file carried over from a code page 932
// system reads. Writing gives UTF-8 with every line ended by CR LF, so a text reads back as saved.
QString clipTextFromFile(const QByteArray &bytes);
QByteArray clipTextToFile(const QString &text);
// A picture file (BMP); null when damaged, or when larger than maxPixels (then not decoded).
QImage clipPictureFromFile(const QByteArray &bytes, qint64 maxPixels);
QByteArray clipPictureToFile(const QImage &picture);

// The largest files the history reads; a larger one was not written by it and is left out.
// A text: the longest the history records at three UTF-8 bytes per UTF-16 unit, its closing
// CR LF and a byte-order mark. A picture: a BMP of the most pixels it records at four bytes
// each (rows of 24-bit pixels padded to four bytes stay within that), after the largest headers
// and palette.
qint64 clipTextFileLimit(const ClipLimits &limits);
qint64 clipPictureFileLimit(const ClipLimits &limits);

// The history's files in the data folder, one per entry: txt0001.dat and bmp0001.dat hold the
// newest text and picture, and the numbers grow with the age, so a program that loads the files
// in the order of their numbers and closes up the gaps reads the history in its order.
//
// A number whose file could not be read at start (damaged, too large, not a regular file, a
// link) is skipped: that file is never written over, and the entries after it keep their
// numbers. So is a link or anything else that is no plain file, wherever the history would write. A file
// is written only when the entry it holds changed, a text the history did not change keeps its
// bytes whatever their encoding, and the file of an entry that moved to another number or left
// the history is removed. Every file is replaced atomically.
class ClipHistoryStore
{
public:
    explicit ClipHistoryStore(QString dataDir);

    static QString textFileName(int number);
    static QString pictureFileName(int number);
    QString filePath(const QString &fileName) const;

    // Start-up, after the settings: the kinds kept in files, numbers 1 to clipRecCount. A file
    // that cannot be read leaves its entry out; the others close up behind it.
    void load(ClipHistory &history, const Settings &settings);
    // With the settings: each kept kind is written, the other's files are deleted. A file that
    // could not be written keeps its old content; the others are still tried.
    FileFailures save(const ClipHistory &history, const Settings &settings);
    // Deletes txt0000.dat to txt0100.dat and bmp0000.dat to bmp0100.dat; one that cannot be
    // deleted does not stop the others.
    FileFailures removeAll();

private:
    std::vector<QString> loadTexts(int count, const ClipLimits &limits);
    std::vector<QImage> loadPictures(int count, const ClipLimits &limits);
    FileFailures saveTexts(const std::vector<QString> &texts, int count);
    FileFailures savePictures(const std::vector<QImage> &pictures, int count);
    template<typename Content>
    void removeFiles(ClipFiles<Content> &files, QString (*fileName)(int), FileFailures &failures) const;

    QString m_dataDir;
    ClipFiles<ClipTextFile> m_textFiles;
    ClipFiles<qint64> m_pictureFiles; // the cache key of the picture each file holds
};

} // namespace hv
