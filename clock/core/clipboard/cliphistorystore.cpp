#include "clock/core/clipboard/cliphistorystore.h"

#include "clock/core/settings/settings.h"
#include "common/atomicfile.h"
#include "common/filetext.h"
#include "common/saferead.h"
#include "common/textlines.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// A BMP's file header, its largest info header (version 5) and a palette of 256 colours.
constexpr qint64 bmpHeaderBytes = 14 + 124 + 256 * 4;

// Every line ended by CR LF, whether it was ended by CR LF, LF, CR or nothing.
QString withCrLfLines(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    forEachLine(text, [&out](QStringView line) {
        out += line;
        out += u"\r\n"_s;
    });
    return out;
}

bool withinPixels(QSize size, qint64 maxPixels)
{
    return size.isValid() && qint64(size.width()) * size.height() <= maxPixels;
}

// The header is read first: a file claiming a huge picture costs nothing.
QImage readPicture(QIODevice &device, qint64 maxPixels)
{
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    if (!withinPixels(reader.size(), maxPixels))
        return {};
    return reader.read();
}

// A link, a folder, a pipe or a device: never a file the history wrote. Replacing a link would
// replace what it points to, wherever that is.
bool foreignEntry(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
}

// False when the file is still there; a missing file is no failure.
bool removeFile(const QString &path, FileFailures &failures)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    failures.push_back({path, file.errorString()});
    return false;
}

// Brings one kind's files in line with its entries, newest first. `same` tells whether a file's
// known content is the entry; `encode` gives the bytes and the content to know for an entry,
// from the file that held it before, if any.
template<typename Entry, typename Content, typename PathOf, typename Same, typename Encode>
FileFailures saveFiles(ClipFiles<Content> &files, const std::vector<Entry> &entries, int count, PathOf pathOf,
                       Same same, Encode encode)
{
    struct Write
    {
        int number;
        const Entry *entry;
        int from; // 0: a new entry
        std::optional<Content> source;
    };
    for (int number = 1; number <= std::min(count, lastClipFileNumber); ++number) {
        if (!files.known(number) && !files.unread(number) && foreignEntry(pathOf(number)))
            files.markUnread(number);
    }
    const std::vector<int> numbers = files.numbersFor(entries.size(), count);
    // Every source is taken before a file is written: an entry may move into the file that
    // another entry moves out of.
    std::vector<Write> writes;
    for (std::size_t rank = 0; rank < numbers.size(); ++rank) {
        const Entry &entry = entries[rank];
        if (const Content *held = files.known(numbers[rank]); held && same(*held, entry))
            continue;
        const int from = files.find([&](const Content &content) { return same(content, entry); });
        writes.push_back({numbers[rank], &entry, from, from ? std::optional(*files.known(from)) : std::nullopt});
    }

    FileFailures failures;
    std::bitset<lastClipFileNumber + 1> keep; // the entry in it could not be written elsewhere
    for (Write &write : writes) {
        auto [bytes, content] = encode(*write.entry, std::move(write.source));
        const QString path = pathOf(write.number);
        QString error = u"the entry could not be encoded"_s;
        if (!bytes.isEmpty() && writeFileAtomically(path, bytes, &error)) {
            files.setKnown(write.number, std::move(content));
        } else {
            failures.push_back({path, error});
            keep.set(std::size_t(write.from));
        }
    }
    // A file left behind by an entry that moved would load it twice, and one whose entry left
    // would bring it back.
    for (int number = 1; number <= lastClipFileNumber; ++number) {
        if (!files.known(number) || keep.test(std::size_t(number))
            || std::find(numbers.begin(), numbers.end(), number) != numbers.end())
            continue;
        if (removeFile(pathOf(number), failures))
            files.forget(number);
    }
    return failures;
}

void append(FileFailures &to, FileFailures more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

QString clipTextFromFile(const QByteArray &bytes)
{
    // A text that is not UTF-8 was carried over from a code page 932 system.
    return withCrLfLines(isValidUtf8(bytes) ? decodeFileText(bytes) : decodeLegacyText(bytes));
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
    return readPicture(buffer, maxPixels);
}

QByteArray clipPictureToFile(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    return writer.write(picture) ? bytes : QByteArray();
}

qint64 clipTextFileLimit(const ClipLimits &limits)
{
    return 3 * qint64(limits.maxTextLength) + 2 /* CR LF */ + 3 /* byte-order mark */;
}

qint64 clipPictureFileLimit(const ClipLimits &limits)
{
    return 4 * limits.maxPicturePixels + bmpHeaderBytes;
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

void ClipHistoryStore::load(ClipHistory &history, const Settings &settings)
{
    m_textFiles.clear();
    m_pictureFiles.clear();
    const int count = clipCount(settings);
    if (settings.clipRecText == 1)
        history.restoreTexts(loadTexts(count, history.limits()));
    if (settings.clipRecBitmap == 1)
        history.restorePictures(loadPictures(count, history.limits()), settings.clipRecSize);
}

std::vector<QString> ClipHistoryStore::loadTexts(int count, const ClipLimits &limits)
{
    std::vector<QString> texts;
    const qint64 limit = clipTextFileLimit(limits);
    for (int number = 1; number <= count; ++number) {
        const QString path = filePath(textFileName(number));
        if (foreignEntry(path)) {
            m_textFiles.markUnread(number);
            continue;
        }
        const SafeRead read = readFileSafely(path, limit);
        if (!read.ok()) {
            if (read.fault != ReadFault::Missing)
                m_textFiles.markUnread(number);
            continue;
        }
        QString text = clipTextFromFile(read.bytes);
        m_textFiles.setKnown(number, ClipTextFile{text, read.bytes});
        texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<QImage> ClipHistoryStore::loadPictures(int count, const ClipLimits &limits)
{
    std::vector<QImage> pictures;
    const qint64 limit = clipPictureFileLimit(limits);
    qint64 bytes = 0;
    for (int number = 1; number <= count; ++number) {
        const QString path = filePath(pictureFileName(number));
        if (foreignEntry(path)) {
            m_pictureFiles.markUnread(number);
            continue;
        }
        // Decoded straight from the file: never the file's bytes and the picture at once.
        ReadFault fault = ReadFault::None;
        const std::unique_ptr<QFile> file = openFileSafely(path, limit, &fault);
        QImage picture = file ? readPicture(*file, limits.maxPicturePixels) : QImage();
        if (picture.isNull()) {
            if (fault != ReadFault::Missing)
                m_pictureFiles.markUnread(number);
            continue;
        }
        bytes += picture.sizeInBytes();
        if (bytes > limits.maxPictureBytes)
            break; // the older ones would not be kept anyway
        m_pictureFiles.setKnown(number, picture.cacheKey());
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

FileFailures ClipHistoryStore::save(const ClipHistory &history, const Settings &settings)
{
    const int count = clipCount(settings);
    FileFailures failures;
    if (settings.clipRecText == 1)
        append(failures, saveTexts(history.textsByRank(count), count));
    else
        removeFiles(m_textFiles, &textFileName, failures);
    if (settings.clipRecBitmap == 1)
        append(failures, savePictures(history.picturesByRank(count), count));
    else
        removeFiles(m_pictureFiles, &pictureFileName, failures);
    return failures;
}

FileFailures ClipHistoryStore::saveTexts(const std::vector<QString> &texts, int count)
{
    return saveFiles(
        m_textFiles, texts, count, [this](int number) { return filePath(textFileName(number)); },
        [](const ClipTextFile &file, const QString &text) { return file.text == text; },
        [](const QString &text, std::optional<ClipTextFile> source) {
            // A text the history did not change keeps its bytes, whatever their encoding.
            ClipTextFile file = source ? ClipTextFile{text, source->bytes} : ClipTextFile{text, clipTextToFile(text)};
            QByteArray bytes = file.bytes;
            return std::pair(std::move(bytes), std::move(file));
        });
}

FileFailures ClipHistoryStore::savePictures(const std::vector<QImage> &pictures, int count)
{
    // One picture's file at a time in memory.
    return saveFiles(
        m_pictureFiles, pictures, count, [this](int number) { return filePath(pictureFileName(number)); },
        [](qint64 key, const QImage &picture) { return key == picture.cacheKey(); },
        [](const QImage &picture, std::optional<qint64>) { return std::pair(clipPictureToFile(picture), picture.cacheKey()); });
}

FileFailures ClipHistoryStore::removeAll()
{
    FileFailures failures;
    removeFiles(m_textFiles, &textFileName, failures);
    removeFiles(m_pictureFiles, &pictureFileName, failures);
    return failures;
}

template<typename Content>
void ClipHistoryStore::removeFiles(ClipFiles<Content> &files, QString (*fileName)(int), FileFailures &failures) const
{
    for (int number = 0; number <= lastClipFileNumber; ++number) {
        if (removeFile(filePath(fileName(number)), failures))
            files.forget(number);
    }
}

} // namespace hv
