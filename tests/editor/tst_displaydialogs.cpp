// The skin editor's dialogs for the digit, string and countdown displays, the analog clocks and
// the skin buttons, on the offscreen platform: their forms, which control edits which field, and
// the rules of their fields.
#include "documentfixture.h"
#include "partdialogfixture.h"

#include "editor/ui/tfrm_alg.h"
#include "editor/ui/tfrm_alg1.h"
#include "editor/ui/tfrm_cnt1.h"
#include "editor/ui/tfrm_cunt.h"
#include "editor/ui/tfrm_skey.h"
#include "editor/ui/tfrm_str1.h"
#include "widgets/numberedit.h"
#include "widgets/updown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace hv;
using namespace partdialogfixture;

using FieldChange = std::function<void(SkinDocumentFields &)>;
using SetsOf = std::function<QList<int>(const SkinDocumentFields &)>;
// Declares both std::function aliases to the meta type system that addColumn and QFETCH go
// through. The macro specializes a Qt template, so it has to stand at global scope, before the
// anonymous namespace opens.
Q_DECLARE_METATYPE(FieldChange)
Q_DECLARE_METATYPE(SetsOf)

namespace {

// Tfrm_alg1 takes the opener as a second constructor argument, so the maker template of the
// fixture, which passes a context alone, does not fit it. Called without an argument, this gives a
// dialog with an empty opener, the case that handsEditorMissing looks at.
DialogMaker analogMaker(const HandsEditorOpener &opener = {})
{
    // The opener is copied into the lambda. The parameter may be bound to the default temporary,
    // which is gone by the time the maker is called.
    return [opener](const PartDialogContext &context) { return std::make_unique<Tfrm_alg1>(context, opener); };
}

// What a control shows, as text: a mode list its index, a check box 1 or 0, an edit its text.
QString shown(const QWidget &control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(&control))
        return QString::number(list->currentIndex());
    if (const auto *box = qobject_cast<const QCheckBox *>(&control))
        return box->isChecked() ? u"1"_s : u"0"_s;
    // Precondition: a control that is neither a list nor a box is a QLineEdit, since the result of
    // this cast is used without a test.
    return qobject_cast<const QLineEdit *>(&control)->text();
}

// The inverse of shown(), in the same text form: "3" selects the fourth entry of a list, and a box
// is checked by "1" and unchecked by any other text.
void setShown(QWidget &control, const QString &value)
{
    if (auto *list = qobject_cast<QComboBox *>(&control))
        list->setCurrentIndex(value.toInt());
    else if (auto *box = qobject_cast<QCheckBox *>(&control))
        box->setChecked(value == u"1");
    else
        qobject_cast<QLineEdit *>(&control)->setText(value);
}

// Every field holds a value of its own that these dialogs can show unchanged.
SkinDocumentFields inRangeFields()
{
    // Starts from the distinct values of the document fixture and replaces only fields with a
    // narrow range. A value outside the range would be corrected on loading, and the comparisons
    // of whole documents after O.K would then fail.
    SkinDocumentFields f = documentfixture::distinctFields();
    for (int i = 0; i < digitDisplayCount; ++i) {
        // Gives the modes 1, 2, 3, 4, 0, 1 for the six digit displays, so each of the five list
        // entries is loaded at least once.
        f.digitMode[i] = (i + 1) % 5;
        // Set numbers run from 1 to 3, giving 1, 2, 3, 1, 2, 3. A 0 would come back from the
        // dialog as 1.
        f.digitSet[i] = i % 3 + 1;
    }
    for (int i = 0; i < stringDisplayCount; ++i) {
        // Gives string modes 4, 3, 2, string sets 3, 2, 1 and analog modes 2, 3, 4. The values
        // differ within each array, so a control wired to its neighbour's element shows the wrong
        // number.
        f.stringMode[i] = 4 - i;
        f.stringSet[i] = 3 - i;
        f.analogMode[i] = i + 2;
    }
    // The countdown list has three entries instead of five, so 2 is the highest mode it can show.
    f.countdownMode = 2;
    f.countdownSet = 2;
    // Both coordinates lie within 0 to 9999 and differ, so an exchange of x and y is noticed.
    f.countdownPos = QPoint(321, 4567);
    return f;
}

// Gathers captions from labels and from every kind of button, check boxes included, so a test can
// ask for a caption without knowing which widget carries it.
QStringList textsOf(const QWidget &dialog)
{
    QStringList texts;
    for (const auto *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const auto *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text();
    return texts;
}

// The position in this list is the number stored in the mode field: selecting index 4 stores mode
// 4. Order therefore matters as much as wording, and forms() compares the items of each list in
// sequence.
const QStringList displayModes{
    u"使用しない"_s,
    u"常に使用し、背景そのまま"_s,
    u"常に使用し、背景透過"_s,
    u"使用するが、カウントダウン・タイマー使用時に使用せず、背景そのまま"_s,
    u"使用するが、カウントダウン・タイマー使用時に使用せず、背景透過"_s,
};

// The names of a row of numbered controls, the number filled in from 1 to count.
QStringList numbered(const QString &pattern, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << pattern.arg(i);
    return names;
}

// Builds names in two steps. The group fills the first placeholder, then a new %1 is appended for
// the number: "Cnt" with 6 turns main_cmb%1Sts into main_cmbCntSts%1 and then into main_cmbCntSts1
// to main_cmbCntSts6, 30 names over the five parts. With a count of 1 no number is added, so "Cdw"
// gives plain main_cmbCdwSts.
QStringList displayControls(const QString &group, int count)
{
    QStringList names;
    for (const QString &part : {u"main_cmb%1Sts"_s, u"main_edt%1Use"_s, u"main_edt%1Str"_s, u"main_edt%1PtX"_s,
                               u"main_edt%1PtY"_s})
        names << (count == 1 ? QStringList{part.arg(group)} : numbered(part.arg(group) + u"%1"_s, count));
    return names;
}

} // namespace

// QTest runs each private slot as a test, and a slot whose name ends in _data first fills the
// table for the slot of the same name. Each test run makes its own Editor, so no document, desktop
// or preview carries over from one row to the next.
class TestDisplayDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per dialog. The controls column lists names that must exist, the modes column the
    // exact entries of every list in the dialog, and the texts column a selection of captions that
    // must be present somewhere.
    void forms_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstNoteLine");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("digits") << maker<Tfrm_cnt1>() << u"数字を描画するための設定"_s
                                << u"・数字の描画に関する設定をします。数字を描画できる場所は 6個所です。"_s
                                << displayControls(u"Cnt"_s, 6) << displayModes
                                << QStringList{u"○どのように描画するか"_s, u"○描画で使用する Bitmap の番号"_s,
                                               u"○記述式の描画条件"_s, u"○メイン画面に描画する位置"_s, u"1 :　x."_s,
                                               u"6 :　x."_s, u"y."_s};
        QTest::newRow("strings") << maker<Tfrm_str1>() << u"文字、または記号を描画するための設定"_s
                                 << u"・文字と記号の描画に関する設定をします。文字、および記号を描画できる場所は 3個所です。"_s
                                 << displayControls(u"Str"_s, 3) << displayModes
                                 << QStringList{u"○どのように描画するか"_s, u"○記述式の描画条件"_s, u"3 :　x."_s};
        QTest::newRow("countdown")
            << maker<Tfrm_cunt>() << u"カウントダウン・タイマー動作時に描画するための設定"_s
            << u"・カウントダウンタイマーの描画に関する設定をします。カウントダウンタイマーを描画できる場所は 1"_s
            << displayControls(u"Cdw"_s, 1)
            << QStringList{u"使用しない"_s, u"カウントダウン・タイマー動作時に使用し、背景そのまま"_s,
                           u"カウントダウン・タイマー動作時に使用し、背景透過"_s}
            << QStringList{u"○描画で使用する Bitmap の番号"_s, u"○メイン画面に描画する位置"_s};
        QTest::newRow("analog") << analogMaker() << u"アナログ時計"_s
                                << u"・アナログ時計の描画に関する設定をします。アナログ時計を描画できる場所は3個所です。"_s
                                << numbered(u"main_cmbAlgSts%1"_s, 3) + numbered(u"main_edtAlgPtX%1"_s, 3)
                                       + numbered(u"main_edtAlgPtY%1"_s, 3) + numbered(u"main_edtAlgWt%1"_s, 3)
                                       + numbered(u"main_edtAlgHt%1"_s, 3) + numbered(u"main_btnAlg%1"_s, 3)
                                << displayModes
                                << QStringList{u"○アナログ時計.１ を描画するための設定"_s,
                                               u"○アナログ時計.３ を描画するための設定"_s, u"どのように描画するか"_s,
                                               u"アナログ時計.２ の描画位置 x :"_s, u"アナログ時計.２ の描画位置 y :"_s,
                                               u"アナログ時計.３ の幅 :"_s, u"アナログ時計.１ の高さ :"_s,
                                               u"アナログ時計.２ の針の設定をする"_s};
        // This dialog has no mode lists, hence the empty modes column. Captions are matched whole,
        // so the uneven spacing in some of them, including a full-width space, is part of what is
        // checked.
        QTest::newRow("skin buttons") << maker<Tfrm_skey>() << u"ショート・キーの設定"_s
                                      << u"・Short keyに関する設定をします。"_s
                                      << numbered(u"main_chkKeySts%1"_s, 9) + numbered(u"main_edtKeyPtX%1"_s, 9)
                                             + numbered(u"main_edtKeyPtY%1"_s, 9)
                                      << QStringList{}
                                      << QStringList{u"○使用するかどうか ( 使用する場合、チェックする )"_s,
                                                     u"○メイン画面に描画する位置"_s, u"Move"_s, u"Launcher"_s,
                                                     u"Mininum"_s, u"Start"_s, u"Stop"_s, u"Top"_s, u"Lock"_s, u"Opt"_s,
                                                     u"End"_s, u"Move x."_s, u"Laun x."_s, u"Mini  x."_s,
                                                     u"Start x."_s, u"Stop  x."_s, u"Top  x."_s, u"Lock x."_s,
                                                     u"Opt  x."_s, u"End 　x."_s, u"y."_s};
    }

    // The form, and the document round trip: O.K with nothing changed stores every field as it
    // was loaded, and キャンセル after every control was changed stores nothing.
    void forms()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, caption);
        QFETCH(QString, firstNoteLine);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, modes);
        QFETCH(QStringList, texts);
        Editor editor;
        editor.document.fields = inRangeFields();
        // A copy, not a reference: the dialogs write into the document, and this is what it is
        // measured against.
        const SkinDocumentFields before = editor.document.fields;

        auto dialog = editor.open(make);
        QCOMPARE(dialog->windowTitle(), caption);
        // The height is held only as a minimum, while the width must match exactly once the dialog
        // is shown.
        QCOMPARE(dialog->minimumSize(), PartDialog::clientSize);
        QCOMPARE(dialog->width(), PartDialog::clientSize.width());
        QVERIFY(control<QPlainTextEdit>(*dialog, u"main_memo"_s).toPlainText().startsWith(firstNoteLine));
        for (const QString &name : controls)
            QVERIFY2(dialog->findChild<QWidget *>(name), qPrintable(name));
        for (const QString &text : texts)
            QVERIFY2(textsOf(*dialog).contains(text), qPrintable(text));
        const auto lists = dialog->findChildren<QComboBox *>();
        // Ties the two together: a dialog without lists must have an empty modes column, and one
        // with lists must not. Without this line the loop below would pass silently over a dialog
        // that lost its lists.
        QCOMPARE(lists.isEmpty(), modes.isEmpty());
        for (const QComboBox *list : lists) {
            QVERIFY(!list->isEditable());
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, modes);
        }

        // Moves each list to another entry, wrapping at the end: with five entries index 2 goes to
        // 3 and 4 goes to 0, with three entries 2 goes to 0.
        for (QComboBox *list : lists)
            list->setCurrentIndex((list->currentIndex() + 1) % list->count());
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->toggle();
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            edit->setText(u"2"_s);
        dialog->cancelButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(editor.document.fields, before);

        // Opened on the document that the cancelled dialog left behind. O.K writes the controls
        // back, so equality here means that loading and storing are exact inverses for values in
        // range.
        auto again = editor.open(make);
        again->okButton()->click();
        QCOMPARE(again->result(), int(QDialog::Accepted));
        QCOMPARE(editor.document.fields, before);
    }

    // Each row names one control, the text it should show at first, the text to put in, and the
    // same change written directly on the fields. Control names count from 1 and array elements
    // from 0, so main_cmbCntSts6 belongs to digitMode[5].
    void controlEditsItsField_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FieldChange>("change");
        // Comes from the same function that fills the document in the test body, so the expected
        // initial texts follow any change of the fixture values.
        const SkinDocumentFields f = inRangeFields();
        // For fields kept as numbers; the loaded value is turned into the text that shown()
        // returns. The typed value should differ from the loaded one, or a control that is not
        // connected at all would pass.
        const auto row = [](const char *tag, const DialogMaker &make, const QString &name, int loaded,
                            const QString &typed, const FieldChange &change) {
            QTest::newRow(tag) << make << name << QString::number(loaded) << typed << change;
        };
        // For the description fields, whose loaded value is already text.
        const auto text = [](const char *tag, const DialogMaker &make, const QString &name, const QString &loaded,
                             const QString &typed, const FieldChange &change) {
            QTest::newRow(tag) << make << name << loaded << typed << change;
        };

        const auto digits = maker<Tfrm_cnt1>();
        // Loaded as 1 and changed to 4, the last entry, while the next row goes from 1 to 0, the
        // first one. Together they reach both ends of the list.
        row("digit mode 1", digits, u"main_cmbCntSts1"_s, f.digitMode[0], u"4"_s, [](auto &d) { d.digitMode[0] = 4; });
        row("digit mode 6", digits, u"main_cmbCntSts6"_s, f.digitMode[5], u"0"_s, [](auto &d) { d.digitMode[5] = 0; });
        row("digit set 2", digits, u"main_edtCntUse2"_s, f.digitSet[1], u"3"_s, [](auto &d) { d.digitSet[1] = 3; });
        row("digit set 6", digits, u"main_edtCntUse6"_s, f.digitSet[5], u"1"_s, [](auto &d) { d.digitSet[5] = 1; });
        text("digit format 4", digits, u"main_edtCntStr4"_s, f.digitFormat[3], u"Ho::Mi"_s,
             [](auto &d) { d.digitFormat[3] = u"Ho::Mi"_s; });
        // 9999 is the upper end of a position field and the 0 in the next row its lower end, so
        // both limits must be stored as they are.
        row("digit x 1", digits, u"main_edtCntPtX1"_s, f.digitPos[0].x(), u"9999"_s, [](auto &d) { d.digitPos[0].setX(9999); });
        row("digit y 6", digits, u"main_edtCntPtY6"_s, f.digitPos[5].y(), u"0"_s, [](auto &d) { d.digitPos[5].setY(0); });

        const auto strings = maker<Tfrm_str1>();
        row("string mode 3", strings, u"main_cmbStrSts3"_s, f.stringMode[2], u"1"_s, [](auto &d) { d.stringMode[2] = 1; });
        row("string set 1", strings, u"main_edtStrUse1"_s, f.stringSet[0], u"2"_s, [](auto &d) { d.stringSet[0] = 2; });
        text("string format 2", strings, u"main_edtStrStr2"_s, f.stringFormat[1], u"Wk__2h"_s,
             [](auto &d) { d.stringFormat[1] = u"Wk__2h"_s; });
        row("string x 3", strings, u"main_edtStrPtX3"_s, f.stringPos[2].x(), u"40"_s, [](auto &d) { d.stringPos[2].setX(40); });
        row("string y 1", strings, u"main_edtStrPtY1"_s, f.stringPos[0].y(), u"41"_s, [](auto &d) { d.stringPos[0].setY(41); });

        const auto countdown = maker<Tfrm_cunt>();
        row("countdown mode", countdown, u"main_cmbCdwSts"_s, f.countdownMode, u"1"_s, [](auto &d) { d.countdownMode = 1; });
        row("countdown set", countdown, u"main_edtCdwUse"_s, f.countdownSet, u"3"_s, [](auto &d) { d.countdownSet = 3; });
        text("countdown format", countdown, u"main_edtCdwStr"_s, f.countdownFormat, u"S4"_s,
             [](auto &d) { d.countdownFormat = u"S4"_s; });
        row("countdown x", countdown, u"main_edtCdwPtX"_s, f.countdownPos.x(), u"7"_s, [](auto &d) { d.countdownPos.setX(7); });
        row("countdown y", countdown, u"main_edtCdwPtY"_s, f.countdownPos.y(), u"8"_s, [](auto &d) { d.countdownPos.setY(8); });

        const auto analog = analogMaker();
        row("analog mode 1", analog, u"main_cmbAlgSts1"_s, f.analogMode[0], u"0"_s, [](auto &d) { d.analogMode[0] = 0; });
        row("analog mode 3", analog, u"main_cmbAlgSts3"_s, f.analogMode[2], u"1"_s, [](auto &d) { d.analogMode[2] = 1; });
        row("analog x 2", analog, u"main_edtAlgPtX2"_s, f.analogPos[1].x(), u"500"_s, [](auto &d) { d.analogPos[1].setX(500); });
        row("analog y 3", analog, u"main_edtAlgPtY3"_s, f.analogPos[2].y(), u"501"_s, [](auto &d) { d.analogPos[2].setY(501); });
        row("analog width 1", analog, u"main_edtAlgWt1"_s, f.analogWidth[0], u"120"_s, [](auto &d) { d.analogWidth[0] = 120; });
        row("analog height 2", analog, u"main_edtAlgHt2"_s, f.analogHeight[1], u"121"_s, [](auto &d) { d.analogHeight[1] = 121; });
        row("analog height 3", analog, u"main_edtAlgHt3"_s, f.analogHeight[2], u"122"_s, [](auto &d) { d.analogHeight[2] = 122; });

        const auto buttons = maker<Tfrm_skey>();
        row("use move", buttons, u"main_chkKeySts1"_s, f.buttonUse[0], u"0"_s, [](auto &d) { d.buttonUse[0] = 0; });
        // The only box row that switches a button on; the other two switch one off, so both
        // directions are covered.
        row("use launcher", buttons, u"main_chkKeySts2"_s, f.buttonUse[1], u"1"_s, [](auto &d) { d.buttonUse[1] = 1; });
        row("use end", buttons, u"main_chkKeySts9"_s, f.buttonUse[8], u"0"_s, [](auto &d) { d.buttonUse[8] = 0; });
        row("move x", buttons, u"main_edtKeyPtX1"_s, f.buttonPos[0].x(), u"600"_s, [](auto &d) { d.buttonPos[0].setX(600); });
        row("stop y", buttons, u"main_edtKeyPtY5"_s, f.buttonPos[4].y(), u"601"_s, [](auto &d) { d.buttonPos[4].setY(601); });
        row("end y", buttons, u"main_edtKeyPtY9"_s, f.buttonPos[8].y(), u"602"_s, [](auto &d) { d.buttonPos[8].setY(602); });
    }

    // A control shows its own field, and a change to it reaches that field and no other.
    void controlEditsItsField()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, name);
        QFETCH(QString, loaded);
        QFETCH(QString, typed);
        QFETCH(FieldChange, change);
        Editor editor;
        editor.document.fields = inRangeFields();
        // The change is applied to a copy of all fields, and the whole set is compared after O.K.
        // A control that also wrote to a neighbouring field would fail here, not only one that
        // missed its own.
        SkinDocumentFields expected = editor.document.fields;
        change(expected);
        auto dialog = editor.open(make);
        // Looked up as a plain QWidget because the rows mix lists, boxes and edits; shown() and
        // setShown() find out the kind.
        auto &widget = control<QWidget>(*dialog, name);
        QCOMPARE(shown(widget), loaded);
        setShown(widget, typed);
        dialog->okButton()->click();
        QCOMPARE(editor.document.fields, expected);
    }

    // The edited column is the array index that belongs to the control: main_edtCntUse4 is the
    // fourth display, so 3. The sets column reads all set numbers of that kind from the document,
    // a single one for the countdown.
    void setNumbers_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("edited");
        QTest::addColumn<SetsOf>("sets");
        // The lambda is wrapped in SetsOf because QTest takes the type of a value from the
        // expression and requires it to match the column; a bare closure has a type of its own.
        QTest::newRow("digits") << maker<Tfrm_cnt1>() << u"main_edtCntUse4"_s << 3
                                << SetsOf([](const auto &f) { return QList<int>(f.digitSet.begin(), f.digitSet.end()); });
        QTest::newRow("strings") << maker<Tfrm_str1>() << u"main_edtStrUse2"_s << 1
                                 << SetsOf([](const auto &f) { return QList<int>(f.stringSet.begin(), f.stringSet.end()); });
        QTest::newRow("countdown") << maker<Tfrm_cunt>() << u"main_edtCdwUse"_s << 0
                                   << SetsOf([](const auto &f) { return QList<int>{f.countdownSet}; });
    }

    // A reset document holds set 0, which the dialogs show and store as 1; the spin button wraps.
    void setNumbers()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, field);
        QFETCH(int, edited);
        QFETCH(SetsOf, sets);
        Editor editor;
        // The test only means something if the document really starts at 0, so that is checked
        // before a dialog touches it.
        const QList<int> zeros = sets(editor.document.fields);
        QVERIFY(std::all_of(zeros.begin(), zeros.end(), [](int set) { return set == 0; }));

        auto dialog = editor.open(make);
        // The object name sits on the inner line edit, and the NumberEdit around it with its spin
        // buttons is reached as its parent.
        auto &number = *qobject_cast<NumberEdit *>(control<QLineEdit>(*dialog, field).parentWidget());
        QCOMPARE(number.lineEdit()->text(), u"1"_s);
        QCOMPARE(number.lineEdit()->maxLength(), 1);
        QCOMPARE(number.upDown()->size(), QSize(14, 14));
        // Walks through the range 1 to 3: down from 1 wraps to 3, up from 3 wraps to 1, a typed 7
        // is held at 3, up wraps to 1 again, and a last step up gives the 2 that is stored.
        number.upDown()->downButton()->click();
        QCOMPARE(number.lineEdit()->text(), u"3"_s);
        number.upDown()->upButton()->click();
        QCOMPARE(number.lineEdit()->text(), u"1"_s);
        // The field takes one character, so the old digit has to be selected for the typed one to
        // replace it.
        number.lineEdit()->selectAll();
        QTest::keyClicks(number.lineEdit(), u"7"_s);
        QCOMPARE(number.lineEdit()->text(), u"3"_s);
        number.upDown()->upButton()->click();
        QCOMPARE(number.lineEdit()->text(), u"1"_s);
        number.upDown()->upButton()->click();
        dialog->okButton()->click();

        // Parentheses matter here: they make a list of zeros.size() ones, while braces would make
        // a list of two numbers. The displays that were not edited also go from 0 to 1, because
        // O.K stores every set number.
        QList<int> expected(zeros.size(), 1);
        expected[edited] = 2;
        QCOMPARE(sets(editor.document.fields), expected);
    }

    void descriptionStrings_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<FieldChange>("expect");
        // The expected description is given as a change on the fields, so one test body serves
        // arrays and the single countdown field alike. FieldChange is spelled out to match the
        // type of the column.
        QTest::newRow("digits") << maker<Tfrm_cnt1>() << u"main_edtCntStr6"_s
                                << FieldChange([](auto &f) { f.digitFormat[5] = u"Zz::時分Mi__"_s; });
        QTest::newRow("strings") << maker<Tfrm_str1>() << u"main_edtStrStr1"_s
                                 << FieldChange([](auto &f) { f.stringFormat[0] = u"Zz::時分Mi__"_s; });
        QTest::newRow("countdown") << maker<Tfrm_cunt>() << u"main_edtCdwStr"_s
                                   << FieldChange([](auto &f) { f.countdownFormat = u"Zz::時分Mi__"_s; });
    }

    // Typing stops at 10 characters, and tokens the clock does not know are stored as typed.
    void descriptionStrings()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, name);
        QFETCH(FieldChange, expect);
        Editor editor;
        SkinDocumentFields expected = editor.document.fields;
        expect(expected);
        auto dialog = editor.open(make);
        auto &edit = control<QLineEdit>(*dialog, name);
        QCOMPARE(edit.font().pixelSize(), 12);
        // The description is shown in the system's fixed-width font, compared by family because
        // the size is set by the dialog itself.
        QCOMPARE(edit.font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        // Twelve characters are sent and the last two, "Se", are dropped. The two kanji count as
        // one character each, so the limit is in characters and not in bytes. They are also the
        // reason for typeText, as keyClicks does not carry them.
        typeText(edit, u"Zz::時分Mi__Se"_s);
        QCOMPARE(edit.text(), u"Zz::時分Mi__"_s);
        dialog->okButton()->click();
        // The set fields go from 0 to 1 as well; only the description is looked at here.
        SkinDocumentFields stored = editor.document.fields;
        stored.digitSet = expected.digitSet;
        stored.stringSet = expected.stringSet;
        stored.countdownSet = expected.countdownSet;
        QCOMPARE(stored, expected);
    }

    // Takes one or two fields from each dialog that has them, mixing x, y and width, since all of
    // them must follow the same range.
    void positions_data()
    {
        QTest::addColumn<DialogMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::newRow("digit x 3") << maker<Tfrm_cnt1>() << u"main_edtCntPtX3"_s;
        QTest::newRow("string y 2") << maker<Tfrm_str1>() << u"main_edtStrPtY2"_s;
        QTest::newRow("countdown x") << maker<Tfrm_cunt>() << u"main_edtCdwPtX"_s;
        QTest::newRow("analog y 1") << analogMaker() << u"main_edtAlgPtY1"_s;
        QTest::newRow("analog width 3") << analogMaker() << u"main_edtAlgWt3"_s;
        QTest::newRow("button x 9") << maker<Tfrm_skey>() << u"main_edtKeyPtX9"_s;
    }

    // Position and size fields hold 0..9999: a fifth digit cannot be typed, a larger value clamps.
    void positions()
    {
        QFETCH(DialogMaker, make);
        QFETCH(QString, name);
        Editor editor;
        auto dialog = editor.open(make);
        auto &edit = control<QLineEdit>(*dialog, name);
        QCOMPARE(edit.text(), u"0"_s);
        // Without the selection the 0 already there would take one of the four places, and the
        // result would not be 1234.
        edit.selectAll();
        QTest::keyClicks(&edit, u"12345"_s);
        QCOMPARE(edit.text(), u"1234"_s);
        // Text set from code is corrected as well as typed text: too large becomes 9999, while a
        // negative number and something that is no number both become 0.
        edit.setText(u"99999"_s);
        QCOMPARE(edit.text(), u"9999"_s);
        edit.setText(u"-12"_s);
        QCOMPARE(edit.text(), u"0"_s);
        edit.setText(u"x"_s);
        QCOMPARE(edit.text(), u"0"_s);
    }

    // Values a hand-edited work file may hold are shown in range, even those longer than their field.
    void outOfRangeDocument()
    {
        Editor editor;
        // A reference into the document, so the checks after the loop read what the dialogs
        // stored.
        SkinDocumentFields &f = editor.document.fields;
        f.digitMode[0] = 9;
        f.digitMode[1] = -1;
        f.digitSet[2] = 12;
        f.digitFormat[3] = u"Y4//Mo//Da::"_s;
        f.digitPos[4] = QPoint(-5, 123456);
        f.analogMode[0] = 5;
        f.analogWidth[1] = 20000;
        f.analogPos[2] = QPoint(10000, -1);
        f.buttonUse[0] = 2;
        f.buttonPos[8] = QPoint(70000, 5);
        // The dialogs run one after another on the same document, and each must leave the others'
        // fields alone. Each dialog is a temporary that lives until the end of the statement, long
        // enough for the click to store its fields.
        for (const DialogMaker &make : {maker<Tfrm_cnt1>(), analogMaker(), maker<Tfrm_skey>()})
            editor.open(make)->okButton()->click();
        // A mode outside the list falls back to 0, "not used", instead of the nearest entry: 9 and
        // -1 both give 0. Set numbers behave differently, as 12 is held at the upper limit 3.
        QCOMPARE(f.digitMode[0], 0);
        QCOMPARE(f.digitMode[1], 0);
        QCOMPARE(f.digitSet[2], 3);
        // Twelve characters were loaded, and the first ten are kept.
        QCOMPARE(f.digitFormat[3], u"Y4//Mo//Da"_s);
        // Each coordinate is limited on its own: -5 rises to 0 and 123456 falls to 9999.
        QCOMPARE(f.digitPos[4], QPoint(0, 9999));
        // 5 is the first value past the five entries, which are numbered 0 to 4.
        QCOMPARE(f.analogMode[0], 0);
        QCOMPARE(f.analogWidth[1], 9999);
        QCOMPARE(f.analogPos[2], QPoint(9999, 0));
        // A use flag of 2 does not count as checked, so O.K writes 0.
        QCOMPARE(f.buttonUse[0], 0);
        QCOMPARE(f.buttonPos[8], QPoint(9999, 5));
    }

    void handsEditor_data()
    {
        QTest::addColumn<int>("clock");
        QTest::newRow("clock 1") << 1;
        QTest::newRow("clock 2") << 2;
        QTest::newRow("clock 3") << 3;
    }

    // Each hands button names its clock to the hands editor and owns it; what the hands editor
    // stores stays when the analog clock dialog is then cancelled, its own changes do not.
    void handsEditor()
    {
        QFETCH(int, clock);
        Editor editor;
        editor.document.fields = inRangeFields();
        QList<int> opened;
        QWidget *owner = nullptr;
        SkinDocument *seen = nullptr;
        // Plays the hands editor: it records which clock it was given, who owns it and which
        // document it sees, then writes a style straight into that document as a confirmed editor
        // would. selectedAnalog counts from 1, so clock 2 is needleStyle[1]. It is cleared at the
        // end, so the dialog must set it anew for every opening.
        const HandsEditorOpener opener = [&](const PartDialogContext &context, QWidget *by) {
            opened << context.document.selectedAnalog;
            owner = by;
            seen = &context.document;
            context.document.fields.needleStyle[size_t(context.document.selectedAnalog - 1)] = "confirmed";
            context.document.selectedAnalog = 0;
        };
        // Holds only the needle style on top of the loaded fields. The mode and width changed
        // below must not appear, because the dialog is cancelled.
        SkinDocumentFields expected = editor.document.fields;
        expected.needleStyle[size_t(clock - 1)] = "confirmed";

        auto dialog = editor.open(analogMaker(opener));
        // The three clocks load with modes 2, 3 and 4, so index 0 is a real change for each of
        // them.
        control<QComboBox>(*dialog, u"main_cmbAlgSts%1"_s.arg(clock)).setCurrentIndex(0);
        control<QLineEdit>(*dialog, u"main_edtAlgWt%1"_s.arg(clock)).setText(u"99"_s);
        auto &button = control<QPushButton>(*dialog, u"main_btnAlg%1"_s.arg(clock));
        QVERIFY(button.isEnabled());
        button.click();
        // Exactly one entry is expected, so a button that opened the editor twice or for another
        // clock fails.
        QCOMPARE(opened, QList<int>{clock});
        QCOMPARE(owner, dialog.get());
        QCOMPARE(seen, &editor.document);
        dialog->cancelButton()->click();
        QCOMPARE(editor.document.fields, expected);

        // Confirmed afterwards, the dialog stores its own fields beside the new hands.
        dialog = editor.open(analogMaker(opener));
        control<QLineEdit>(*dialog, u"main_edtAlgHt%1"_s.arg(clock)).setText(u"77"_s);
        control<QPushButton>(*dialog, u"main_btnAlg%1"_s.arg(clock)).click();
        dialog->okButton()->click();
        // The needle style is still in expected from the first half, so this also checks that O.K
        // does not put back the style as it was when the dialog opened.
        expected.analogHeight[size_t(clock - 1)] = 77;
        QCOMPARE(editor.document.fields, expected);
    }

    // The hands editor previews over the analog clock dialog's unconfirmed fields, and leaves
    // them in view when it closes.
    void handsEditorPreviewsOverTheDialog()
    {
        Editor editor;
        editor.document.fields = inRangeFields();
        // The second clock gets the styles of a fresh document, because the style text expected
        // further down is a default one with a single box ticked. The other clocks keep their
        // distinct values.
        const SkinDocumentFields defaults;
        editor.document.fields.needleStyle[1] = defaults.needleStyle[1];
        editor.document.fields.centreStyle[1] = defaults.centreStyle[1];
        editor.document.fields.chipStyle[1] = defaults.chipStyle[1];
        editor.document.fields.pictureStyle[1] = defaults.pictureStyle[1];
        // Taken after the styles were replaced, since this is the state that cancelling must bring
        // back.
        const SkinDocumentFields before = editor.document.fields;
        auto dialog = editor.open(analogMaker(&runHandsEditor));
        control<QLineEdit>(*dialog, u"main_edtAlgPtX2"_s).setText(u"120"_s);
        // last() needs a list that is not empty, so this check has to come before it.
        QVERIFY(!editor.preview.shown.isEmpty());
        const SkinDocumentFields outer = editor.preview.shown.last();
        QCOMPARE(outer.analogPos[1], QPoint(120, before.analogPos[1].y()));

        // Stays empty if the hands editor never came up or sent no preview, and the check after
        // the click then fails instead of comparing default fields.
        std::optional<SkinDocumentFields> inner;
        // Queued before the click because the click returns only once the hands editor has closed.
        // The timer fires in the event loop that runs while that editor is open, ticks a box,
        // notes the latest preview and cancels the editor so that the click can return.
        QTimer::singleShot(0, dialog.get(), [&] {
            auto *hands = dialog->findChild<Tfrm_alg *>();
            if (!hands)
                return;
            control<QCheckBox>(*hands, u"main_chkAlgCenHr"_s).setChecked(true);
            if (!editor.preview.shown.isEmpty())
                inner = editor.preview.shown.last();
            hands->cancelButton()->click();
        });
        control<QPushButton>(*dialog, u"main_btnAlg2"_s).click();
        QVERIFY(inner);
        // Built from the outer preview and not from the document, so the x of 120 that was never
        // confirmed must show under the hands editor's change.
        SkinDocumentFields expected = outer;
        expected.centreStyle[1] = "1101_0101_0101";
        QCOMPARE(*inner, expected);
        // After the hands editor was cancelled, its centre style is gone from the preview while
        // the x of 120 remains.
        QCOMPARE(editor.preview.shown.last(), outer);

        dialog->cancelButton()->click();
        // Cancelling the outer dialog sends the preview back to the stored fields, so the 120
        // disappears there too.
        QCOMPARE(editor.preview.shown.last(), before);
        QCOMPARE(editor.document.fields, before);
    }

    // With an empty opener there is nothing to call, so all three hands buttons must be disabled
    // from the start.
    void handsEditorMissing()
    {
        Editor editor;
        auto dialog = editor.open(analogMaker());
        for (int clock = 1; clock <= 3; ++clock)
            QVERIFY(!control<QPushButton>(*dialog, u"main_btnAlg%1"_s.arg(clock)).isEnabled());
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDisplayDialogs)
#include "tst_displaydialogs.moc"
