#pragma once

#include "clock/core/clipboard/cliphistorystore.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakeclipboard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// The clipboard history's store in the tests: histories made by copying, what they hold, and
// what stands in the data folder.
namespace cliphistory_fixture {

using namespace Qt::StringLiterals;
using hv::ClipHistory;
using hv::ClipHistoryStore;

// A picture in which every pixel differs from its neighbours, so a row or column out of place shows.
inline QImage pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xFF, (y * 13 + seed) & 0xFF, (x ^ y) & 0xFF));
    }
    return image;
}

// The history after copying `texts` and `pictures` in turn, the last of each the newest.
inline ClipHistory copied(const QStringList &texts, const QList<QImage> &pictures, const hv::Settings &settings)
{
    ClipHistory history;
    hv::FakeClipboard clipboard;
    for (const QString &text : texts) {
        clipboard.copy(text);
        history.record(clipboard, settings);
    }
    for (const QImage &picture : pictures) {
        clipboard.copy(QString(), picture);
        history.record(clipboard, settings);
    }
    return history;
}

inline QStringList textsOf(const ClipHistory &history)
{
    const std::vector<QString> texts = history.textsByRank(100);
    return QStringList(texts.begin(), texts.end());
}

inline QList<int> widthsOf(const ClipHistory &history)
{
    QList<int> widths;
    for (const QImage &picture : history.picturesByRank(100))
        widths << picture.width();
    return widths;
}

// What is at a path and which file it is, the link itself and what it leads to: a file written
// anew has another inode, whatever its content and however soon.
inline QString identity(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    QString out;
    for (const bool follow : {false, true}) {
        struct stat info{};
        if ((follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
            out += u"[none]"_s;
            continue;
        }
        out += u"[mode %1 size %2 inode %3 modified %4.%5]"_s.arg(info.st_mode, 0, 8)
                   .arg(info.st_size)
                   .arg(info.st_ino)
                   .arg(info.st_mtim.tv_sec)
                   .arg(info.st_mtim.tv_nsec);
    }
    return out;
}

inline QStringList identities(const QDir &dir)
{
    QStringList out;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        out << name + u": "_s + identity(dir.filePath(name));
    return out;
}

// The clock's side of the history from start to end: the files loaded, every copy recorded,
// the files saved at exit.
struct Session
{
    explicit Session(const QString &dir, const hv::Settings &clockSettings = {})
        : settings(clockSettings)
        , store(dir)
    {
        QObject::connect(&clipboard, &hv::Clipboard::changed, &clipboard, [this] { history.record(clipboard, settings); });
        store.load(history, settings);
    }
    hv::FileFailures exit() { return store.save(history, settings); }

    hv::Settings settings;
    hv::FakeClipboard clipboard;
    ClipHistory history;
    ClipHistoryStore store;
};

} // namespace cliphistory_fixture
