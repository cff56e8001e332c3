/*
 * Reads files under a size limit, refusing whatever is not a regular file. openFileSafely lets
 * openRegularFile check and open the path, then wraps the resulting descriptor in a QFile.
 * readFileSafely reads through that QFile and checks the size once more, since the file can change
 * after it was opened.
 */
#include "common/saferead.h"

#include "common/platform/regularfile.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace hv {

QString readFaultText(ReadFault fault)
{
    switch (fault) {
    case ReadFault::None:
        return {};
    case ReadFault::Missing:
        return u"the file does not exist"_s;
    case ReadFault::NotRegular:
        return u"not a regular file"_s;
    case ReadFault::TooLarge:
        return u"the file is too large"_s;
    case ReadFault::Unreadable:
        return u"cannot read the file"_s;
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new fault has no text.
    return {};
}

std::unique_ptr<QFile> openFileSafely(const QString &path, qint64 maxBytes, ReadFault *fault, QString *reason)
{
    auto fail = [&](ReadFault why, const QString &detail = {}) -> std::unique_ptr<QFile> {
        if (fault)
            *fault = why;
        if (reason)
            *reason = detail.isEmpty() ? readFaultText(why) : readFaultText(why) + u": "_s + detail;
        return nullptr;
    };
    if (path.isEmpty())
        return fail(ReadFault::Missing);
    const RegularFileOpen opened = openRegularFile(path);
    if (opened.fault != ReadFault::None)
        return fail(opened.fault, opened.detail);
    if (opened.size > maxBytes)
        return fail(ReadFault::TooLarge, u"%1 bytes, more than %2"_s.arg(opened.size).arg(maxBytes));
    // The path serves the QFile as a name only; the data comes from the descriptor already
    // checked, so the path is not opened a second time.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(opened.handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The QFile owns the descriptor only once its open has succeeded, so here it is closed by
        // hand.
        closeRegularFile(opened.handle);
        return fail(ReadFault::Unreadable, file->errorString());
    }
    if (fault)
        *fault = ReadFault::None;
    return file;
}

SafeRead readFileSafely(const QString &path, qint64 maxBytes)
{
    SafeRead result;
    const std::unique_ptr<QFile> file = openFileSafely(path, maxBytes, &result.fault, &result.reason);
    if (!file)
        return result;
    // The buffer is sized by the file, not by the limit; one byte more than the checked size
    // tells a file that grew since, which is read on up to the limit.
    const qint64 checked = qMin(file->size(), maxBytes);
    // With a limit of 100 and a size of 40, up to 41 bytes are asked for. If all 41 come, up to 60
    // more follow: 101 at most, enough to show that the limit was passed.
    result.bytes = file->read(checked + 1);
    if (result.bytes.size() > checked && file->error() == QFileDevice::NoError)
        result.bytes += file->read(maxBytes - checked);
    if (file->error() != QFileDevice::NoError) {
        // A fresh result drops the bytes read so far, so a failed read hands out no partial
        // content.
        result = {};
        result.fault = ReadFault::Unreadable;
        result.reason = readFaultText(ReadFault::Unreadable) + u": "_s + file->errorString();
    } else if (result.bytes.size() > maxBytes) {
        result = {};
        result.fault = ReadFault::TooLarge;
        result.reason = readFaultText(ReadFault::TooLarge);
    }
    return result;
}

} // namespace hv
