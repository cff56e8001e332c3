#include "common/linefile.h"

#include "common/atomicfile.h"
#include "common/filetext.h"

#include <QFile>

namespace hv {

QStringList parseLines(const QByteArray &bytes)
{
    const QString text = decodeFileText(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A final line without terminator is still a record; a trailing terminator adds none.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray serializeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QStringList readLineFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseLines(file.readAll());
}

bool writeLineFile(const QString &path, const QStringList &lines)
{
    return writeFileAtomically(path, serializeLines(lines));
}

} // namespace hv
