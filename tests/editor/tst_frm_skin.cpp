// The skin editor's main window on the offscreen platform, with the desktop's dialogs answered by
// a fake: its controls, the part dialogs it opens, work files, reset, export and the help menu.
#include "../common/guidefolders.h"
#include "documentfixture.h"
#include "fakeeditordesktop.h"

#include "editor/document/editorplacement.h"
#include "editor/document/skinexport.h"
#include "editor/document/workfile.h"
#include "editor/ui/partdialog.h"
#include "editor/ui/tfrm_skin.h"
#include "skin/file/skinfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

// The label while no work file is named. After a save or an open the tests expect this text, then
// " - " and the file's full path.
const QString plainLabel = u"メイン画面の スキンファイルの設定"_s;

// One editor with its own folder and fake desktop. The window is built from the members above it,
// and C++ builds members in the order they are declared and destroys them in reverse, so the
// window has to stay last.
struct Editor
{
    QTemporaryDir folder;
    FakeEditorDesktop desktop;
    // A fixed seed, so the numbers drawn during a test are the same in every run.
    QRandomGenerator random{7};
    Tfrm_skin window{desktop, random, folder.path()};

    QString path(const QString &name) const { return folder.filePath(name); }
    QString label() const { return window.findChild<QLabel *>(u"skin_lblTitle"_s)->text(); }
    // Triggers the menu item by object name, as a click in the menu would. The name has to exist,
    // because the pointer is used without a check.
    void trigger(const QString &item) { window.findChild<QAction *>(item)->trigger(); }
};

} // namespace

// The tests share no state: each builds the windows, desktops and folders it needs as locals. The
// pattern is to put answers into the fake desktop, trigger an item or button, and then read what
// the fake recorded (messages, questions, file dialogs, opened addresses) next to the document and
// the label. A slot whose name ends in _data supplies the rows for the slot of the same name.
class TestFrmSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window()
    {
        Editor editor;
        QCOMPARE(editor.window.windowTitle(), u"Horvane Skin Create !!"_s);
        QCOMPARE(editor.label(), plainLabel);
        QCOMPARE(editor.window.centralWidget()->size(), Tfrm_skin::clientSize);
        QCOMPARE(editor.window.font().pixelSize(), 12);
        QCOMPARE(editor.window.document().fields, SkinDocumentFields());
        QCOMPARE(editor.window.findChild<QPushButton *>(u"skin_saveMain"_s)->text(),
                 u"メイン画面の [ スキンファイル ] を作成する"_s);
        // QAction::text() returns the caption with its ampersand, so the shortcut letters are
        // checked along with the words.
        const QList<std::pair<QString, QString>> items{
            {u"file_open"_s, u"開く(&O)"_s},
            {u"file_save"_s, u"保存(&S)"_s},
            {u"file_exit"_s, u"終了(&X)"_s},
            {u"format_main"_s, u"メイン画面の設定を初期化(&M)"_s},
            {u"ver_help"_s, u"HV Skin Create !! ヘルプ(&G)"_s},
            {u"ver_homepage"_s, u"作者のホームページ(&H)"_s},
            {u"ver_version"_s, u"バージョン情報(&V)"_s}};
        for (const auto &[name, caption] : items)
            QCOMPARE(editor.window.findChild<QAction *>(name)->text(), caption);
    }

    void partButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("dialog"); // empty: its dialog is not there yet
        QTest::newRow("bmp.1") << u"skin_btnBmp1"_s << u"bmp.1"_s << u"frm_bmp1"_s;
        QTest::newRow("bmp.2") << u"skin_btnBmp2"_s << u"bmp.2"_s << u"frm_bmp2"_s;
        QTest::newRow("bmp.3") << u"skin_btnBmp3"_s << u"bmp.3"_s << u"frm_bmp3"_s;
        QTest::newRow("bmp settings") << u"skin_btnBmpSet"_s << u"bmp設定"_s << u"frm_bmps"_s;
        QTest::newRow("background") << u"skin_btnBack"_s << u"背景"_s << u"frm_back"_s;
        QTest::newRow("digits") << u"skin_btnCnt1"_s << u"数字"_s << u"frm_cnt1"_s;
        QTest::newRow("strings") << u"skin_btnStr1"_s << u"文字"_s << u"frm_str1"_s;
        QTest::newRow("analog") << u"skin_btnAlg1"_s << u"アナログ"_s << u"frm_alg1"_s;
        QTest::newRow("countdown") << u"skin_btnCunt"_s << u"カウント"_s << u"frm_cunt"_s;
        QTest::newRow("short keys") << u"skin_btnSkey"_s << u"ショート"_s << u"frm_skey"_s;
        QTest::newRow("information") << u"skin_btnInfo"_s << u"情報"_s << u"frm_info"_s;
    }

    // A part button opens its dialog modally below the window, and the dialog is gone once closed.
    void partButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, dialog);
        Editor editor;
        // Shown first, because the dialog's place is worked out from the window's frame, which is
        // compared again after the click.
        editor.window.show();
        auto *push = editor.window.findChild<QPushButton *>(button);
        QVERIFY(push);
        QCOMPARE(push->text(), caption);
        QCOMPARE(push->isEnabled(), !dialog.isEmpty());
        if (dialog.isEmpty())
            return;

        // Filled from inside the dialog's event loop. If no dialog appears the name stays empty
        // and the comparison after the click fails.
        QString seen;
        QPoint seenAt;
        // Has to be queued before the click: click() does not return until the modal dialog is
        // closed, and this timer fires inside the dialog's own event loop to close it.
        QTimer::singleShot(0, &editor.window, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Name and position are copied now, since the dialog no longer exists when click()
            // returns.
            seen = modal->objectName();
            seenAt = modal->pos();
            // A wrong parent is added to the name, so it shows up as a readable difference in the
            // later comparison.
            if (modal->parentWidget() != &editor.window)
                seen += u" (not owned by the window)"_s;
            qobject_cast<PartDialog *>(modal)->cancelButton()->click();
        });
        push->click();
        QCOMPARE(seen, dialog);
        QCOMPARE(seenAt, partDialogPosition(editor.window.frameGeometry()));
        QVERIFY(editor.window.findChildren<PartDialog *>().isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        // The rows fit x = left + (width - frame width) / 2 and y = (height - frame height - 460)
        // / 2. Here x is (1920 - 626) / 2 = 647 and y is (1080 - 121 - 460) / 2 = 249.5, cut to
        // 249. On the small screen y is -181 / 2 = -90.5, which becomes -90 and not -91.
        QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QSize(626, 121) << QPoint(647, 249);
        // Too small for the dialogs' room: cut toward zero, above the screen's top.
        QTest::newRow("small screen") << QRect(0, 0, 800, 400) << QSize(626, 121) << QPoint(87, -90);
        // The screen's own left edge counts: 1920 + (1280 - 620) / 2 = 2250.
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(620, 100) << QPoint(2250, 232);
    }

    void placement()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(mainWindowPosition(screen, frame.width(), frame.height()), expected);
    }

    // Save names the file in the label; open takes a whole file or nothing; reset asks first.
    void workFiles()
    {
        Editor editor;
        // A reference to the window's live document, so the later comparisons see what the menu
        // items did to it.
        SkinDocument &document = editor.window.document();
        document.fields = documentfixture::distinctFields();
        // A copy taken before anything is saved. The refused reset and the reopened file are both
        // measured against it.
        const SkinDocumentFields written = document.fields;

        editor.trigger(u"file_save"_s); // cancelled
        QCOMPARE(editor.label(), plainLabel);
        editor.desktop.saveAnswers = {editor.path(u"スキン.hs1"_s)};
        editor.trigger(u"file_save"_s);
        QCOMPARE(editor.desktop.fileDialogs.last().filter, u"Horvane Skin(一時保存) Ver1 (*.hs1)"_s);
        QCOMPARE(editor.desktop.fileDialogs.last().defaultSuffix, u"hs1"_s);
        QCOMPARE(editor.label(), plainLabel + u" - "_s + editor.path(u"スキン.hs1"_s));
        QVERIFY(QFile::exists(editor.path(u"スキン.hs1"_s)));

        // The folder "missing" is never created, so the file cannot be written. The failure has to
        // give one message and leave the label on the file saved before.
        editor.desktop.saveAnswers = {editor.path(u"missing/folder.hs1"_s)};
        editor.trigger(u"file_save"_s);
        QCOMPARE(editor.desktop.messages.size(), 1);
        QCOMPARE(editor.desktop.messages.last().caption, u"エラー"_s);
        QCOMPARE(editor.desktop.messages.last().text, QString::fromUtf16(workFileSaveMessage));
        QCOMPARE(editor.label(), plainLabel + u" - "_s + editor.path(u"スキン.hs1"_s));

        // Answering no still records the question, as caption and text joined by "|", but leaves
        // the fields and the label alone.
        editor.desktop.confirmAnswer = false;
        editor.trigger(u"format_main"_s);
        QCOMPARE(editor.desktop.questions, QStringList{u"初期化|メイン画面の設定を初期化しますか？"_s});
        QCOMPARE(document.fields, written);
        QCOMPARE(editor.label(), plainLabel + u" - "_s + editor.path(u"スキン.hs1"_s));
        editor.desktop.confirmAnswer = true;
        // A confirmed reset restores the default fields and takes the file name out of the label.
        // The saved file is left as it is and is opened again at the end.
        editor.trigger(u"format_main"_s);
        QCOMPARE(document.fields, SkinDocumentFields());
        QCOMPARE(editor.label(), plainLabel);

        // A file one line short is refused whole, and the label stays.
        QFile shortFile(editor.path(u"short.hs1"_s));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // Drops the last line but ends the remaining ones properly with CR LF, so the missing line
        // is the only thing wrong with the file.
        shortFile.write(workFileLines(written).mid(0, workFileLineCount - 1).join(u"\r\n"_s).toUtf8() + "\r\n");
        shortFile.close();
        editor.desktop.openAnswers = {shortFile.fileName()};
        editor.trigger(u"file_open"_s);
        QCOMPARE(editor.desktop.messages.last().text, QString::fromUtf16(workFileLoadMessage));
        // The fields were at their defaults before the attempt, so a single value taken from the
        // short file would show here.
        QCOMPARE(document.fields, SkinDocumentFields());
        QCOMPARE(editor.label(), plainLabel);

        editor.desktop.openAnswers = {editor.path(u"スキン.hs1"_s)};
        editor.trigger(u"file_open"_s);
        // The round trip: what was saved at the start comes back equal, field by field, after the
        // reset had cleared it.
        QCOMPARE(document.fields, written);
        QCOMPARE(editor.label(), plainLabel + u" - "_s + editor.path(u"スキン.hs1"_s));
        // One message from the failed save and one from the refused file; the successful open adds
        // none.
        QCOMPARE(editor.desktop.messages.size(), 2);
    }

    void exportSkin()
    {
        Editor editor;
        SkinDocument &document = editor.window.document();
        document.fields.creditText = u"作者"_s;
        // A known marker, so the test can tell whether an export replaced it.
        document.skinMarker = 1234;
        auto *button = editor.window.findChild<QPushButton *>(u"skin_saveMain"_s);

        button->click(); // the save dialog cancelled
        // A cancelled dialog must not draw a new marker.
        QCOMPARE(document.skinMarker, 1234);
        QCOMPARE(editor.desktop.fileDialogs.last().filter, u"Horvane Skin(Main) Ver1 (*.hm1)"_s);
        QCOMPARE(editor.desktop.fileDialogs.last().fileName, u"*.hm1"_s);
        QCOMPARE(editor.desktop.fileDialogs.last().defaultSuffix, u"hm1"_s);

        editor.desktop.saveAnswers = {editor.path(u"main.hm1"_s)};
        button->click();
        QVERIFY(editor.desktop.messages.isEmpty());
        QFile file(editor.path(u"main.hm1"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read back with the skin parser, so the test checks what a reader gets and
        // not just that some bytes were written.
        const std::optional<SkinFileRecord> record = parseSkinFile(file.readAll());
        // The optional is tested before it is used. QVERIFY leaves the test on failure, so the
        // lines below can rely on a record.
        QVERIFY(record && record->isConsistent());
        QCOMPARE(QString::fromUtf8(record->creditText), u"作者"_s);
        // The export gives the document a new marker and writes that same value into the file.
        // With the fixed seed, the check that it differs from 1234 does not depend on luck.
        QCOMPARE(record->marker, document.skinMarker);
        QVERIFY(document.skinMarker != 1234);
        QCOMPARE(editor.label(), plainLabel); // the export names no file in the label

        editor.desktop.saveAnswers = {editor.path(u"missing/main.hm1"_s)};
        button->click();
        QCOMPARE(editor.desktop.messages.size(), 1);
        QCOMPARE(editor.desktop.messages.last().caption, u"エラー"_s);
        QCOMPARE(editor.desktop.messages.last().text, QString::fromUtf16(skinExportMessage));
        QVERIFY(!QFile::exists(editor.path(u"missing/main.hm1"_s)));
    }

    // The guide is looked for as the clock's is; the system's language picks its Japanese page,
    // the English page stands in for a missing one, and without any page a message names the
    // folders looked in.
    void helpOpensTheGuide_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("japaneseSystem");
        // Relative to the test's folders, like the entries in "files". Empty means that no page
        // may be opened and the message is expected instead.
        QTest::addColumn<QString>("opened");

        const QStringList both{u"prog/bin/help/hs_create.html"_s, u"prog/bin/help/hs_create.ja.html"_s};
        QTest::newRow("beside the program") << both << false << u"prog/bin/help/hs_create.html"_s;
        QTest::newRow("japanese") << both << true << u"prog/bin/help/hs_create.ja.html"_s;
        // The order of folders outranks the language: a Japanese page exists in the xdg folder,
        // but the English page in the share folder near the program is found first and wins.
        QTest::newRow("installed, japanese missing")
            << QStringList{u"prog/share/horvane/help/hs_create.html"_s, u"xdg/horvane/help/hs_create.ja.html"_s}
            << true << u"prog/share/horvane/help/hs_create.html"_s;
        QTest::newRow("user's data folder") << QStringList{u"home/horvane/help/hs_create.ja.html"_s} << true
                                            << u"home/horvane/help/hs_create.ja.html"_s;
        // The clock's index.html lies in a folder that is searched, yet it must not be opened in
        // place of the editor's own page.
        QTest::newRow("only the clock's page") << QStringList{u"prog/bin/help/index.html"_s} << false << QString();
        QTest::newRow("none") << QStringList() << true << QString();
    }

    void helpOpensTheGuide()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, japaneseSystem);
        QFETCH(QString, opened);
        const GuideFolders folders(files);
        FakeEditorDesktop desktop;
        QRandomGenerator random(7);
        // The language is passed in, so the result does not depend on the locale of the machine
        // running the test.
        Tfrm_skin window(desktop, random, folders.programDir(), japaneseSystem ? QLocale::Japanese : QLocale::English);
        window.findChild<QAction *>(u"ver_help"_s)->trigger();
        if (!opened.isEmpty()) {
            // Comparing the whole list also proves that exactly one address was opened.
            QCOMPARE(desktop.openedUrls, QList<QUrl>{QUrl::fromLocalFile(folders.path(opened))});
            QVERIFY(desktop.messages.isEmpty());
            return;
        }
        QVERIFY(desktop.openedUrls.isEmpty());
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages.front().kind, EditorDesktop::MessageKind::Error);
        QCOMPARE(desktop.messages.front().caption, u"ヘルプ"_s);
        // The folders are expected one per line, in the order helpFolders() gives them.
        QCOMPARE(desktop.messages.front().text,
                 u"ヘルプ (hs_create.html) が見つかりません。次のフォルダーを探しました：\n"_s
                     + folders.helpFolders().join(u'\n'));
    }

    void otherHelpItems()
    {
        Editor editor;
        editor.trigger(u"ver_homepage"_s);
        QCOMPARE(editor.desktop.openedUrls.last(), QUrl(QString::fromUtf16(editorHomePage)));

        editor.trigger(u"ver_version"_s);
        // A count of one also shows that opening the home page before it raised no message.
        QCOMPARE(editor.desktop.messages.size(), 1);
        QCOMPARE(editor.desktop.messages.last().caption, u"バージョン情報"_s);
        QCOMPARE(editor.desktop.messages.last().text, u"Horvane Skin Create !!  Version1.15"_s);
    }

    void exitEndsAtOnce()
    {
        Editor editor;
        editor.window.show();
        // An unsaved change, so that a question about saving would have a reason to appear; the
        // test expects none.
        editor.window.document().fields.creditText = u"unsaved"_s;
        editor.trigger(u"file_exit"_s);
        QVERIFY(!editor.window.isVisible());
        QVERIFY(editor.desktop.questions.isEmpty());
    }
};

QTEST_MAIN(TestFrmSkin)
#include "tst_frm_skin.moc"
