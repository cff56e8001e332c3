#include "clock/platform/systeminstanceguard.h"

#include "clock/platform/clockrequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace hv {

namespace {

// The owner may have taken the lock a moment ago and not be listening yet.
constexpr int connectAttempts = 20;
constexpr int attemptPauseMs = 100;
constexpr int socketWaitMs = 500;
// A caller that connects and never completes the request is dropped.
constexpr int requestWaitMs = 1000;

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

SystemInstanceGuard::SystemInstanceGuard(const QString &dataDir, QObject *parent)
    : InstanceGuard(parent)
    , m_serverName(serverName(dataDir))
    , m_lock(QDir(dataDir).filePath(lockFileName()))
    , m_server(std::make_unique<QLocalServer>())
{
    // Only a lock whose process is gone is stale. Qt's default also suspects one older than 30 s,
    // and a second start would check it by making a file beside it.
    m_lock.setStaleLockTime(0);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // One byte past the limit tells a request that is too long.
            socket->setReadBufferSize(maxRequestSize + 1);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(*socket); });
            QTimer::singleShot(requestWaitMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
        }
    });
}

SystemInstanceGuard::~SystemInstanceGuard() = default;

QString SystemInstanceGuard::serverName(const QString &dataDir)
{
    const QFileInfo folder(dataDir);
    const QString canonical = folder.canonicalFilePath();
    const QString path = canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("horvane-%1-%2").arg(userId(), QString::fromLatin1(hash));
}

QByteArray SystemInstanceGuard::frontRequest()
{
    return clockRequestBytes({});
}

QByteArray SystemInstanceGuard::skinRequest(const QString &path)
{
    return clockRequestBytes({ClockRequest::Kind::Open, path});
}

InstanceGuard::Claim SystemInstanceGuard::claim(const QString &skinFile)
{
    if (m_lock.tryLock(0)) {
        listen();
        return Claim::Owner;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return Claim::Failed;
    return askOwner(skinFile.isEmpty() ? frontRequest() : skinRequest(skinFile)) ? Claim::HandedOver
                                                                                : Claim::Unanswered;
}

void SystemInstanceGuard::listen()
{
    if (m_server->listen(m_serverName))
        return;
    // A killed owner leaves its socket file behind. Qt renames over it when it sets the access
    // rights; should the name be refused all the same, nobody listens there while we hold the lock.
    if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        if (m_server->listen(m_serverName))
            return;
    }
    qWarning("hv: a later start cannot reach this clock: %s", qPrintable(m_server->errorString()));
}

bool SystemInstanceGuard::askOwner(const QByteArray &request) const
{
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(attemptPauseMs);
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (!socket.waitForConnected(socketWaitMs))
            continue;
        socket.write(request);
        if (socket.waitForBytesWritten(socketWaitMs))
            return true;
    }
    return false;
}

void SystemInstanceGuard::readRequest(QLocalSocket &socket)
{
    const QByteArray received = socket.peek(maxRequestSize + 1);
    const qsizetype end = received.indexOf('\n');
    // The start of a line: the rest is on its way, or the wait for it runs out.
    if (end < 0 && received.size() <= maxRequestSize)
        return;
    socket.abort();
    socket.deleteLater();
    const std::optional<ClockRequest> request = parseClockRequest(received);
    if (!request)
        return;
    if (request->kind == ClockRequest::Kind::Front) {
        Q_EMIT frontRequested();
        return;
    }
    // The skin reader judges the file's bytes; here only that it is a file.
    if (QFileInfo(request->path).isFile())
        Q_EMIT skinRequested(request->path);
}

} // namespace hv
