// Each demo skin as an author meets it: its work file opened in the editor from the File menu and
// exported with the editor's own button gives the skin the build ships, byte for byte apart from
// the marker that every export draws anew.
#include "fakeeditordesktop.h"

#include "common/saferead.h"
#include "editor/ui/tfrm_skin.h"
#include "skin/file/skinfile.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDemoSkinsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsTheShippedSkin_data();
    void exportsTheShippedSkin();
};

namespace {

QByteArray bytesOf(const QString &path)
{
    return hv::readFileSafely(path, qint64(1) << 26).bytes;
}

} // namespace

void TestDemoSkinsEditor::exportsTheShippedSkin_data()
{
    QTest::addColumn<QString>("name");
    // Every skin the build ships, so a new demo skin is covered without touching this test.
    const QStringList shipped = QDir(QStringLiteral(HV_DEMO_SKIN_DIR)).entryList({u"*.hm1"_s}, QDir::Files, QDir::Name);
    QVERIFY(!shipped.isEmpty());
    for (const QString &file : shipped)
        QTest::newRow(qPrintable(file)) << QFileInfo(file).completeBaseName();
}

void TestDemoSkinsEditor::exportsTheShippedSkin()
{
    QFETCH(QString, name);
    const QString work = QDir(QStringLiteral(HV_DEMO_WORK_DIR)).filePath(name + u'/' + name + u".hs1"_s);
    QVERIFY2(QFileInfo(work).isFile(), qPrintable(work));
    QTemporaryDir out;
    QVERIFY(out.isValid());

    FakeEditorDesktop desktop;
    QRandomGenerator random(11);
    hv::Tfrm_skin window(desktop, random, out.path());
    desktop.openAnswers = {work};
    window.findChild<QAction *>(u"file_open"_s)->trigger();
    const QString exported = out.filePath(name + u".hm1"_s);
    desktop.saveAnswers = {exported};
    window.findChild<QPushButton *>(u"skin_saveMain"_s)->click();
    for (const FakeEditorDesktop::Message &message : std::as_const(desktop.messages))
        QVERIFY2(message.kind != hv::EditorDesktop::MessageKind::Error, qPrintable(message.text));

    const QByteArray shippedBytes = bytesOf(QDir(QStringLiteral(HV_DEMO_SKIN_DIR)).filePath(name + u".hm1"_s));
    const std::optional<hv::SkinFileRecord> shipped = hv::parseSkinFile(shippedBytes);
    std::optional<hv::SkinFileRecord> made = hv::parseSkinFile(bytesOf(exported));
    QVERIFY(shipped && made);
    QVERIFY(made->marker != 0);
    made->marker = shipped->marker;
    made->laterMarkers = shipped->laterMarkers;
    QCOMPARE(hv::serializeSkinFile(*made), shippedBytes);
}

QTEST_MAIN(TestDemoSkinsEditor)
#include "tst_demoskins_editor.moc"
