#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hv {

// Files of one record per line: UTF-8, written with CR LF, read with CR LF, LF or CR.
QStringList parseLines(const QByteArray &bytes);
QByteArray serializeLines(const QStringList &lines);

// A missing or unreadable file reads as an empty list.
QStringList readLineFile(const QString &path);
bool writeLineFile(const QString &path, const QStringList &lines);

} // namespace hv
