#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace hv {

// Why a file was not read.
enum class ReadFault {
    None,
    Missing,
    NotRegular, // a folder, a pipe, a device or a socket, after following links
    TooLarge,   // over the reader's limit
    Unreadable,
};

struct SafeRead
{
    QByteArray bytes;
    ReadFault fault = ReadFault::None;
    QString reason; // for messages, e.g. "not a regular file"

    bool ok() const { return fault == ReadFault::None; }
};

// The one way every program reads a file: only a regular file (after links) is opened, the open
// cannot block on a pipe or a device, and the size is checked against maxBytes before a byte is
// read. A file that grows while it is read is refused too.
SafeRead readFileSafely(const QString &path, qint64 maxBytes);

// The same checks for a reader that maps the file or reads it in parts: an open file, or null
// with the fault and reason set.
std::unique_ptr<QFile> openFileSafely(const QString &path, qint64 maxBytes, ReadFault *fault = nullptr,
                                      QString *reason = nullptr);

QString readFaultText(ReadFault fault);

} // namespace hv
