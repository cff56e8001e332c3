#pragma once

#include "clock/platform/instanceguard.h"

#include <QLockFile>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace hv {

// A lock file in the data folder says who owns it; a lock whose process is gone is taken over.
// The owner listens on a local socket of the same user, named after the folder, for the one
// request it knows; a later start writes that request and leaves the folder untouched.
class SystemInstanceGuard : public InstanceGuard
{
    Q_OBJECT

public:
    explicit SystemInstanceGuard(const QString &dataDir, QObject *parent = nullptr);
    ~SystemInstanceGuard() override;

    Claim claim() override;

    // The same for every path to the folder, and different for each user.
    static QString serverName(const QString &dataDir);
    static QString lockFileName() { return QStringLiteral("hv.lock"); }
    // The whole request; any other bytes are ignored.
    static QByteArray frontRequest() { return QByteArrayLiteral("show\n"); }

private:
    void listen();
    bool askOwner() const;
    void readRequest(QLocalSocket &socket);

    const QString m_serverName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server; // goes before the lock
};

} // namespace hv
