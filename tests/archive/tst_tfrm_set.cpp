/*
 * Drives the setup wizard through its Next, Back and browse buttons, from step 0 to the finished
 * step 4, and checks the texts, messages and files it produces. init packs a real archive of two
 * skins, so header reading and extraction work on real bytes while the dialogs are faked. Step 1
 * takes the archive, step 2 the user's text and step 3 the target folder. One line edit serves all
 * three, so a test has to be on the right step before it sets or reads the text. Bad input keeps
 * the step, whereas a failed extraction still leads to step 4.
 */
#include "archive/format/archivewriter.h"
#include "archive/ui/tfrm_set.h"
#include "archivefixture.h"
#include "fakearchivedialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTfrmSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void wholeRunWritesSkinsIntoCreatedFolder();
    void missingInputKeepsTheStep_data();
    void missingInputKeepsTheStep();
    void backKeepsOrClearsTheArchivePath();
    void backFromFolderChecksTheArchiveAgain();
    void unreadableHeaderShowsTheStepOneLine();
    void promptIsShownAsPlainText();
    void failedExtractionStillFinishes_data();
    void failedExtractionStillFinishes();
    void archiveFromCommandLine_data();
    void archiveFromCommandLine();

private:
    template<typename T>
    T *child(const char *name)
    {
        return m_form->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *edit() { return child<QLineEdit>("set_edt1"); }
    QString text(const char *label) { return child<QLabel>(label)->text(); }
    void next() { QTest::mouseClick(child<QPushButton>("set_btnNext"), Qt::LeftButton); }
    void back() { QTest::mouseClick(child<QPushButton>("set_btnBack"), Qt::LeftButton); }
    void browse() { QTest::mouseClick(child<QPushButton>("set_btn1"), Qt::LeftButton); }
    // Steps 0 to 2 with the archive at path; stops on step 3.
    void reachFolderStep(const QString &archive, const QString &typed);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_archive; // two skins, with a prompt and a label
    std::unique_ptr<FakeArchiveDialogs> m_dialogs;
    // Declared after m_dialogs, so it is destroyed before the dialogs it was built on.
    std::unique_ptr<hv::Tfrm_set> m_form;
};

void TestTfrmSet::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir dir(m_dir->path());
    const QStringList skins{archivefixture::writeSkin(dir, u"one.hm1"_s, archivefixture::skin(1)),
                            archivefixture::writeSkin(dir, u"two.hm1"_s, archivefixture::skin(2))};
    m_archive = dir.filePath(u"skins.hvm"_s);
    // A failed pack ends init here, and Qt Test then skips the row instead of running it without
    // an archive.
    QCOMPARE(hv::packArchive(skins, u"お名前は？"_s, u"使用者の名前 :"_s, m_archive), hv::ArchiveResult::Ok);

    m_form.reset();
    m_dialogs = std::make_unique<FakeArchiveDialogs>();
    // The folder handed over here does not exist yet. Step 3 offers it, and
    // missingInputKeepsTheStep checks that refused input leaves it uncreated.
    m_form = std::make_unique<hv::Tfrm_set>(*m_dialogs, dir.filePath(u"hv/skin"_s));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Expects the wizard on step 0, since the first click has to lead to step 1. Messages shown on the
// way are not checked, so a caller that cares reads them from m_dialogs. QCOMPARE returns only
// from the function it stands in: after a failed check here the caller still goes on.
void TestTfrmSet::reachFolderStep(const QString &archive, const QString &typed)
{
    next();
    m_dialogs->archive = archive;
    browse();
    next();
    QCOMPARE(m_form->step(), 2);
    edit()->setText(typed);
    next();
    QCOMPARE(m_form->step(), 3);
}

void TestTfrmSet::wholeRunWritesSkinsIntoCreatedFolder()
{
    QCOMPARE(text("set_lblTitle"), u"セットアップ  - Step.0"_s);
    QVERIFY(!child<QPushButton>("set_btnBack")->isEnabled());
    next();
    QCOMPARE(text("set_lblTitle"), u"セットアップ  - Step.1"_s);
    // On step 1 the line cannot be typed in; the path comes through the browse button.
    QVERIFY(edit()->isReadOnly());
    m_dialogs->archive = m_archive;
    browse();
    QCOMPARE(edit()->text(), m_archive);
    next();
    QCOMPARE(text("set_lbl1"), u"お名前は？"_s);
    QVERIFY(edit()->text().isEmpty());
    edit()->setText(u"  山田 花子  "_s);
    next();
    QCOMPARE(m_form->step(), 3);
    QCOMPARE(edit()->text(), m_dir->filePath(u"hv/skin"_s)); // the initial folder

    // A folder whose parents are missing too is created with them.
    const QString folder = m_dir->filePath(u"deep/er/skins"_s);
    edit()->setText(folder);
    // The spy is made just before the click that extracts, so it counts the titles of that click
    // alone.
    QSignalSpy titles(m_form.get(), &QWidget::windowTitleChanged);
    next();
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(m_form->step(), 4);
    QCOMPARE(text("set_lbl1"), u"ファイルの作成が完了しました。"_s);
    QCOMPARE(child<QPushButton>("set_btnNext")->text(), u"終了"_s);
    QCOMPARE(titles.size(), 6); // five progress texts, then the caption again
    QCOMPARE(titles.at(0).at(0).toString(), u"解凍状況 - 解凍を開始しました"_s);
    QCOMPARE(m_form->windowTitle(), u"Horvane Skin Setup !!  Version1.08"_s);

    // The blanks around the name are kept, after the archive's label and one blank.
    const QByteArray userText = u"使用者の名前 :   山田 花子  "_s.toUtf8();
    // The seeds are those init packed, 1 for one.hm1 and 2 for two.hm1, so swapped files would
    // show.
    for (const auto &[name, seed] : {std::pair{u"one.hm1"_s, 1}, {u"two.hm1"_s, 2}}) {
        const std::optional<hv::SkinFileRecord> written = hv::parseSkinFile(archivefixture::readAll(folder + u'/' + name));
        QVERIFY(written);
        QCOMPARE(*written, archivefixture::asExtracted(archivefixture::skin(seed), userText));
    }

    back(); // "＜ 最初に戻る " starts over
    QCOMPARE(m_form->step(), 0);
    reachFolderStep(m_archive, u"again"_s);
    QCOMPARE(edit()->text(), folder); // the last folder used
    next();
    QCOMPARE(m_form->step(), 4);
    // On step 4 the same button carries the text 終了 and closes the window.
    next();
    QVERIFY(!m_form->isVisible());
}

void TestTfrmSet::missingInputKeepsTheStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("no archive") << 1 << QString() << u"ファイルが指定されていません。"_s;
    QTest::newRow("not an archive") << 1 << u"skins.hvp"_s << u"ファイルの処理中にエラーが出ました。"_s;
    QTest::newRow("wrong version") << 1 << u"v2.hvm"_s << u"ファイルの処理中にエラーが出ました。"_s;
    QTest::newRow("blanks only") << 2 << u"  \t "_s << u"再配布を防ぐための入力がされていません (使用者の氏名など)"_s;
    QTest::newRow("nothing typed") << 2 << QString() << u"再配布を防ぐための入力がされていません (使用者の氏名など)"_s;
    QTest::newRow("no folder") << 3 << QString() << u"フォルダが指定されていません。"_s;
}

void TestTfrmSet::missingInputKeepsTheStep()
{
    QFETCH(int, step);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // A copy with the same bytes as the good archive: only the extension differs, so the refusal
    // comes from the name.
    QVERIFY(QFile::copy(m_archive, m_dir->filePath(u"skins.hvp"_s)));
    QByteArray v2 = archivefixture::readAll(m_archive);
    v2[1] = 2; // H1's low byte is stored second
    QVERIFY(archivefixture::writeAll(m_dir->filePath(u"v2.hvm"_s), v2));

    if (step == 1) {
        next();
        // An empty path stands for a cancelled browse dialog, which leaves the line empty.
        m_dialogs->archive = input.isEmpty() ? QString() : m_dir->filePath(input);
        browse();
    } else {
        reachFolderStep(m_archive, u"name"_s);
        // reachFolderStep ends on step 3, so the rows for step 2 go back by one.
        if (step == 2)
            back();
        // Drops what was shown on the way, so that the comparison below sees the message of the
        // last Next alone.
        m_dialogs->takeTexts();
        edit()->setText(input);
    }
    QCOMPARE(m_form->step(), step);
    next();
    QCOMPARE(m_dialogs->takeTexts(), QStringList{message});
    QCOMPARE(m_form->step(), step);
    // The initial folder is hv/skin, so a refused step must not have created even its parent.
    QCOMPARE(QDir(m_dir->filePath(u"hv"_s)).exists(), false);
}

void TestTfrmSet::backKeepsOrClearsTheArchivePath()
{
    next();
    m_dialogs->archive = m_archive;
    browse();
    next();
    QCOMPARE(m_form->step(), 2);
    back();
    QCOMPARE(m_form->step(), 1);
    // Back from step 2 keeps the chosen path, while going back to step 0 and forward again empties
    // it.
    QCOMPARE(edit()->text(), m_archive);
    back();
    QCOMPARE(m_form->step(), 0);
    next();
    QCOMPARE(edit()->text(), QString());
}

void TestTfrmSet::backFromFolderChecksTheArchiveAgain()
{
    reachFolderStep(m_archive, u"first"_s);
    back();
    QCOMPARE(m_form->step(), 2);
    QVERIFY(edit()->text().isEmpty()); // the text is typed again
    edit()->setText(u"second"_s);
    next();

    // The archive changed on disk meanwhile: the header is refused and the wizard stays.
    QByteArray stored = archivefixture::readAll(m_archive);
    stored[1] = 9;
    QVERIFY(archivefixture::writeAll(m_archive, stored));
    // Back from step 3 reads the header from disk again. The first time it was still good; now the
    // version byte is 9, so the message appears and step 3 stays.
    back();
    QCOMPARE(m_form->step(), 3);
    QCOMPARE(m_dialogs->takeTexts(), QStringList{u"ファイルの処理中にエラーが出ました。"_s});
}

void TestTfrmSet::unreadableHeaderShowsTheStepOneLine()
{
    next();
    m_dialogs->archive = m_archive;
    browse();
    next();
    // The good archive's prompt is shown first, so a prompt left behind in the label would be
    // noticed once the cut archive follows.
    QCOMPARE(text("set_lbl1"), u"お名前は？"_s);
    back();
    back();
    next();
    // Cut inside the prompt: the header cannot be read, the wizard goes on.
    const QString cut = m_dir->filePath(u"cut.hvm"_s);
    QVERIFY(archivefixture::writeAll(cut, archivefixture::readAll(m_archive).left(18)));
    m_dialogs->archive = cut;
    browse();
    next();
    QCOMPARE(m_form->step(), 2);
    QCOMPARE(text("set_lbl1"), u"ファイルを指定してください。"_s);
}

void TestTfrmSet::promptIsShownAsPlainText()
{
    // A label left to detect the format itself could take this for rich text and load the picture.
    const QString prompt = u"<img src=\"%1\"><b style=\"color:white\">name</b>"_s.arg(m_dir->filePath(u"x.png"_s));
    const QString archive = m_dir->filePath(u"markup.hvm"_s);
    const QStringList skins{archivefixture::writeSkin(QDir(m_dir->path()), u"one.hm1"_s, archivefixture::skin(1))};
    QCOMPARE(hv::packArchive(skins, prompt, {}, archive), hv::ArchiveResult::Ok);
    next();
    m_dialogs->archive = archive;
    browse();
    next();
    const auto *label = child<QLabel>("set_lbl1");
    QCOMPARE(label->text(), prompt);
    // text() returns the markup unchanged in either format, so only this check tells whether it is
    // rendered.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestTfrmSet::failedExtractionStillFinishes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("archive missing at the header check") << u"missing"_s;
    QTest::newRow("archive cut short") << u"cut"_s;
    QTest::newRow("folder below a file") << u"file in the path"_s;
}

void TestTfrmSet::failedExtractionStillFinishes()
{
    QFETCH(QString, fault);
    QString archive = m_archive;
    if (fault == u"missing")
        archive = m_dir->filePath(u"gone.hvm"_s);
    // With 300 bytes left the wizard still passes steps 1 and 2 without a message; the extraction
    // is what fails.
    if (fault == u"cut")
        QVERIFY(archivefixture::writeAll(archive, archivefixture::readAll(archive).left(300)));
    QString folder = m_dir->filePath(u"out"_s);
    if (fault == u"file in the path") {
        // A plain file stands where a folder would be needed, so nothing can be created below it.
        QVERIFY(archivefixture::writeAll(m_dir->filePath(u"blocker"_s), "x"));
        folder = m_dir->filePath(u"blocker/skins"_s);
    }
    reachFolderStep(archive, u"name"_s);
    QCOMPARE(m_dialogs->takeTexts(), QStringList()); // an unreadable archive passes the header check
    edit()->setText(folder);
    next();
    QCOMPARE(m_dialogs->takeTexts(), QStringList{u"Horvane Skin Compress(Main) の解凍中にエラーが発生しました。"_s});
    QCOMPARE(m_form->step(), 4);
}

void TestTfrmSet::archiveFromCommandLine_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("an archive") << false;
    QTest::newRow("a damaged archive") << true;
}

// An archive named at the start: Next on step 1 with it. A refused one is said so and stays
// filled in on step 1.
void TestTfrmSet::archiveFromCommandLine()
{
    QFETCH(bool, damaged);
    if (damaged) {
        QByteArray stored = archivefixture::readAll(m_archive);
        stored[1] = 9;
        QVERIFY(archivefixture::writeAll(m_archive, stored));
    }
    // Called on step 0, it goes through step 1 by itself: a good archive ends on step 2 with its
    // prompt shown.
    m_form->startWithArchive(m_archive);
    if (damaged) {
        QCOMPARE(m_form->step(), 1);
        QCOMPARE(m_dialogs->takeTexts(), QStringList{u"ファイルの処理中にエラーが出ました。"_s});
        QCOMPARE(edit()->text(), m_archive);
        return;
    }
    QCOMPARE(m_form->step(), 2);
    QVERIFY(m_dialogs->messages.isEmpty());
    QCOMPARE(text("set_lbl1"), u"お名前は？"_s);
    // And on from there as if chosen: the skins come out.
    edit()->setText(u"user"_s);
    next();
    edit()->setText(m_dir->filePath(u"out"_s));
    next();
    QCOMPARE(m_form->step(), 4);
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(QFileInfo(m_dir->filePath(u"out/one.hm1"_s)).isFile());
}

QTEST_MAIN(TestTfrmSet)
#include "tst_tfrm_set.moc"
