#include "clock/platform/systemsessioncontrol.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace hv {

namespace {

// logind answers at once, refusals included; a hung bus must not hold the clock for long.
constexpr int replyTimeoutMs = 5000;

} // namespace

bool SystemSessionControl::logOff()
{
    // "auto" is logind's own name for the caller's session, for when the variable is missing.
    QString session = qEnvironmentVariable("XDG_SESSION_ID");
    if (session.isEmpty())
        session = QStringLiteral("auto");
    return askLogind(QStringLiteral("TerminateSession"), {session});
}

bool SystemSessionControl::restart()
{
    return askLogind(QStringLiteral("Reboot"), {false});
}

bool SystemSessionControl::shutDown()
{
    return askLogind(QStringLiteral("PowerOff"), {false});
}

bool SystemSessionControl::askLogind(const QString &method, const QVariantList &arguments)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    request.setArguments(arguments);
    return bus.call(request, QDBus::Block, replyTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace hv
