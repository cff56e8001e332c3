#pragma once

#include "clock/platform/instanceguard.h"

#include <QLockFile>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace hv {

// A lock file in the data folder says who owns it; a lock whose process is gone is taken over.
// The owner listens on a local socket of the same user, named after the folder, for one line of
// request (ClockRequest); a later start writes it and leaves the folder untouched. A skin path is
// taken only when it names a regular file. Anything else, more than one line, a line longer than
// maxRequestSize or one that does not arrive within a second is ignored.
class SystemInstanceGuard : public InstanceGuard
{
    Q_OBJECT

public:
    explicit SystemInstanceGuard(const QString &dataDir, QObject *parent = nullptr);
    ~SystemInstanceGuard() override;

    Claim claim(const QString &skinFile = {}) override;

    // The same for every path to the folder, and different for each user.
    static QString serverName(const QString &dataDir);
    static QString lockFileName() { return QStringLiteral("hv.lock"); }
    static QByteArray frontRequest();
    static QByteArray skinRequest(const QString &path);
    // Bytes of the longest request taken: a percent-encoded path of 4096 bytes, and room.
    static constexpr qsizetype maxRequestSize = 16 * 1024;

private:
    void listen();
    bool askOwner(const QByteArray &request) const;
    void readRequest(QLocalSocket &socket);

    const QString m_serverName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server; // goes before the lock
};

} // namespace hv
