/*
 * Drives the skin packing window with mouse clicks on its child widgets and checks the list it
 * keeps, the messages it sends to its dialogs and the archive it writes. Each row starts from the
 * fresh folder, dialogs and window that init makes, so rows share no state. A test puts the answer
 * of the next file dialog into m_dialogs, clicks a button and then reads m_form and the recorded
 * messages. The answer has to be set before the click, because the window asks for it while the
 * click is handled.
 */
#include "archive/format/archivereader.h"
#include "archive/ui/tfrm_comp.h"
#include "archivefixture.h"
#include "fakearchivedialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTfrmComp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void addingKeepsTheFiftyLimit_data();
    void addingKeepsTheFiftyLimit();
    void skinsFromCommandLine_data();
    void skinsFromCommandLine();
    void deleteActsOnTheRememberedEntry_data();
    void deleteActsOnTheRememberedEntry();
    void buildShowsItsOutcome_data();
    void buildShowsItsOutcome();

private:
    // Looks a widget up by type and object name. findChild returns null when nothing matches, so a
    // widget renamed in the form has to be renamed in these calls too.
    template<typename T>
    T *child(const char *name)
    {
        return m_form->findChild<T *>(QString::fromLatin1(name));
    }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void add(const QStringList &files)
    {
        m_dialogs->skinFiles = files;
        click("main_btnAdd");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeArchiveDialogs> m_dialogs;
    std::unique_ptr<hv::Tfrm_comp> m_form; // after m_dialogs: destroyed first
};

void TestTfrmComp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The window was built on the old dialogs, so it has to go before the next line replaces them.
    // On the first row the pointer is still empty and reset does nothing.
    m_form.reset();
    m_dialogs = std::make_unique<FakeArchiveDialogs>();
    m_form = std::make_unique<hv::Tfrm_comp>(*m_dialogs);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestTfrmComp::addingKeepsTheFiftyLimit_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("accepted");
    // 20 + 30 = 50 is accepted and 20 + 31 = 51 is refused, so the limit itself is still allowed.
    // A full list refuses even one more.
    QTest::newRow("30 onto 20") << 20 << 30 << true;
    QTest::newRow("31 onto 20") << 20 << 31 << false;
    QTest::newRow("1 onto 50") << 50 << 1 << false;
}

void TestTfrmComp::addingKeepsTheFiftyLimit()
{
    QFETCH(int, listed);
    QFETCH(int, added);
    QFETCH(bool, accepted);
    // Each list repeats one path, so the sizes add up only if duplicates stay entries of their
    // own.
    add(QStringList(listed, u"/skins/old.hm1"_s));
    add(QStringList(added, u"/skins/new.hm1"_s));
    // An addition is refused whole: with 20 listed and 31 offered the list stays at 20 and is not
    // filled up to 50.
    QCOMPARE(m_form->skinFiles().size(), accepted ? listed + added : listed);
    if (accepted) {
        QVERIFY(m_dialogs->messages.isEmpty());
    } else {
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.first().text, u"最大50個までしか設定できません。"_s);
        QCOMPARE(m_dialogs->messages.first().caption, u"警告"_s);
    }
}

void TestTfrmComp::skinsFromCommandLine_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("three") << 3;
    QTest::newRow("fifty") << 50;
    QTest::newRow("fifty-one") << 51;
}

// Skins named at the start are listed in their order as if added, and refused as the Add
// button refuses them; the button adds after them.
void TestTfrmComp::skinsFromCommandLine()
{
    QFETCH(int, count);
    QStringList skins;
    for (int i = 0; i < count; ++i)
        skins << u"/skins/%1 skin.hm1"_s.arg(i);
    m_form->addSkinFiles(skins);
    if (count > 50) {
        QVERIFY(m_form->skinFiles().isEmpty());
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.first().text, u"最大50個までしか設定できません。"_s);
        return;
    }
    QCOMPARE(m_form->skinFiles(), skins);
    QVERIFY(m_dialogs->messages.isEmpty());
    add({u"/skins/later.hm1"_s});
    // With 50 listed the later file is refused and the size stays 50; with 3 listed it becomes 4.
    QCOMPARE(m_form->skinFiles().size(), count == 50 ? 50 : count + 1);
}

void TestTfrmComp::deleteActsOnTheRememberedEntry_data()
{
    // Steps: "click N" (row from 0), "del", "all", "add" (one file f), "build".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("left");
    // Row 2 of abcde is c. Its removal moves d into row 2, so the second delete takes d and leaves
    // abe.
    QTest::newRow("third clicked, deleted twice") << QStringList{u"click 2"_s, u"del"_s, u"del"_s} << u"abe"_s;
    // The build leaves the remembered row past the last entry. Each delete then takes the last
    // one, first e and then d.
    QTest::newRow("after a build: beyond the end") << QStringList{u"build"_s, u"del"_s, u"del"_s} << u"abc"_s;
    QTest::newRow("last clicked: at the end") << QStringList{u"click 4"_s, u"del"_s, u"del"_s} << u"abc"_s;
    // Row 3 was d, but adding f sets the remembered row back to 0, so a is deleted.
    QTest::newRow("adding resets to the first") << QStringList{u"click 3"_s, u"add"_s, u"del"_s} << u"bcdef"_s;
    QTest::newRow("nothing to delete") << QStringList{u"all"_s, u"del"_s, u"add"_s} << u"f"_s;
}

void TestTfrmComp::deleteActsOnTheRememberedEntry()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, left);
    const QDir dir(m_dir->path());
    QStringList files;
    for (const QChar name : u"abcdef"_s)
        files << archivefixture::writeSkin(dir, QString(name) + u".hm1"_s, archivefixture::skin(1));
    // Only a to e are listed; f is kept back for the "add" step.
    add(files.mid(0, 5));
    m_dialogs->saveFile = dir.filePath(u"out.hvm"_s);
    auto *list = child<QListWidget>("main_list");
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(u"click ")) {
            const QRect row = list->visualItemRect(list->item(step.mid(6).toInt()));
            // visualItemRect gives the row in viewport coordinates, so the click goes to the
            // viewport and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        } else if (step == u"del") {
            click("main_btnDel");
        } else if (step == u"all") {
            click("main_btnAll");
        } else if (step == u"add") {
            add({files.at(5)});
        } else if (step == u"build") {
            click("comp_saveMain");
        }
    }
    QString names;
    for (const QString &path : m_form->skinFiles())
        names += QFileInfo(path).baseName();
    QCOMPARE(names, left);
}

void TestTfrmComp::buildShowsItsOutcome_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("packed") << u"two skins"_s << u"アーカイブ、及び、保存が完了しました。"_s;
    QTest::newRow("empty prompt") << u"empty prompt"_s << u"アーカイブ、及び、保存が完了しました。"_s;
    QTest::newRow("modified skin") << u"modified"_s
                                   << u"Horvane Skin Compress(Main) のアーカイブ、及び、保存中にエラーが発生しました。\n"
                                      u"スキンファイルの中に、データを改良したものが含まれている可能性があります。"_s;
    QTest::newRow("file vanished") << u"vanished"_s << u"Horvane Skin Compress(Main) の保存中にエラーが発生しました。"_s;
    QTest::newRow("empty list") << u"empty list"_s << u"スキンファイルが設定されていません。"_s;
    QTest::newRow("save cancelled") << u"cancelled"_s << QString();
}

void TestTfrmComp::buildShowsItsOutcome()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    const QDir dir(m_dir->path());
    hv::SkinFileRecord second = archivefixture::skin(2);
    if (setup == u"modified")
        second.transparencyMode = 0;
    QStringList files{archivefixture::writeSkin(dir, u"a.hm1"_s, archivefixture::skin(1)),
                      archivefixture::writeSkin(dir, u"b.hm1"_s, second)};
    if (setup != u"empty list")
        add(files);
    // The file is removed only after it was listed, so it is the build that finds it missing.
    if (setup == u"vanished")
        QVERIFY(QFile::remove(files.at(1)));
    if (setup == u"empty prompt")
        child<QLineEdit>("main_edt1")->clear();
    const QString archive = dir.filePath(u"out.hvm"_s);
    // An empty path stands for a cancelled save dialog: the dialog was opened once, yet neither a
    // message nor an archive may follow.
    m_dialogs->saveFile = setup == u"cancelled" ? QString() : archive;

    click("comp_saveMain");
    QCOMPARE(m_dialogs->takeTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    // An empty list is refused before the save dialog opens.
    QCOMPARE(m_dialogs->saveDialogs, setup == u"empty list" ? 0 : 1);
    // The success message alone begins with this word, so packed is false for each refused, failed
    // or cancelled row, and there no file may be left at the archive's path.
    const bool packed = message.startsWith(u"アーカイブ");
    QCOMPARE(QFile::exists(archive), packed);
    QCOMPARE(m_form->skinFiles().size(), setup == u"empty list" ? 0 : 2); // building keeps the list
    if (packed) {
        const hv::ArchiveHeaderCheck header = hv::checkArchiveHeader(archive);
        QCOMPARE(header.prompt, setup == u"empty prompt" ? QByteArray() : u"あなたの氏名を入力してください :"_s.toUtf8());
        QCOMPARE(header.label, u"使用者の名前 :"_s.toUtf8());
    }
}

QTEST_MAIN(TestTfrmComp)
#include "tst_tfrm_comp.moc"
