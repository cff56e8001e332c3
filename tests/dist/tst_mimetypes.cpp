#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The file types as a desktop sees them: horvane.xml compiled by update-mime-database into a
// data folder that holds nothing else, then asked about files our own tools wrote.
class TestMimeTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typeOfFile_data();
    void typeOfFile();
    void japaneseComments_data();
    void japaneseComments();

private:
    QString sample(const QString &name) const { return m_samples.filePath(name); }
    bool copySample(const QString &from, const QString &name) { return QFile::copy(from, sample(name)); }
    bool pack(const QString &archive, const QStringList &skins);

    QTemporaryDir m_data;
    QTemporaryDir m_samples;
};

void TestMimeTypes::initTestCase()
{
    QVERIFY(m_data.isValid() && m_samples.isValid());
    QVERIFY(QDir(m_data.path()).mkpath(u"mime/packages"_s));
    QVERIFY(QFile::copy(QStringLiteral(HV_MIME_XML), m_data.filePath(u"mime/packages/horvane.xml"_s)));

    // Set before the first QMimeDatabase: the home folder's and the system's types stay out.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_data.path().toLocal8Bit());
    const QString update = QStandardPaths::findExecutable(u"update-mime-database"_s);
    QVERIFY2(!update.isEmpty(), "update-mime-database (shared-mime-info) is not installed");
    QProcess compile;
    compile.start(update, {m_data.filePath(u"mime"_s)});
    QVERIFY(compile.waitForFinished(30'000));
    // It reports what it does not understand on stderr and carries on: a fault of the file.
    const QByteArray complaints = compile.readAllStandardError();
    QVERIFY2(compile.exitCode() == 0 && complaints.isEmpty(), complaints.constData());

    const QString x11 = QStringLiteral(HV_X11_SAMPLES);
    QVERIFY(copySample(x11 + u"/blue_skin.hm1"_s, u"blue_skin.hm1"_s));
    QVERIFY(copySample(x11 + u"/top_skin.hm1"_s, u"top_skin.hm1"_s));
    QVERIFY(copySample(x11 + u"/analog.hs1"_s, u"analog.hs1"_s));
    QVERIFY(pack(u"one.hvm"_s, {u"blue_skin.hm1"_s}));
    QVERIFY(pack(u"two.hvm"_s, {u"blue_skin.hm1"_s, u"top_skin.hm1"_s}));
    // Renamed by a user or a download: only the content tells then.
    QVERIFY(copySample(sample(u"top_skin.hm1"_s), u"top_skin.old"_s));
    QVERIFY(copySample(sample(u"two.hvm"_s), u"two"_s));
    QVERIFY(copySample(sample(u"analog.hs1"_s), u"analog"_s));
}

bool TestMimeTypes::pack(const QString &archive, const QStringList &skins)
{
    QProcess process;
    process.setWorkingDirectory(m_samples.path());
    process.start(QStringLiteral(HVSKIN_PATH), QStringList{u"pack"_s, archive} + skins);
    return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0 && QFile::exists(sample(archive));
}

void TestMimeTypes::typeOfFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    const QString skin = u"application/x-horvane-skin"_s;
    const QString archive = u"application/x-horvane-skin-archive"_s;
    QTest::newRow("skin") << u"blue_skin.hm1"_s << skin;
    QTest::newRow("another marker") << u"top_skin.hm1"_s << skin;
    QTest::newRow("archive of one skin") << u"one.hvm"_s << archive;
    QTest::newRow("archive of two skins") << u"two.hvm"_s << archive;
    QTest::newRow("work file") << u"analog.hs1"_s << u"application/x-horvane-skin-work"_s;
    QTest::newRow("skin renamed") << u"top_skin.old"_s << skin;
    QTest::newRow("archive without extension") << u"two"_s << archive;
    // A work file has no fixed start: renamed, it must not pass for any of ours (none expected).
    QTest::newRow("work file renamed") << u"analog"_s << QString();
}

void TestMimeTypes::typeOfFile()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    const QString found = QMimeDatabase().mimeTypeForFile(sample(file)).name();
    if (type.isEmpty())
        QVERIFY2(!found.startsWith(u"application/x-horvane"_s), qPrintable(found));
    else
        QCOMPARE(found, type);
}

void TestMimeTypes::japaneseComments_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("skin") << u"application/x-horvane-skin"_s;
    QTest::newRow("archive") << u"application/x-horvane-skin-archive"_s;
    QTest::newRow("work file") << u"application/x-horvane-skin-work"_s;
}

// A file manager shows the comment of the user's language; a wrong language tag shows English.
void TestMimeTypes::japaneseComments()
{
    QFETCH(QString, type);
    const QMimeType mime = QMimeDatabase().mimeTypeForName(type);
    QVERIFY(mime.isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString english = mime.comment();
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const QString japanese = mime.comment();
    QLocale::setDefault(QLocale::c());
    QVERIFY(english.startsWith(u"Horvane "_s));
    QVERIFY(japanese.startsWith(u"Horvane "_s));
    QVERIFY2(japanese != english, qPrintable(japanese));
}

QTEST_GUILESS_MAIN(TestMimeTypes)
#include "tst_mimetypes.moc"
