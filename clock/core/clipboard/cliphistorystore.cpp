#include "clock/core/clipboard/cliphistorystore.h"

#include "clock/core/settings.h"
#include "common/atomicfile.h"
#include "common/filetext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Files are named from 0000 to 0100; only 1 to 100 are ever written.
constexpr int lastFileNumber = 100;

// Every line ended by CR LF, whether it was ended by CR LF, LF, CR or nothing.
QString withCrLfLines(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out += text.sliced(start, i - start);
        out += u"\r\n"_s;
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n) {
        out += text.sliced(start);
        out += u"\r\n"_s;
    }
    return out;
}

bool withinPixels(QSize size, qint64 maxPixels)
{
    return size.isValid() && qint64(size.width()) * size.height() <= maxPixels;
}

} // namespace

QString clipTextFromFile(const QByteArray &bytes)
{
    return withCrLfLines(decodeFileText(bytes));
}

QByteArray clipTextToFile(const QString &text)
{
    return withCrLfLines(text).toUtf8();
}

QImage clipPictureFromFile(const QByteArray &bytes, qint64 maxPixels)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The header is read first: a file claiming a huge picture costs nothing.
    if (!withinPixels(reader.size(), maxPixels))
        return {};
    return reader.read();
}

QByteArray clipPictureToFile(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    return writer.write(picture) ? bytes : QByteArray();
}

ClipHistoryStore::ClipHistoryStore(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
}

QString ClipHistoryStore::textFileName(int number)
{
    return u"txt%1.dat"_s.arg(number, 4, 10, QLatin1Char('0'));
}

QString ClipHistoryStore::pictureFileName(int number)
{
    return u"bmp%1.dat"_s.arg(number, 4, 10, QLatin1Char('0'));
}

QString ClipHistoryStore::filePath(const QString &fileName) const
{
    return QDir(m_dataDir).filePath(fileName);
}

void ClipHistoryStore::load(ClipHistory &history, const Settings &settings) const
{
    const int count = clipCount(settings);
    if (settings.clipRecText == 1)
        history.restoreTexts(loadTexts(count, history.limits()));
    if (settings.clipRecBitmap == 1)
        history.restorePictures(loadPictures(count, history.limits()), settings.clipRecSize);
}

std::vector<QString> ClipHistoryStore::loadTexts(int count, const ClipLimits &limits) const
{
    std::vector<QString> texts;
    for (int number = 1; number <= count; ++number) {
        QFile file(filePath(textFileName(number)));
        // A file far larger than any text the history records was not written by it.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 3 * qint64(limits.maxTextLength) + 2)
            continue;
        texts.push_back(clipTextFromFile(file.readAll()));
    }
    return texts;
}

std::vector<QImage> ClipHistoryStore::loadPictures(int count, const ClipLimits &limits) const
{
    std::vector<QImage> pictures;
    qint64 bytes = 0;
    for (int number = 1; number <= count; ++number) {
        QFile file(filePath(pictureFileName(number)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QImageReader reader(&file, "bmp");
        reader.setAutoDetectImageFormat(false);
        if (!withinPixels(reader.size(), limits.maxPicturePixels))
            continue;
        QImage picture = reader.read();
        if (picture.isNull())
            continue;
        bytes += picture.sizeInBytes();
        if (bytes > limits.maxPictureBytes)
            break; // the older ones would not be kept anyway
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

bool ClipHistoryStore::save(const ClipHistory &history, const Settings &settings) const
{
    const int count = clipCount(settings);
    bool ok = true;
    if (settings.clipRecText == 1)
        ok = saveTexts(history.textsByRank(count)) && ok;
    else
        removeFiles(&textFileName);
    if (settings.clipRecBitmap == 1)
        ok = savePictures(history.picturesByRank(count)) && ok;
    else
        removeFiles(&pictureFileName);
    return ok;
}

bool ClipHistoryStore::saveTexts(const std::vector<QString> &texts) const
{
    // A file that cannot be written keeps its old content; the others are still tried.
    bool ok = true;
    for (std::size_t i = 0; i < texts.size(); ++i)
        ok = writeFileAtomically(filePath(textFileName(int(i) + 1)), clipTextToFile(texts[i])) && ok;
    return ok;
}

bool ClipHistoryStore::savePictures(const std::vector<QImage> &pictures) const
{
    bool ok = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // One picture's file at a time in memory.
        const QByteArray bytes = clipPictureToFile(pictures[i]);
        ok = !bytes.isEmpty() && writeFileAtomically(filePath(pictureFileName(int(i) + 1)), bytes) && ok;
    }
    return ok;
}

void ClipHistoryStore::removeAll() const
{
    removeFiles(&textFileName);
    removeFiles(&pictureFileName);
}

void ClipHistoryStore::removeFiles(QString (*fileName)(int)) const
{
    for (int number = 0; number <= lastFileNumber; ++number)
        QFile::remove(filePath(fileName(number)));
}

} // namespace hv
