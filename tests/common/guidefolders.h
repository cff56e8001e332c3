#pragma once

#include "filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

// A program in prog/bin of a temporary root, with the desktop's data folders pointed into the root
// (home: the user's, xdg: the system's) for as long as the fixture lives, and the given files made
// under the root. The Help tests lay the guide's pages out in it.
class GuideFolders
{
public:
    explicit GuideFolders(const QStringList &files)
        : m_dataHome(qgetenv("XDG_DATA_HOME"))
        , m_dataDirs(qgetenv("XDG_DATA_DIRS"))
    {
        QVERIFY(m_root.isValid());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", path(QStringLiteral("xdg")).toUtf8());
        const QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("prog/bin")));
        for (const QString &file : files) {
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            writeBytes(root.filePath(file), "<html></html>");
        }
    }
    ~GuideFolders()
    {
        restore("XDG_DATA_HOME", m_dataHome);
        restore("XDG_DATA_DIRS", m_dataDirs);
    }
    GuideFolders(const GuideFolders &) = delete;
    GuideFolders &operator=(const GuideFolders &) = delete;

    QString path(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }
    QString programDir() const { return path(QStringLiteral("prog/bin")); }
    // Where the Help handlers look, in their order, as a message names them.
    QStringList helpFolders() const
    {
        QStringList folders;
        for (const QString &folder : {QStringLiteral("prog/bin"), QStringLiteral("prog/share/horvane"),
                                      QStringLiteral("home/horvane"), QStringLiteral("xdg/horvane")})
            folders.append(QDir::toNativeSeparators(path(folder + QStringLiteral("/help"))));
        return folders;
    }

private:
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_root;
    QByteArray m_dataHome;
    QByteArray m_dataDirs;
};
