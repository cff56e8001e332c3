/*
 * Checks which calls session requests make to logind, without ever reaching the real one. A
 * private dbus-daemon takes the place of the system bus, and python-dbusmock plays logind on it
 * and records the calls it gets. The bus is started once before the tests, and its identity is
 * checked again before each row. Tests then run a request through SystemSessionControl and read
 * the recorded calls back, make the mock refuse, or stop it. Qt Test runs the slots in the order
 * they are declared, so the test that stops the mock has to stay at the end.
 */
#include "clock/platform/systemsessioncontrol.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Both the name the mock takes on the bus and the destination of the messages that steer it;
// logindIsThere() waits for this name to come and go.
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");

// One entry of the mock's call log, without its time stamp.
struct LogindCall
{
    QString method;
    QVariantList arguments;
};

using Request = bool (hv::SessionControl::*)();

// A bus of the test's own that answers for the system bus, with a mock logind on it. Set up
// before anything in this process touches the system bus, and checked to be that bus before
// any request is made: nothing here may reach the machine's real logind.
class PrivateSystemBus
{
public:
    // Returns an empty string on success and otherwise the reason for stopping. The order matters:
    // the daemon must have printed its address before the variable is set, and the variable must
    // be set before the first use of systemBus(), because Qt opens that connection once and keeps
    // it.
    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the bus configuration");
        // The open policy lets the mock own logind's name. No service folders are listed, so the
        // daemon cannot start a service by itself when a call names one that is absent.
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>\n"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>\n"
            "</busconfig>\n").arg(m_dir.path()).toUtf8());
        file.close();

        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted(5000))
            return QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        // A read may bring only part of the line, so this goes on until a whole line is there or 5
        // s pass without output. After a timeout the prefix check below turns down what was read.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // The socket has to lie in this object's own temporary folder; any other address ends the
        // start before the environment is changed.
        if (!m_address.startsWith(QStringLiteral("unix:path=") + m_dir.path() + QLatin1Char('/')))
            return QStringLiteral("unexpected bus address: ") + m_address;

        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        if (!isOurs())
            return QStringLiteral("the system bus of this process is not the test's own bus; refusing to go on");

        // Debian's python3-dbusmock serves the system interpreter, which may not be first on PATH.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The --system option makes the mock connect to the system bus, and this variable points
        // it to the private one.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_logind.setProcessEnvironment(environment);
        m_logind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_logind.start(python.isEmpty() ? QStringLiteral("python3") : python,
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                        QStringLiteral("--template"), QStringLiteral("logind")});
        if (!m_logind.waitForStarted(5000))
            return QStringLiteral("the mock logind did not start");
        // A started process is not yet on the bus, so its name is polled for up to 200 × 50 ms, or
        // 10 s.
        for (int i = 0; i < 200 && !logindIsThere(); ++i)
            QTest::qWait(50);
        return logindIsThere() ? QString() : QStringLiteral("the mock logind did not appear on the bus");
    }

    // Waits for the process to end and then up to 5 s for the bus to drop its name. A further
    // call, from another data row or the destructor, finds no process and returns quickly.
    void stopLogind()
    {
        m_logind.terminate();
        m_logind.waitForFinished(5000);
        for (int i = 0; i < 100 && logindIsThere(); ++i)
            QTest::qWait(50);
    }

    ~PrivateSystemBus()
    {
        // The mock goes first, since stopLogind() asks the bus about its name and needs the daemon
        // to be running.
        stopLogind();
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // The same bus answers with the same id, through the address the daemon printed and
    // through the system bus of this process.
    bool isOurs() const
    {
        // A named connection of its own, opened straight at the printed address and closed again,
        // so that each check asks anew.
        const QString probe = QStringLiteral("hv-test-private-bus");
        const QString ours = busId(QDBusConnection::connectToBus(m_address, probe));
        QDBusConnection::disconnectFromBus(probe);
        // Two failed calls would both give an empty id and compare equal; the check for an empty
        // id keeps that from passing as a match.
        return !ours.isEmpty() && busId(QDBusConnection::systemBus()) == ours;
    }

    static QString busId(const QDBusConnection &bus)
    {
        // The daemon answers GetId itself, so this works before the mock is there. A reply without
        // arguments gives an empty string.
        return bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")))
            .arguments().value(0).toString();
    }

    static bool logindIsThere()
    {
        return QDBusConnection::systemBus().interface()->isServiceRegistered(login1);
    }

    // Reaches the mock's control interface, which sits on the same object as the imitated manager.
    // The call blocks, and a failure comes back as an error message, which the caller has to look
    // for in the type.
    static QDBusMessage mock(const QString &method, const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(login1, login1Path,
                                                              QStringLiteral("org.freedesktop.DBus.Mock"), method);
        message.setArguments(arguments);
        return QDBusConnection::systemBus().call(message);
    }

    static QList<LogindCall> calls()
    {
        QList<LogindCall> result;
        const QDBusMessage reply = mock(QStringLiteral("GetCalls"));
        const auto list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            // The time is read only to move on to the next field: the fields of a structure must
            // be taken in their order, here time, method and arguments.
            quint64 time = 0;
            LogindCall call;
            list.beginStructure();
            list >> time >> call.method >> call.arguments;
            list.endStructure();
            result.append(call);
        }
        list.endArray();
        return result;
    }

private:
    // Declared before the processes and so destroyed after them: the folder with the socket and
    // the configuration outlasts the daemon.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_logind;
    QString m_address;
};

} // namespace

// Lets the member pointer be stored in a QVariant, which the data tables and QFETCH rely on.
Q_DECLARE_METATYPE(Request)

class TestSystemSessionControl : public QObject
{
    Q_OBJECT

private:
    PrivateSystemBus m_bus;

    static void addRequests()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::newRow("log off") << &hv::SessionControl::logOff << QStringLiteral("TerminateSession");
        QTest::newRow("restart") << &hv::SessionControl::restart << QStringLiteral("Reboot");
        QTest::newRow("shut down") << &hv::SessionControl::shutDown << QStringLiteral("PowerOff");
    }

private Q_SLOTS:
    // If this fails, Qt Test runs none of the tests, so no request is made without the private
    // bus.
    void initTestCase()
    {
        const QString failure = m_bus.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Runs before every data row, and a failure skips that row. Clearing the session id keeps "c7"
    // from leaking into the row without one, and clearing the log makes a count of one mean this
    // row's call. Once the mock is stopped, ClearCalls just gets an error reply, which is ignored.
    void init()
    {
        QVERIFY2(m_bus.isOurs(), "refusing: the system bus is not the test's own");
        qunsetenv("XDG_SESSION_ID");
        PrivateSystemBus::mock(QStringLiteral("ClearCalls"));
    }

    void asksLogind_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QByteArray>("sessionId");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        // The session id reaches only TerminateSession, with "auto" standing in when there is
        // none. Reboot and PowerOff take a single flag, logind's "interactive", expected to be
        // false even though a session id is set.
        QTest::newRow("log off this session") << &hv::SessionControl::logOff << QByteArray("c7")
                                              << QStringLiteral("TerminateSession") << QVariantList{QStringLiteral("c7")};
        QTest::newRow("log off, no session id") << &hv::SessionControl::logOff << QByteArray()
                                                << QStringLiteral("TerminateSession") << QVariantList{QStringLiteral("auto")};
        QTest::newRow("restart") << &hv::SessionControl::restart << QByteArray("c7") << QStringLiteral("Reboot")
                                 << QVariantList{false};
        QTest::newRow("shut down") << &hv::SessionControl::shutDown << QByteArray("c7") << QStringLiteral("PowerOff")
                                   << QVariantList{false};
    }
    void asksLogind()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, sessionId);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        // A null array means that the variable stays unset, as init() left it.
        if (!sessionId.isNull())
            qputenv("XDG_SESSION_ID", sessionId);

        hv::SystemSessionControl session;
        QVERIFY(std::invoke(request, session));
        const QList<LogindCall> calls = PrivateSystemBus::calls();
        // Returns on a mismatch, so the first entry is not read from an empty list.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].method, method);
        QCOMPARE(calls[0].arguments, arguments);
    }

    void refusalIsFalse_data() { addRequests(); }
    void refusalIsFalse()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        // The replacement must accept the same argument type as the real method: a string for
        // TerminateSession, a boolean for the other two.
        const QString signature = method == QLatin1String("TerminateSession") ? QStringLiteral("s") : QStringLiteral("b");
        const auto replace = [&](const QString &code) {
            return PrivateSystemBus::mock(QStringLiteral("AddMethod"),
                                          {managerInterface, method, signature, QString(), code});
        };
        // What logind says to a caller the policy does not allow.
        QCOMPARE(replace(QStringLiteral("raise dbus.exceptions.DBusException('Access denied', "
                                        "name='org.freedesktop.DBus.Error.AccessDenied')"))
                     .type(),
                 QDBusMessage::ReplyMessage);
        hv::SystemSessionControl session;
        const bool accepted = std::invoke(request, session);
        // The raising body is replaced by an empty one before the result is checked, because a
        // failing QVERIFY returns at once and would leave the method refusing in later tests.
        QCOMPARE(replace(QString()).type(), QDBusMessage::ReplyMessage);
        QVERIFY(!accepted);
    }

    // Last: it takes logind away.
    void withoutLogindIsFalse_data() { addRequests(); }
    void withoutLogindIsFalse()
    {
        QFETCH(Request, request);
        m_bus.stopLogind();
        // Makes sure that a false result below comes from an absent logind and not from a mock
        // that is still shutting down.
        QVERIFY(!PrivateSystemBus::logindIsThere());
        hv::SystemSessionControl session;
        QVERIFY(!std::invoke(request, session));
    }
};

QTEST_GUILESS_MAIN(TestSystemSessionControl)
#include "tst_systemsessioncontrol.moc"
