// The desktop session's start entry, on real files in a temporary autostart folder.
#include "../common/fileidentity.h"
#include "../common/filebytes.h"
#include "../common/filesizelimit.h"
#include "clock/core/settings/autostartentry.h"
#include "common/inidocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using hv::AutostartEntry;

namespace {

// Passed as the program wherever the path itself is not under test; it has no character that needs
// quoting in Exec.
const QString program = u"/usr/bin/hv"_s;

// Enabled, since it carries neither Hidden nor X-GNOME-Autostart-enabled, but its Exec differs
// from `program`. The closing newline matters: make() appends one more key, which has to start its
// own line inside the group.
const QByteArray enabledOther = "[Desktop Entry]\nType=Application\nName=Horvane\nExec=/opt/old/hv\n";

// What may stand at the entry's path before the dialog's OK.
enum class Before { Absent, Ours, Other, Hidden, SwitchedOff, NoGroup, Folder, Fifo, Unreadable, OverLimit };

// Makes the entry's path what `before` says; false when the fixture could not be made.
bool make(const QString &path, Before before)
{
    QFile file(path);
    // Both the open and the byte count have to succeed. Bytes may stay in the buffer until make()
    // returns and destroys `file`, so read the path only after that.
    auto write = [&](const QByteArray &bytes) { return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(); };
    switch (before) {
    case Before::Absent:
        return true;
    case Before::Ours:
        return write(hv::autostartEntryText(program));
    case Before::Other:
        return write(enabledOther);
    case Before::Hidden:
        return write(enabledOther + "Hidden=true\n");
    case Before::SwitchedOff:
        return write(enabledOther + "X-GNOME-Autostart-enabled=false\n");
    case Before::NoGroup:
        return write("Exec=/opt/old/hv\n");
    case Before::Folder:
        return QDir().mkdir(path);
    case Before::Fifo:
        // Opening a FIFO for reading blocks until a writer comes, so code that opens the path
        // without checking its type would hang here.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Before::Unreadable:
        // The content is an enabled entry, so only the missing permission can turn the state off.
        // Permissions count when a file is opened; the handle already open can still flush its
        // bytes.
        return write(hv::autostartEntryText(program)) && file.setPermissions({});
    case Before::OverLimit:
        // resize() pads the file with zero bytes to 1048576, and the closing '#' puts that padding
        // on a comment line. What stands before it is an enabled entry, so size is what makes it
        // read as off.
        return file.open(QIODevice::WriteOnly) && file.write("[Desktop Entry]\nType=Application\nExec=/usr/bin/hv\n#")
            && file.resize(qint64(1) << 20);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Before)

class TestAutostartEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each data row, so every row starts with an empty autostart folder.
    // The assignment also deletes the previous row's directory.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(u"autostart"_s);
        QVERIFY(QDir().mkdir(m_folder));
    }

    // The state depends on the entry being enabled, not on which program it starts. Whatever
    // cannot be read as a desktop entry counts as off.
    void stateFromTheFile_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << Before::Absent << false;
        QTest::newRow("enabled") << Before::Ours << true;
        QTest::newRow("for another path") << Before::Other << true;
        QTest::newRow("Hidden=true") << Before::Hidden << false;
        QTest::newRow("X-GNOME-Autostart-enabled=false") << Before::SwitchedOff << false;
        QTest::newRow("no desktop entry group") << Before::NoGroup << false;
        QTest::newRow("a folder in its place") << Before::Folder << false;
        QTest::newRow("a FIFO in its place") << Before::Fifo << false;
        QTest::newRow("unreadable") << Before::Unreadable << false;
        QTest::newRow("over the reader's limit") << Before::OverLimit << false;
    }

    void stateFromTheFile()
    {
        QFETCH(Before, before);
        QFETCH(bool, on);
        // Permission bits do not stop root, so the entry would be read and come out as on.
        if (before == Before::Unreadable && ::geteuid() == 0)
            QSKIP("root reads any file");
        // Built before the file exists: filePath() tells make() where to put it, and isOn() has to
        // look at the disk when called, not remember what the constructor found.
        const AutostartEntry entry(m_folder, program);
        QVERIFY(make(entry.filePath(), before));
        QCOMPARE(entry.isOn(), on);
    }

    // Turning on replaces anything but our exact text. Turning off removes an enabled entry even
    // if it names another program, and leaves one that is already off byte for byte.
    void applying_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("after"); // null: no file
        QTest::addColumn<bool>("written");
        const QByteArray ours = hv::autostartEntryText(program);
        QTest::newRow("on, absent") << Before::Absent << true << ours << true;
        QTest::newRow("on, already ours") << Before::Ours << true << ours << false;
        QTest::newRow("on, another path") << Before::Other << true << ours << true;
        QTest::newRow("on, hidden") << Before::Hidden << true << ours << true;
        QTest::newRow("on, switched off") << Before::SwitchedOff << true << ours << true;
        QTest::newRow("off, absent") << Before::Absent << false << QByteArray() << false;
        QTest::newRow("off, ours") << Before::Ours << false << QByteArray() << true;
        QTest::newRow("off, another path") << Before::Other << false << QByteArray() << true;
        QTest::newRow("off, switched off stays") << Before::SwitchedOff << false
                                                 << enabledOther + "X-GNOME-Autostart-enabled=false\n" << false;
    }

    void applying()
    {
        QFETCH(Before, before);
        QFETCH(bool, on);
        QFETCH(QByteArray, after);
        QFETCH(bool, written);
        const AutostartEntry entry(m_folder, program);
        const QString path = entry.filePath();
        QVERIFY(make(path, before));
        const quint64 identity = fileIdentity(path);
        QString error;
        QVERIFY2(entry.apply(on, &error), qPrintable(error));
        QCOMPARE(QFileInfo::exists(path), !after.isNull());
        if (!after.isNull())
            QCOMPARE(readBytes(path), after);
        // A changed identity means the file was replaced, an equal one that it was left alone, as
        // in "on, already ours". Without a file both before and after there is nothing to compare,
        // so `written` goes unchecked in those rows.
        if (!after.isNull() && before != Before::Absent)
            QCOMPARE(fileIdentity(path) != identity, written);
        QCOMPARE(entry.isOn(), on);
    }

    // What the desktop reads: the keys an autostart entry needs, Exec naming the program.
    void entryForTheDesktop()
    {
        // The space forces quotes in Exec. Nothing is created at this path, so apply() must not
        // depend on the program being there.
        const QString spaced = m_dir->filePath(u"my clock/hv"_s);
        QVERIFY(AutostartEntry(m_folder, spaced).apply(true));
        const hv::IniDocument file = hv::IniDocument::load(QDir(m_folder).filePath(u"horvane.desktop"_s));
        const auto value = [&](QStringView key) { return file.value(u"Desktop Entry", key).value_or(u"<none>"_s); };
        QCOMPARE(value(u"Type"), u"Application"_s);
        QCOMPARE(value(u"Exec"), u"\""_s + spaced + u"\""_s);
        QCOMPARE(value(u"Icon"), u"org.horvane.Clock"_s);
        QCOMPARE(value(u"X-GNOME-Autostart-enabled"), u"true"_s);
        QVERIFY(!value(u"Name").isEmpty() && value(u"Name") != u"<none>");
        QVERIFY(!value(u"Comment").isEmpty() && value(u"Comment") != u"<none>");
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << u"/usr/bin/hv"_s << u"/usr/bin/hv"_s;
        QTest::newRow("space") << u"/home/a b/hv"_s << u"\"/home/a b/hv\""_s;
        // A percent sign starts a field code in Exec, so a literal one is doubled; that alone
        // brings no quotes.
        QTest::newRow("percent") << u"/opt/100%/hv"_s << u"/opt/100%%/hv"_s;
        // In the file: "/x/\\"q\\"/hv" and "/x\\\\y/hv": quoting escapes a backslash, the string
        // value escapes each again.
        QTest::newRow("double quote") << u"/x/\"q\"/hv"_s << u"\"/x/\\\\\"q\\\\\"/hv\""_s;
        QTest::newRow("backslash") << u"/x\\y/hv"_s << u"\"/x\\\\\\\\y/hv\""_s;
        // Two layers again: quoting turns $ into \$, and the string value doubles the backslash,
        // giving \\$ in the file.
        QTest::newRow("dollar and backtick") << u"/a$b`c/hv"_s << u"\"/a\\\\$b\\\\`c/hv\""_s;
        QTest::newRow("single quote") << u"/a'b/hv"_s << u"\"/a'b/hv\""_s;
        QTest::newRow("semicolon and hash") << u"/a;b#c/hv"_s << u"\"/a;b#c/hv\""_s;
        // Only the string layer escapes a tab, so a single backslash and a t appear, inside
        // quotes.
        QTest::newRow("tab") << u"/a\tb/hv"_s << u"\"/a\\tb/hv\""_s;
        QTest::newRow("non-ASCII") << u"/home/時計/hv"_s << u"/home/時計/hv"_s;
    }

    void execQuoting()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, exec);
        QCOMPARE(hv::desktopExecValue(programFile), exec);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("a folder in the entry's place") << u"folder"_s;
        QTest::newRow("a FIFO in the entry's place") << u"fifo"_s;
        QTest::newRow("a file in the autostart folder's place") << u"blocked"_s;
        QTest::newRow("full disk, no entry before") << u"full"_s;
        QTest::newRow("full disk, an entry for another path") << u"full, other"_s;
        QTest::newRow("read-only folder") << u"read-only"_s;
    }

    // A change that cannot be made says what and where, and leaves what was there.
    void failures()
    {
        QFETCH(QString, fault);
        if (fault == u"read-only" && ::geteuid() == 0)
            QSKIP("root writes into any folder");
        QString folder = m_folder;
        const QString path = QDir(folder).filePath(u"horvane.desktop"_s);
        if (fault == u"folder")
            QVERIFY(make(path, Before::Folder));
        else if (fault == u"fifo")
            QVERIFY(make(path, Before::Fifo));
        else if (fault == u"full, other")
            QVERIFY(make(path, Before::Other));
        else if (fault == u"read-only")
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // The wanted folder's parent is a regular file, so the folder can be neither found nor
        // created. `path` still points into m_folder, which is why the error is compared with
        // `folder` for this fault.
        if (fault == u"blocked") {
            folder = m_dir->filePath(u"plain file/autostart"_s);
            writeBytes(m_dir->filePath(u"plain file"_s), "x");
        }
        const AutostartEntry entry(folder, program);
        QString error;
        bool applied = false;
        {
            // Lives only around apply(): the inner block destroys it before the checks, which read
            // files and may have to write a report.
            std::unique_ptr<FileSizeLimit> full;
            if (fault.startsWith(u"full"))
                full = std::make_unique<FileSizeLimit>(16);
            applied = entry.apply(true, &error);
        }
        // Given back before the first check, because a failed check returns at once and the
        // temporary directory could then not be emptied.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!applied);
        QVERIFY2(error.contains(fault == u"blocked" ? folder : path), qPrintable(error));
        // With a full disk the old entry must survive whole, and where there was none no partial
        // file may remain.
        if (fault == u"full, other")
            QCOMPARE(readBytes(path), enabledOther);
        else if (fault == u"full" || fault == u"read-only")
            QVERIFY(!QFileInfo::exists(path));
        else if (fault == u"folder")
            QVERIFY(QFileInfo(path).isDir());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

QTEST_GUILESS_MAIN(TestAutostartEntry)
#include "tst_autostartentry.moc"
