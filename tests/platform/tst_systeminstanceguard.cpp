/*
 * Checks that one folder has one owning clock: the first guard to claim it becomes its owner, and
 * a later guard hands its request over and leaves the folder untouched. The helpers fake what a
 * killed owner leaves behind, a lock file in the folder and a socket in the temporary folder.
 * Owner and later start live in the same process and thread, so requests travel over a real local
 * socket but are read only while a spy's wait() runs the event loop. Signal spies must therefore
 * exist before the later claim. Each test row works in a temporary folder of its own, which gives
 * it its own lock and server name.
 */
#include "../common/filebytes.h"
#include "clock/platform/systeminstanceguard.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using Claim = hv::InstanceGuard::Claim;

namespace {

// Every entry of the folder with its bytes and times: a second start must leave all of them.
QStringList folderState(const QString &path)
{
    // Sorted by name, so two lists of the same folder compare line by line. The metadata change
    // time is included because it moves even when a file is rewritten with equal bytes and its
    // modification time is put back.
    QStringList state;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QByteArray bytes = readBytes(entry.filePath());
        state.append(entry.fileName() + u' ' + QString::number(entry.lastModified().toMSecsSinceEpoch()) + u' '
                     + QString::number(entry.metadataChangeTime().toMSecsSinceEpoch()) + u' '
                     + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    return state;
}

QString lockPath(const QTemporaryDir &dir)
{
    return dir.filePath(hv::SystemInstanceGuard::lockFileName());
}

// What a clock killed at once leaves behind: a lock naming a process that is gone. The id is
// above the largest one Linux hands out.
void leaveKilledOwnersLock(const QTemporaryDir &dir)
{
    // Three lines: process id, application name, host name. The host is this machine's own, since
    // a process id can only be checked for life on the machine it belongs to.
    writeBytes(lockPath(dir), "4194305\nhv\n" + QSysInfo::machineHostName().toUtf8() + '\n');
}

// ... and its socket: the file is there and nobody listens on it.
bool leaveKilledOwnersSocket(const QTemporaryDir &dir)
{
    // QLocalServer puts a plain server name into the temporary folder, so the file has to be made
    // there and not in the data folder.
    const QByteArray path =
        QFile::encodeName(QDir::temp().filePath(hv::SystemInstanceGuard::serverName(dir.path())));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too: the zeroed address must keep at least one null
    // byte after the copied name.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not remove the file that bind() made, which is how the leftover
    // arises. As listen() was never called, a connection attempt to it is refused.
    if (fd >= 0)
        ::close(fd);
    return bound && QFile::exists(QString::fromLocal8Bit(path));
}

} // namespace

class TestSystemInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondStartHandsOver_data()
    {
        QTest::addColumn<bool>("longStanding");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("fresh lock") << false << false;
        // Qt takes a lock older than 30 s for stale unless told otherwise.
        QTest::newRow("lock of an hour ago") << true << false;
        QTest::newRow("folder named through a link") << false << true;
    }
    void secondStartHandsOver()
    {
        QFETCH(bool, longStanding);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(u"data"_qs));
        const QString data = dir.filePath(u"data"_qs);
        QVERIFY(QFile::link(data, dir.filePath(u"link"_qs)));
        QFile settings(data + u"/s003All.dat"_qs);
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("[data]\r\n") > 0);
        settings.close();

        hv::SystemInstanceGuard owner(data);
        QCOMPARE(owner.claim(), Claim::Owner);
        QFile lock(data + u'/' + hv::SystemInstanceGuard::lockFileName());
        QVERIFY(lock.exists());
        if (longStanding) {
            // Opened for reading and writing because setFileTime() needs an open file and
            // WriteOnly alone would empty the lock. Going back 3600 s puts it far beyond the 30 s
            // limit.
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
            lock.close();
        }
        QSignalSpy asked(&owner, &hv::InstanceGuard::frontRequested);
        // Taken after the owner's claim and after the lock is backdated, so the lock with its old
        // time is part of what must stay. A second start that refreshed or rewrote it would change
        // the list.
        const QStringList before = folderState(data);
        // Also a file made and removed again, as a check for a stale lock does.
        const QFileSystemWatcher watcher({data});
        QSignalSpy folderChanged(&watcher, &QFileSystemWatcher::directoryChanged);
        {
            // The inner scope destroys the second guard before the request is read. The request
            // must outlive its sender, and the destructor must not take away the owner's lock.
            hv::SystemInstanceGuard second(throughLink ? dir.filePath(u"link"_qs) : data);
            QCOMPARE(second.claim(), Claim::HandedOver);
        }
        // wait() counts only signals emitted while it runs, so this also shows that the owner
        // reads the request from its event loop.
        QVERIFY(asked.wait(5000));
        QCoreApplication::processEvents(); // the folder's news came before the request
        QCOMPARE(folderState(data), before);
        QCOMPARE(folderChanged.size(), 0);
        QCOMPARE(asked.size(), 1);
    }

    void nextStartOwnsFolder_data()
    {
        QTest::addColumn<bool>("ownerEnded");
        QTest::addColumn<bool>("socketLeft");
        QTest::newRow("owner ended") << true << false;
        QTest::newRow("owner killed: its lock left") << false << false;
        QTest::newRow("owner killed: its lock and socket left") << false << true;
    }
    void nextStartOwnsFolder()
    {
        QFETCH(bool, ownerEnded);
        QFETCH(bool, socketLeft);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (ownerEnded) {
            // This guard dies at the end of the branch, so the next claim meets a folder whose
            // owner ended in the normal way.
            hv::SystemInstanceGuard earlier(dir.path());
            QCOMPARE(earlier.claim(), Claim::Owner);
        } else {
            leaveKilledOwnersLock(dir);
        }
        if (socketLeft)
            QVERIFY(leaveKilledOwnersSocket(dir));

        hv::SystemInstanceGuard owner(dir.path());
        QCOMPARE(owner.claim(), Claim::Owner);
        QFile lock(lockPath(dir));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // The first line of the lock names its holder. In the killed rows it was 4194305 before,
        // so finding this process's id proves that the lock was taken over and not merely
        // tolerated.
        QCOMPARE(lock.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        // It is reachable: a later start hands over to it.
        QSignalSpy asked(&owner, &hv::InstanceGuard::frontRequested);
        hv::SystemInstanceGuard later(dir.path());
        QCOMPARE(later.claim(), Claim::HandedOver);
        QVERIFY(asked.wait(5000));
    }

    // A later start names a skin file: the owner is given its path as sent, whatever the path
    // holds, up to the longest path the system has.
    void skinFileIsHandedOver_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QString() << u"blue.hm1"_qs;
        QTest::newRow("spaces and non-ASCII") << QString() << u"青い 時計.hm1"_qs;
        // Sent unescaped, %41 could come back as the letter A, and the line break would end the
        // request early.
        QTest::newRow("percent sign and line break") << QString() << u"50%41\nblue.hm1"_qs;
        const QString deep = QString(85, u'時'); // 255 bytes, each sent as three
        // Fourteen folders and the file name make 15 names of 255 bytes, 3825 in all, plus 14
        // separators: 3839 bytes before the temporary folder's own path is added. Each name is as
        // long as common Linux file systems allow.
        QTest::newRow("a path near 4096 bytes") << QStringList(14, deep).join(u'/') << deep;
    }
    void skinFileIsHandedOver()
    {
        QFETCH(QString, folders);
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(folders.isEmpty() || QDir(dir.path()).mkpath(folders));
        const QString skin = QDir(dir.path()).filePath(folders.isEmpty() ? name : folders + u'/' + name);
        writeBytes(skin, "not even a skin: the clock's reader judges that");
        // Stops here if the file system did not take the name, so that a failed write is not
        // mistaken for a failed handover.
        QVERIFY(QFile::exists(skin));

        hv::SystemInstanceGuard owner(dir.path());
        QCOMPARE(owner.claim(), Claim::Owner);
        QSignalSpy asked(&owner, &hv::InstanceGuard::frontRequested);
        QSignalSpy shown(&owner, &hv::InstanceGuard::skinRequested);
        hv::SystemInstanceGuard later(dir.path());
        QCOMPARE(later.claim(skin), Claim::HandedOver);
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(), skin);
        // A start that names a skin raises skinRequested alone; frontRequested belongs to a claim
        // without a file.
        QCOMPARE(asked.size(), 0);
    }

    // The owner takes only what a later start sends; in the bytes, FILE stands for a regular
    // file's absolute path (also named "skin.hm1" in the working folder), DIR for a folder and
    // FIFO for a named pipe.
    void ownerIgnoresOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("another word") << QByteArray("quit\n");
        QTest::newRow("the request and more") << QByteArray("show\nshow\n");
        QTest::newRow("the request cut short") << QByteArray("sho");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("a relative path") << QByteArray("open skin.hm1\n");
        QTest::newRow("a missing file") << QByteArray("open FILE.gone\n");
        QTest::newRow("a folder") << QByteArray("open DIR\n");
        QTest::newRow("a named pipe") << QByteArray("open FIFO\n");
        QTest::newRow("a NUL in the path") << QByteArray("open FILE%00\n");
        QTest::newRow("no path") << QByteArray("open \n");
        QTest::newRow("a skin and more") << QByteArray("open FILE\nshow\n");
        QTest::newRow("a skin cut short") << QByteArray("open FILE");
        QTest::newRow("a skin in upper case") << QByteArray("OPEN FILE\n");
        // The filler alone is as long as the limit, so the words before it push the request over
        // whatever value maxRequestSize has.
        QTest::newRow("longer than the limit")
            << QByteArray("open FILE?" + QByteArray(hv::SystemInstanceGuard::maxRequestSize, 'a') + "\n");
        QTest::newRow("endless") << QByteArray(1024 * 1024, 'x');
    }
    void ownerIgnoresOtherBytes()
    {
        QFETCH(QByteArray, sent);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"skin.hm1"_qs);
        writeBytes(file, "skin");
        const QString fifo = dir.filePath(u"pipe.hm1"_qs);
        // The pipe exists under a skin's name but has no writer, so an owner that opened it for
        // plain reading would block.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        sent.replace("FILE", QFile::encodeName(file)).replace("DIR", QFile::encodeName(dir.path()));
        sent.replace("FIFO", QFile::encodeName(fifo));
        const QString before = QDir::currentPath();
        // Makes "skin.hm1" resolve to the existing file, so the relative path row can only be
        // refused for being relative, not for a missing file.
        QVERIFY(QDir::setCurrent(dir.path()));
        // Also runs when a check below returns early. It is destroyed before the temporary folder,
        // so the process has left that folder by the time it is deleted.
        const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });

        hv::SystemInstanceGuard owner(dir.path());
        QCOMPARE(owner.claim(), Claim::Owner);
        QSignalSpy asked(&owner, &hv::InstanceGuard::frontRequested);
        QSignalSpy shown(&owner, &hv::InstanceGuard::skinRequested);

        QLocalSocket caller;
        caller.connectToServer(hv::SystemInstanceGuard::serverName(dir.path()));
        // Succeeds although the owner has not run its event loop yet: the system queues the
        // connection on the listening socket until the owner accepts it.
        QVERIFY(caller.waitForConnected(5000));
        QSignalSpy hungUp(&caller, &QLocalSocket::disconnected);
        caller.write(sent);
        caller.flush();
        // The owner hangs up once it has judged what came, or given up waiting for more.
        QVERIFY(hungUp.wait(5000));
        QCOMPARE(asked.size(), 0);
        QCOMPARE(shown.size(), 0);

        // The same owner must still serve a proper request after the bad one. No skin was shown
        // before, so the first recorded signal is this start's.
        hv::SystemInstanceGuard later(dir.path());
        QCOMPARE(later.claim(file), Claim::HandedOver);
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.first().first().toString(), file);
    }
};

QTEST_GUILESS_MAIN(TestSystemInstanceGuard)
#include "tst_systeminstanceguard.moc"
