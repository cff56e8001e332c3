// The part dialogs of the skin editor on the offscreen platform: what they load, what O.K and
// キャンセル leave in the document and show in the preview, the rules of their fields, and their
// notes.
#include "documentfixture.h"
#include "partdialogfixture.h"

#include "editor/ui/bitmapdialogs.h"
#include "editor/ui/bitmaprow.h"
#include "editor/ui/tfrm_alg1.h"
#include "editor/ui/tfrm_back.h"
#include "editor/ui/tfrm_bmps.h"
#include "editor/ui/tfrm_cnt1.h"
#include "editor/ui/tfrm_cunt.h"
#include "editor/ui/tfrm_info.h"
#include "editor/ui/tfrm_skey.h"
#include "editor/ui/tfrm_str1.h"
#include "widgets/numberedit.h"
#include "widgets/updown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace hv;
using namespace partdialogfixture;

using ControlChange = std::function<void(QWidget &dialog)>;
using FieldChange = std::function<void(SkinDocumentFields &)>;
// Needed for the function columns below, which Qt Test carries in QVariants.
Q_DECLARE_METATYPE(ControlChange)
Q_DECLARE_METATYPE(FieldChange)

namespace {

// The analogue dialog takes an opener for the hands editor besides the context, so it gets a maker
// of its own. An empty opener will do, since no row here opens that editor.
DialogMaker analogMaker()
{
    return [](const PartDialogContext &context) { return std::make_unique<Tfrm_alg1>(context, HandsEditorOpener{}); };
}

// The strings are captured by value because the change runs later, when the row's function has
// returned, and on two dialogs in turn. QLineEdit::setText emits textChanged but not textEdited,
// so a preview tied to textEdited would miss it.
ControlChange setText(const QString &name, const QString &text)
{
    return [name, text](QWidget &dialog) { control<QLineEdit>(dialog, name).setText(text); };
}

// Every line of the note, wrapped lines counted, lies in view without scrolling.
bool showsWholeText(const QPlainTextEdit &note)
{
    // The scroll bar counts lines while the height is in pixels, so both are asked. Twelve lines
    // with a spacing of 14 pixels, for instance, need a viewport at least 168 pixels high.
    return note.verticalScrollBar()->maximum() == 0
           && note.viewport()->height() >= note.document()->lineCount() * note.fontMetrics().lineSpacing();
}

// Looking for a QAbstractButton lets one helper serve tool buttons, check boxes and radio buttons.
// click() does nothing on a disabled button, so the control has to be enabled when the change
// runs.
ControlChange click(const QString &name)
{
    return [name](QWidget &dialog) { control<QAbstractButton>(dialog, name).click(); };
}

} // namespace

// Most tests follow one pattern: fill the document, open a dialog through the fixture's Editor,
// work its controls by object name, and compare the whole document afterwards, so that a change to
// an unrelated field fails too. Renaming a control in a dialog therefore breaks the tests that
// look it up.
class TestPartDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The button names are columns because the information dialog does not share the others'
    // names.
    void forms_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstNoteLine");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("bmp1") << maker<Tfrm_bmp1>() << u"bmp.1"_s << u"・メイン画面の下地(背景)になる Bitmap を指定します。"_s
                              << u"main_btnOk"_s << u"main_btnCan"_s;
        QTest::newRow("bmp2") << maker<Tfrm_bmp2>() << u"bmp.2"_s
                              << u"・数字と文字を描画するための Bitmap と、アナログ時計で使用する Bitmap を指定します。"_s
                              << u"main_btnOk"_s << u"main_btnCan"_s;
        QTest::newRow("bmp3") << maker<Tfrm_bmp3>() << u"bmp.3"_s << u"・Short key として使用する Bitmap を指定します。"_s
                              << u"main_btnOk"_s << u"main_btnCan"_s;
        QTest::newRow("bmps") << maker<Tfrm_bmps>() << u"Bitmap の設定"_s << u"・Tab「bmp2」の Bitmapに関する設定をします。"_s
                              << u"main_btnOk"_s << u"main_btnCan"_s;
        QTest::newRow("back") << maker<Tfrm_back>() << u"メイン画面の背景の設定"_s << u"・背景の関する設定をします。"_s
                              << u"main_btnOk"_s << u"main_btnCan"_s;
        QTest::newRow("info") << maker<Tfrm_info>() << u"情報の設定"_s << u"・著作権などの情報を設定をします。"_s
                              << u"main_btnInfOk"_s << u"main_btnInfoCan"_s;
    }

    // The pattern every part dialog shares: caption, size, the note out of the Tab chain, its two
    // buttons, and a document untouched by キャンセル but stored whole by an unchanged O.K.
    void forms()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, caption);
        QFETCH(QString, firstNoteLine);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        Editor editor;
        editor.document.fields = documentfixture::distinctFields();
        // In range, or showing would already change them.
        for (int i = 0; i < backgroundCount; ++i)
            editor.document.fields.backNumber[i] = 9 - i;
        const SkinDocumentFields before = editor.document.fields;
        auto dialog = editor.open(make);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->minimumSize(), PartDialog::clientSize);
        // The height is left out on purpose: a long note may open the dialog taller than the least
        // size.
        QCOMPARE(dialog->width(), PartDialog::clientSize.width());
        // QFont::pixelSize() is -1 for a font set in points, so this also holds the dialogs to a
        // size in pixels, which does not change with the screen's resolution.
        QCOMPARE(dialog->font().pixelSize(), 12);
        const auto &note = control<QPlainTextEdit>(*dialog, u"main_memo"_s);
        QVERIFY(note.isReadOnly());
        QCOMPARE(note.focusPolicy(), Qt::NoFocus);
        // The line break is part of the check: the item must end there, neither broken earlier nor
        // joined to the next one.
        QVERIFY(note.toPlainText().startsWith(firstNoteLine + u'\n'));
        QCOMPARE(control<QPushButton>(*dialog, ok).text(), u"O.K"_s);
        QCOMPARE(control<QPushButton>(*dialog, cancel).text(), u"キャンセル"_s);

        // Tab goes through the dialog's own controls first, then O.K and キャンセル.
        QVERIFY(dialog->okButton()->nextInFocusChain() == dialog->cancelButton());
        QVERIFY(dialog->cancelButton()->nextInFocusChain() == dialog.get());
        QVERIFY(dialog->previousInFocusChain() == dialog->cancelButton());

        dialog->cancelButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(editor.document.fields, before);

        // O.K with nothing changed stores what was loaded: every control maps to its own field.
        auto again = editor.open(make);
        again->okButton()->click();
        QCOMPARE(again->result(), int(QDialog::Accepted));
        QCOMPARE(editor.document.fields, before);
    }

    void previewShowsUnconfirmedFields_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<ControlChange>("change");
        QTest::addColumn<FieldChange>("changed");
        // Backgrounds are numbered from 0 in the control names, so 1_3 is index 3. The other two
        // bitmap dialogs count from 1, so 3_13 is button index 12.
        QTest::newRow("bmp1") << maker<Tfrm_bmp1>() << click(u"main_clearBmp1_3"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.backgroundPath[3].clear(); });
        // The rows of this dialog run through three kinds of picture, three sets each: 1 to 3 are
        // digits, 4 to 6 strings, 7 to 9 hands. Row 5 is therefore string set index 1.
        QTest::newRow("bmp2") << maker<Tfrm_bmp2>() << click(u"main_clearBmp2_5"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.stringImagePath[1].clear(); });
        QTest::newRow("bmp3") << maker<Tfrm_bmp3>() << click(u"main_clearBmp3_13"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.buttonImagePath[12].clear(); });
        // Four digits, the most the field takes, and within its range, so the value reaches the
        // document unaltered.
        QTest::newRow("bmps") << maker<Tfrm_bmps>() << setText(u"main_edtBmpsCnt2_3"_s, u"4000"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.colonWidth[1] = 4000; });
        // A click toggles the box, so the fixture has to start with transparency on for this to
        // store 0.
        QTest::newRow("back") << maker<Tfrm_back>() << click(u"main_chkBack"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.backTransparent = 0; });
        // The radio buttons are disabled while transparency is off and would ignore the click. The
        // row thus relies on the fixture having transparency on and the other button chosen.
        QTest::newRow("back, radio") << maker<Tfrm_back>() << click(u"main_rdoBack1"_s)
                                     << FieldChange([](SkinDocumentFields &f) { f.backTransparentTopLeft = 1; });
        QTest::newRow("info") << maker<Tfrm_info>() << setText(u"main_edtInfStr1_2"_s, u"HV-9"_s)
                              << FieldChange([](SkinDocumentFields &f) { f.productId = u"HV-9"_s; });
        QTest::newRow("digits") << maker<Tfrm_cnt1>()
                                << ControlChange([](QWidget &dialog) {
                                       control<QComboBox>(dialog, u"main_cmbCntSts4"_s).setCurrentIndex(3);
                                   })
                                << FieldChange([](SkinDocumentFields &f) { f.digitMode[3] = 3; });
        QTest::newRow("strings") << maker<Tfrm_str1>() << setText(u"main_edtStrStr2"_s, u"Wk"_s)
                                 << FieldChange([](SkinDocumentFields &f) { f.stringFormat[1] = u"Wk"_s; });
        QTest::newRow("countdown") << maker<Tfrm_cunt>() << setText(u"main_edtCdwPtY"_s, u"77"_s)
                                   << FieldChange([](SkinDocumentFields &f) { f.countdownPos.setY(77); });
        QTest::newRow("analog") << analogMaker() << setText(u"main_edtAlgPtX2"_s, u"120"_s)
                                << FieldChange([](SkinDocumentFields &f) { f.analogPos[1].setX(120); });
        // Another toggle: it stores 1 only if the fixture has this button switched off.
        QTest::newRow("skin buttons") << maker<Tfrm_skey>() << click(u"main_chkKeySts4"_s)
                                      << FieldChange([](SkinDocumentFields &f) { f.buttonUse[3] = 1; });
    }

    // Opening shows nothing; a change shows the document with the dialog's controls over it, which
    // is what O.K then stores; キャンセル shows the document as it was, O.K as it now is.
    void previewShowsUnconfirmedFields()
    {
        QFETCH(DialogMaker, make);
        QFETCH(ControlChange, change);
        QFETCH(FieldChange, changed);
        Editor editor;
        editor.document.fields = documentfixture::distinctFields();
        const SkinDocumentFields before = editor.document.fields;
        // The same change made directly on a document says what the control is supposed to do.
        SkinDocumentFields changedDocument = before;
        changed(changedDocument);
        QVERIFY(changedDocument != before); // the row changes something

        auto dialog = editor.open(make);
        QCOMPARE(editor.preview.shown.size(), 0);
        change(*dialog);
        QVERIFY(!editor.preview.shown.isEmpty());
        // A copy, because the preview's list grows with the next change and is cleared further
        // down.
        SkinDocumentFields draft = editor.preview.shown.last();
        QVERIFY(draft != before);
        // The draft is not compared with changedDocument, since loading may already have brought
        // other fields into range, such as a background number above 9. Applying the change to the
        // draft once more and finding it equal proves that the draft contains it.
        SkinDocumentFields withChange = draft;
        changed(withChange);
        QCOMPARE(draft, withChange);
        // The preview works on a draft; up to O.K the document itself must stay as it was.
        QCOMPARE(editor.document.fields, before);
        dialog->cancelButton()->click();
        QCOMPARE(editor.preview.shown.last(), before);
        QCOMPARE(editor.document.fields, before);

        // The second round makes the same change and confirms it. Clearing the list keeps what the
        // first round showed from passing for this one's.
        editor.preview.shown.clear();
        dialog = editor.open(make);
        change(*dialog);
        QVERIFY(!editor.preview.shown.isEmpty());
        draft = editor.preview.shown.last();
        dialog->okButton()->click();
        // What was previewed is what gets stored, including values that were brought into range on
        // loading.
        QCOMPARE(editor.document.fields, draft);
        QCOMPARE(editor.preview.shown.last(), draft);
    }

    void previewPutBackOnCancel_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("キャンセル") << u"button"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("window closed") << u"close"_s;
    }

    // Escape and closing the window are キャンセル too: the preview shows the document again.
    void previewPutBackOnCancel()
    {
        QFETCH(QString, how);
        Editor editor;
        auto dialog = editor.open(maker<Tfrm_info>());
        control<QLineEdit>(*dialog, u"main_edtInfStr1_1"_s).setText(u"作者"_s);
        QVERIFY(!editor.preview.shown.isEmpty());
        QCOMPARE(editor.preview.shown.last().creditText, u"作者"_s);
        // QDialog turns both Escape and the close event into reject(), so putting the preview back
        // has to hang on the rejection and not on the button's click.
        if (how == u"button")
            dialog->cancelButton()->click();
        else if (how == u"escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The document was left at its defaults, so a default set of fields is what the preview
        // has to return to.
        QCOMPARE(editor.preview.shown.last(), SkinDocumentFields());
        QCOMPARE(editor.document.fields, SkinDocumentFields());
    }

    void noteText_data()
    {
        // The lines are given as laid out in the source, and the text is what is left once the
        // breaks inside an item are gone.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("Japanese runs on") << QStringList{u"・全て 0 と入力すれ"_s, u"ば 背景の切替えは"_s}
                                          << u"・全て 0 と入力すれば 背景の切替えは"_s;
        // The blank at the end of the first line is the only one wanted; adding another at the
        // join would give two.
        QTest::newRow("a line's own blank is kept, not doubled")
            << QStringList{u"・場合は "_s, u"120 と入力"_s} << u"・場合は 120 と入力"_s;
        // A blank is put in where ASCII meets ASCII, or the words would run together as "theMove".
        QTest::newRow("a blank between ASCII words")
            << QStringList{u"・press the"_s, u"Move button"_s} << u"・press the Move button"_s;
        // A blank needs ASCII on both sides of the join; "1" before "個" gets none.
        QTest::newRow("a digit before Japanese") << QStringList{u"・場所は 1"_s, u"個所です。"_s}
                                                 << u"・場所は 1個所です。"_s;
        QTest::newRow("a new sentence of the same item")
            << QStringList{u"・書き込んでください。"_s, u"空白のままでもかまいません。"_s}
            << u"・書き込んでください。空白のままでもかまいません。"_s;
        // A line keeps its break if it starts with ・, is empty, or is indented, be it with ASCII
        // or with full-width blanks.
        QTest::newRow("items, empty lines and indented tokens keep their breaks")
            << QStringList{u"・一つ目"_s, u"・二つ目"_s, u""_s, u"　　Y4 = 西暦"_s, u"    Jc = 和暦"_s, u""_s, u"・例"_s}
            << u"・一つ目\n・二つ目\n\n　　Y4 = 西暦\n    Jc = 和暦\n\n・例"_s;
        // 二 has no mark of its own but follows an empty line, so it starts a new line; 三 after it
        // is joined on.
        QTest::newRow("a paragraph after an empty line") << QStringList{u"・一"_s, u""_s, u"二"_s, u"三"_s}
                                                         << u"・一\n\n二三"_s;
    }

    void noteText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        // The qualifier is needed: inside the class, noteText is this slot and hides the free
        // function.
        QCOMPARE(hv::noteText(lines), text);
    }

    void notes_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::newRow("bmp1") << maker<Tfrm_bmp1>();
        QTest::newRow("bmp2") << maker<Tfrm_bmp2>();
        QTest::newRow("bmp3") << maker<Tfrm_bmp3>();
        QTest::newRow("bmps") << maker<Tfrm_bmps>();
        QTest::newRow("back") << maker<Tfrm_back>();
        QTest::newRow("info") << maker<Tfrm_info>();
        QTest::newRow("digits") << maker<Tfrm_cnt1>();
        QTest::newRow("strings") << maker<Tfrm_str1>();
        QTest::newRow("countdown") << maker<Tfrm_cunt>();
        QTest::newRow("analog") << analogMaker();
        QTest::newRow("skin buttons") << maker<Tfrm_skey>();
    }

    // Each note breaks its lines only between items, starts below the dialog's own controls, and
    // grows with the dialog until it shows all of its text.
    void notes()
    {
        QFETCH(DialogMaker, make);
        Editor editor;
        auto dialog = editor.open(make);
        auto &note = control<QPlainTextEdit>(*dialog, u"main_memo"_s);
        // A line starting with anything else would be the rest of an item broken in the middle.
        // The empty case is tested first because front() needs at least one character.
        for (const QString &line : note.toPlainText().split(u'\n'))
            QVERIFY2(line.isEmpty() || line.startsWith(u'・') || line.front().isSpace(), qPrintable(line));

        const int noteTop = note.mapTo(dialog.get(), QPoint(0, 0)).y();
        for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
            // Left out are the widgets that contain the note and all that lies in the note's own
            // parent, such as its viewport and scroll bars. The note therefore needs a container
            // below the dialog: placed in the dialog directly, it would exempt every control from
            // the check.
            if (widget->isVisibleTo(dialog.get()) && !widget->isAncestorOf(&note) && widget != &note
                && !note.parentWidget()->isAncestorOf(widget))
                QVERIFY2(widget->mapTo(dialog.get(), QPoint(0, widget->height())).y() <= noteTop,
                         qPrintable(widget->objectName()));
        }
        QVERIFY(dialog->geometry().bottom() <= dialog->screen()->availableGeometry().bottom());

        // All of the extra height has to go to the note and none to the controls above it. Layouts
        // may settle only once events are processed, hence the waiting comparison.
        const int height = note.height();
        dialog->resize(dialog->width(), dialog->height() + 100);
        QTRY_COMPARE(note.height(), height + 100);
        QTRY_VERIFY(showsWholeText(note));
    }

    // A dialog whose note needs more than the least size opens tall enough to show all of it.
    void noteOpensWhole()
    {
        Editor editor;
        auto dialog = editor.open(maker<Tfrm_back>());
        // This guards the test itself: if the note came to fit the least size, the check below
        // would no longer show that the dialog grows.
        QVERIFY(dialog->height() > PartDialog::clientSize.height());
        QTRY_VERIFY(showsWholeText(control<QPlainTextEdit>(*dialog, u"main_memo"_s)));
    }

    // Low on the screen, the dialog opens only as far as the screen's bottom, and its note scrolls.
    void noteWithinTheScreen()
    {
        QWidget main;
        // The main window sits far enough down that the full height of the digits dialog's note
        // does not fit beneath it.
        main.setGeometry(0, 250, 620, 78);
        main.show();
        Editor editor;
        // The dialog is a child of main yet lives on the stack, so it must be declared after it.
        // Destroyed first, it leaves its parent's list of children; the other way round, main
        // would delete it.
        Tfrm_cnt1 dialog({editor.document, editor.desktop, &main});
        dialog.show();
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the window. Without a frame that is 250 + 78 = 328.
        QCOMPARE(dialog.y(), main.frameGeometry().bottom() + 1);
        // The dialog still grows past its least size, so the screen's edge is what stops it.
        QVERIFY(dialog.height() > PartDialog::clientSize.height());
        QVERIFY(dialog.frameGeometry().bottom() <= dialog.screen()->availableGeometry().bottom());
        QTRY_VERIFY(control<QPlainTextEdit>(dialog, u"main_memo"_s).verticalScrollBar()->maximum() > 0);
    }

    void bitmapRows_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("label");
        // One number runs through all pictures: 0 to 9 backgrounds, 10 to 18 the digit, string and
        // hand sets, 19 to 31 the buttons. Row n of the second dialog is picture 9 + n, row n of
        // the third is 18 + n, so 3_07 is 25.
        QTest::addColumn<int>("picture");
        QTest::newRow("base background") << maker<Tfrm_bmp1>() << u"1_0"_s << u"0番(ベース) :"_s << 0;
        QTest::newRow("background 9") << maker<Tfrm_bmp1>() << u"1_9"_s << u"9番 :"_s << 9;
        QTest::newRow("digit set 1") << maker<Tfrm_bmp2>() << u"2_1"_s << u"数字.1 :"_s << 10;
        QTest::newRow("string set 2") << maker<Tfrm_bmp2>() << u"2_5"_s << u"文字.2 :"_s << 14;
        QTest::newRow("hand set 3") << maker<Tfrm_bmp2>() << u"2_9"_s << u"アナログ.3 :"_s << 18;
        QTest::newRow("move button") << maker<Tfrm_bmp3>() << u"3_01"_s << u"Move :"_s << 19;
        QTest::newRow("stop off button") << maker<Tfrm_bmp3>() << u"3_07"_s << u"Stop ( Off ) :"_s << 25;
        QTest::newRow("end button") << maker<Tfrm_bmp3>() << u"3_13"_s << u"End :"_s << 31;
    }

    // Each row shows its own picture's path; clear and select change the row only, and only O.K
    // takes the row into the document.
    void bitmapRows()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, suffix);
        QFETCH(QString, label);
        QFETCH(int, picture);
        Editor editor;
        editor.document.fields = documentfixture::distinctFields();
        // A copy of the path, since picturePath gives access to the field itself, which changes
        // below.
        const QString old = picturePath(editor.document.fields, picture);
        // The path field sits directly in its row, so the row is found through the field's parent.
        const auto rowOf = [&](const QWidget &dialog) -> BitmapRow & {
            return *qobject_cast<BitmapRow *>(control<QLineEdit>(dialog, u"main_edtBmp"_s + suffix).parentWidget());
        };

        auto dialog = editor.open(make);
        BitmapRow &row = rowOf(*dialog);
        QCOMPARE(row.path(), old);
        QVERIFY(row.pathField()->isReadOnly());
        QCOMPARE(row.findChild<QLabel *>()->text(), label);
        control<QToolButton>(*dialog, u"main_clearBmp"_s + suffix).click();
        QCOMPARE(row.path(), QString());
        dialog->cancelButton()->click();
        QCOMPARE(picturePath(editor.document.fields, picture), old);

        dialog = editor.open(make);
        // The same click as before, but confirmed, so now the empty path reaches the document.
        control<QToolButton>(*dialog, u"main_clearBmp"_s + suffix).click();
        dialog->okButton()->click();
        QCOMPARE(picturePath(editor.document.fields, picture), QString());

        // A cancelled file dialog leaves the row; a chosen file, even one that does not exist, is taken.
        dialog = editor.open(make);
        // No answer has been queued yet, so this click is the cancelled one. The path was stored
        // empty just before and has to stay empty.
        control<QToolButton>(*dialog, u"main_inputBmp"_s + suffix).click();
        QCOMPARE(rowOf(*dialog).path(), QString());
        editor.desktop.openAnswers = {u"/skins/新しい.bmp"_s};
        control<QToolButton>(*dialog, u"main_inputBmp"_s + suffix).click();
        QCOMPARE(editor.desktop.fileDialogs.last().filter, u"Bitmapファイル (*.bmp)"_s);
        QCOMPARE(editor.desktop.fileDialogs.last().fileName, u"*.bmp"_s);
        dialog->okButton()->click();
        QCOMPARE(picturePath(editor.document.fields, picture), u"/skins/新しい.bmp"_s);
        // After four dialogs on one document, the fixture with this single path replaced is still
        // what is expected: none of them may have touched another field.
        SkinDocumentFields others = documentfixture::distinctFields();
        picturePath(others, picture) = u"/skins/新しい.bmp"_s;
        QCOMPARE(editor.document.fields, others);
    }

    void bitmapMetrics_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // The index into the table of metrics. Digit fields count from 0, so Cnt2_3 is metric 2;
        // string fields follow from 5, so Str3_4 is metric 8. The set counts from 0 as well.
        QTest::addColumn<int>("metric");
        QTest::addColumn<int>("set");
        QTest::newRow("digit width 1") << u"main_edtBmpsCnt1_1"_s << u"数字の幅.1 :"_s << 0 << 0;
        QTest::newRow("colon width 2") << u"main_edtBmpsCnt2_3"_s << u"コロンの幅.2 :"_s << 2 << 1;
        QTest::newRow("digit space 3") << u"main_edtBmpsCnt3_4"_s << u"スペースの幅.3 :"_s << 3 << 2;
        QTest::newRow("digit height 3") << u"main_edtBmpsCnt3_5"_s << u"高さ.3 :"_s << 4 << 2;
        QTest::newRow("week width 1") << u"main_edtBmpsStr1_1"_s << u"Weekの幅.1 :"_s << 5 << 0;
        QTest::newRow("symbol width 2") << u"main_edtBmpsStr2_2"_s << u"記号の幅.2 :"_s << 6 << 1;
        QTest::newRow("string height 3") << u"main_edtBmpsStr3_4"_s << u"高さ.3 :"_s << 8 << 2;
    }

    // Every metric field edits its own set's field, kept within 0..9999 while typing.
    void bitmapMetrics()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, metric);
        QFETCH(int, set);
        // The table gives a pointer to the member array, so one test reads and writes any metric.
        // The qualifier is needed because this slot hides the function of the same name.
        const auto field = hv::bitmapMetrics()[metric].field;
        Editor editor;
        editor.document.fields = documentfixture::distinctFields();
        auto dialog = editor.open(maker<Tfrm_bmps>());
        auto &edit = control<QLineEdit>(*dialog, name);
        QCOMPARE(edit.text(), QString::number((editor.document.fields.*field)[set]));
        (editor.document.fields.*field)[set] = 123456; // longer than the field takes
        // A second dialog loads the oversized value while the first stays open with the old one.
        // It must show the maximum, 9999, and not the first four digits, 1234.
        auto tooLong = editor.open(maker<Tfrm_bmps>());
        QCOMPARE(control<QLineEdit>(*tooLong, name).text(), u"9999"_s);
        tooLong->cancelButton()->click();
        QCOMPARE(edit.maxLength(), 4);
        const auto labels = dialog->findChildren<QLabel *>();
        // The label is matched by place as well as text: level with the field and ending to its
        // left. Geometry is relative to the parent, so label and field must share one.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const QLabel *l) {
            return l->text() == label && l->geometry().top() == edit.geometry().top()
                && l->geometry().right() < edit.geometry().left();
        }));

        // The field is never left empty: clearing it gives 0 at once.
        edit.clear();
        QCOMPARE(edit.text(), u"0"_s);
        edit.selectAll();
        // The leading zero goes as soon as another digit follows, so the text ends as 120.
        QTest::keyClicks(&edit, u"0120"_s);
        QCOMPARE(edit.text(), u"120"_s);
        edit.setText(u"-3"_s);
        QCOMPARE(edit.text(), u"0"_s);
        edit.setText(u"777"_s);
        // Taken from the document, which still holds 123456 in this field, so the assignment below
        // is needed to give the value O.K should store.
        SkinDocumentFields expected = editor.document.fields;
        (expected.*field)[set] = 777;
        dialog->okButton()->click();
        QCOMPARE(editor.document.fields, expected);
    }

    void backgroundPeriods()
    {
        Editor editor;
        editor.document.fields.backNumber[9] = 4;
        // From a hand-edited work file: longer than the fields take.
        editor.document.fields.backNumber[0] = 12;
        // Seven digits, where the longest allowed value has six.
        editor.document.fields.backSpan[0] = 2500000;
        auto dialog = editor.open(maker<Tfrm_back>());
        auto &span1 = control<QLineEdit>(*dialog, u"main_edtBackSpl01"_s);
        // Shown, a value beyond the range is its maximum, not its first digits.
        QCOMPARE(span1.text(), u"172800"_s);
        QCOMPARE(control<QLineEdit>(*dialog, u"main_edtBackUse01"_s).text(), u"9"_s);
        auto &span2 = control<QLineEdit>(*dialog, u"main_edtBackSpl02"_s);
        span2.selectAll();
        // The value passes the maximum only with the sixth digit, at 200000, and is replaced at
        // that moment, not on leaving the field.
        QTest::keyClicks(&span2, u"200000"_s);
        QCOMPARE(span2.text(), u"172800"_s);

        // The named control is the line edit inside a NumberEdit, so the parent leads to the whole
        // control with its arrows. The names count from 01, which makes 10 the field with index 9.
        auto &use10 = *control<QLineEdit>(*dialog, u"main_edtBackUse10"_s).parentWidget();
        auto &number = *qobject_cast<NumberEdit *>(&use10);
        QCOMPARE(number.lineEdit()->text(), u"4"_s);
        QCOMPARE(number.lineEdit()->maxLength(), 1);
        QCOMPARE(number.upDown()->size(), QSize(14, 14));
        number.lineEdit()->selectAll();
        // With room for one digit, the second key has no effect.
        QTest::keyClicks(number.lineEdit(), u"12"_s);
        QCOMPARE(number.lineEdit()->text(), u"1"_s);
        // The arrows wrap around at both ends: up from 9 gives 0, and down from 0 gives 9 again.
        number.setValue(9);
        number.upDown()->upButton()->click();
        QCOMPARE(number.lineEdit()->text(), u"0"_s);
        number.upDown()->downButton()->click();
        QCOMPARE(number.lineEdit()->text(), u"9"_s);

        dialog->okButton()->click();
        QCOMPARE(editor.document.fields.backNumber[9], 9);
        // Nobody edited this field. O.K stores what is shown, so the oversized value from the work
        // file is corrected by opening and confirming alone.
        QCOMPARE(editor.document.fields.backSpan[0], 172800);
        QCOMPARE(editor.document.fields.backSpan[1], 172800);
    }

    void transparency_data()
    {
        QTest::addColumn<int>("transparent");
        QTest::addColumn<int>("topLeft");
        // The state the box is given before O.K, which in some rows is the one it already has.
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("chooseBottom");
        QTest::addColumn<int>("storedTopLeft");
        QTest::newRow("off, choice kept") << 0 << 0 << false << false << 0;
        // Changing the choice while it is greyed must still be stored, although transparency
        // itself stays off.
        QTest::newRow("off, greyed choice changed") << 0 << 1 << false << true << 0;
        QTest::newRow("turned on") << 0 << 1 << true << false << 1;
        QTest::newRow("on, bottom chosen") << 1 << 1 << true << true << 0;
        QTest::newRow("turned off") << 1 << 0 << false << false << 0;
    }

    // The radio buttons follow the check box, greyed while it is off, and keep their choice either way.
    void transparency()
    {
        QFETCH(int, transparent);
        QFETCH(int, topLeft);
        QFETCH(bool, check);
        QFETCH(bool, chooseBottom);
        QFETCH(int, storedTopLeft);
        Editor editor;
        editor.document.fields.backTransparent = transparent;
        editor.document.fields.backTransparentTopLeft = topLeft;
        auto dialog = editor.open(maker<Tfrm_back>());
        auto &box = control<QCheckBox>(*dialog, u"main_chkBack"_s);
        auto &first = control<QRadioButton>(*dialog, u"main_rdoBack1"_s);
        auto &second = control<QRadioButton>(*dialog, u"main_rdoBack2"_s);
        QCOMPARE(box.text(), u"背景を透過する"_s);
        QCOMPARE(box.isChecked(), transparent == 1);
        QCOMPARE(first.isEnabled(), transparent == 1);
        QCOMPARE(second.isEnabled(), transparent == 1);
        QCOMPARE(first.isChecked(), topLeft == 1);
        // Anything but 1 counts as the second button, so one of the two is chosen whatever the
        // file holds.
        QCOMPARE(second.isChecked(), topLeft != 1);

        // Where this does not change the box, no signal is sent, so the enabled state checked next
        // comes from loading alone. In the other rows it comes from the toggle.
        box.setChecked(check);
        QCOMPARE(first.isEnabled(), check);
        QCOMPARE(second.isEnabled(), check);
        // setChecked() works on a disabled button too, unlike click(), which is what makes the
        // greyed row possible.
        if (chooseBottom)
            second.setChecked(true);
        dialog->okButton()->click();
        QCOMPARE(editor.document.fields.backTransparent, check ? 1 : 0);
        QCOMPARE(editor.document.fields.backTransparentTopLeft, storedTopLeft);
    }

    void informationTexts()
    {
        Editor editor;
        editor.document.fields.creditText = u"作者"_s;
        auto dialog = editor.open(maker<Tfrm_info>());
        auto &credit = control<QLineEdit>(*dialog, u"main_edtInfStr1_1"_s);
        auto &product = control<QLineEdit>(*dialog, u"main_edtInfStr1_2"_s);
        QCOMPARE(credit.text(), u"作者"_s);
        credit.selectAll();
        // keyClicks reduces each character to Latin-1, so the Japanese text goes in through
        // typeText instead.
        typeText(credit, QString(70, u'著'));
        QCOMPARE(credit.text(), QString(64, u'著'));
        // 66 keys for a field that holds 64: the last two must be dropped rather than push out
        // earlier ones.
        QTest::keyClicks(&product, QString(64, u'x') + u"yz"_s);
        QCOMPARE(product.text(), QString(64, u'x'));
        dialog->cancelButton()->click();
        QCOMPARE(editor.document.fields.creditText, u"作者"_s);

        dialog = editor.open(maker<Tfrm_info>());
        control<QLineEdit>(*dialog, u"main_edtInfStr1_2"_s).setText(u"HV-001"_s);
        dialog->okButton()->click();
        // Changing one text must leave the other as it was, though O.K stores both.
        QCOMPARE(editor.document.fields.creditText, u"作者"_s);
        QCOMPARE(editor.document.fields.productId, u"HV-001"_s);
    }

    void placedBelowMainWindow()
    {
        QWidget main;
        main.setGeometry(130, 70, 620, 78);
        main.show();
        Editor editor;
        Tfrm_info dialog({editor.document, editor.desktop, &main});
        // The dialog has not been shown yet, so its place must already be set on construction.
        // Without a frame it is 130 across and 70 + 78 = 148 down.
        QCOMPARE(dialog.pos(), QPoint(main.frameGeometry().x(), main.frameGeometry().bottom() + 1));
        QCOMPARE(dialog.parentWidget(), &main);
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestPartDialogs)
#include "tst_partdialogs.moc"
