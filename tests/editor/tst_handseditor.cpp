// The hands editor and its colour dialog on the offscreen platform: what they load, what O.K and
// キャンセル leave in the document, the rules of their fields and the preview of unconfirmed edits.
#include "documentfixture.h"
#include "fakeeditordesktop.h"

#include "editor/ui/colourswatch.h"
#include "editor/ui/tfrm_alg.h"
#include "editor/ui/tfrm_color.h"
#include "widgets/numberedit.h"
#include "widgets/updown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

// Finds a control at any depth below parent. A missing name aborts the whole run through qFatal,
// so callers get a reference they can use without a check.
template<typename Widget>
Widget &control(const QWidget &parent, const QString &name)
{
    auto *widget = parent.findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return *widget;
}

// The number edit whose field has this name.
NumberEdit &numberEdit(const QWidget &parent, const QString &name)
{
    // The object name belongs to the inner QLineEdit, and the NumberEdit is its parent widget. The
    // cast fails for a plain line edit, which has some other parent.
    auto *edit = qobject_cast<NumberEdit *>(control<QLineEdit>(parent, name).parentWidget());
    if (!edit)
        qFatal("%s is no number edit", qPrintable(name));
    return *edit;
}

// Replaces the field's text by typing, as the author would over a selected text.
void typeInto(QLineEdit &field, const QString &text)
{
    // With the text selected, the first key replaces it. Real key events are sent because
    // setText() would pass by the validator and the textEdited signal, and with them rules that
    // act on typing.
    field.selectAll();
    QTest::keyClicks(&field, text);
}

// Keeps a copy of each set of fields it is shown, in order. Tests read the last one for the
// content and the count for how often the preview was refreshed.
class FakePreview : public DocumentPreview
{
public:
    QList<SkinDocumentFields> shown;
    void showFields(const SkinDocumentFields &fields) override { shown.append(fields); }
};

// Well-formed strings of their own per clock, and distinct colours: what a real skin holds.
SkinDocumentFields skinFields()
{
    SkinDocumentFields f = documentfixture::distinctFields();
    // One string per clock, with two needles for each hand in the order hour, minute, second. In
    // "12105060708" the first digit is the tick, the next two are list choices stored one higher
    // than their index, and two-digit numbers follow, the width (05) first.
    const QByteArray needles[] = {"11207080910_02311121314_11407080910_02311121314_11507080910_02311121314",
                                  "12105060708_01211121314_12205060708_01211121314_12305060708_01211121314",
                                  "11199999999_01101010101_11199999999_01101010101_11199999999_01101010101"};
    const QByteArray centres[] = {"1103_0205_1107", "1203_0205_1107", "0215_1199_0101"};
    const QByteArray chips[] = {"1151050607_0120010101_1151332211", "1211050607_0120010101_1151332211",
                                "1231050607_0120010101_1151332211"};
    // The clock index is zero-based here, while selectedAnalog counts from 1. The picture string
    // gets the clock's number as its second digit: clock 1 is "11" + "10102", so its first block
    // is "1110102".
    for (int clock = 0; clock < analogClockCount; ++clock) {
        f.needleStyle[clock] = needles[clock];
        f.centreStyle[clock] = centres[clock];
        f.chipStyle[clock] = chips[clock];
        f.pictureStyle[clock] = QByteArray::number(clock + 1).prepend('1') + "10102_0201099_1310101";
    }
    return f;
}

// The layout the clock reads.
bool wellFormed(const SkinDocumentFields &f, int clock)
{
    // Checks the shape only: six needle blocks of 11 digits, then three blocks each of 4, 10 and 7
    // digits for centre, chip and picture. Ranges are not looked at, so "00" would pass. The
    // expressions are static and are built once.
    static const QRegularExpression needle(u"^[0-9]{11}(_[0-9]{11}){5}$"_s);
    static const QRegularExpression centre(u"^[0-9]{4}(_[0-9]{4}){2}$"_s);
    static const QRegularExpression chip(u"^[0-9]{10}(_[0-9]{10}){2}$"_s);
    static const QRegularExpression picture(u"^[0-9]{7}(_[0-9]{7}){2}$"_s);
    const auto matches = [](const QRegularExpression &layout, const QByteArray &style) {
        return layout.match(QString::fromUtf8(style)).hasMatch();
    };
    return matches(needle, f.needleStyle[clock]) && matches(centre, f.centreStyle[clock])
           && matches(chip, f.chipStyle[clock]) && matches(picture, f.pictureStyle[clock]);
}

// A document, a desktop and a preview, and the hands editor opened on them as Tfrm_alg1 opens it.
struct Editor
{
    SkinDocument document;
    FakeEditorDesktop desktop;
    FakePreview preview;

    std::unique_ptr<Tfrm_alg> open(int clock)
    {
        // Set before the dialog is built, because the dialog takes its clock from here. Closing
        // the dialog puts it back to 0, so each open() has to set it again.
        document.selectedAnalog = clock;
        // The dialog works on this struct's members, so the Editor has to outlive it. The tests
        // declare the Editor first, which makes the dialog the first to be destroyed.
        auto dialog = std::make_unique<Tfrm_alg>(PartDialogContext{document, desktop, nullptr, &preview}, nullptr);
        // Shown and not executed, so the call returns and the test can work the controls directly.
        dialog->show();
        return dialog;
    }
};

// Releases the mouse over a swatch and answers the colour dialog it opens with answer; returns
// the colours the dialog started from.
ColourPair editSwatch(Tfrm_alg &editor, int code, const std::function<void(Tfrm_color &)> &answer)
{
    ColourPair started;
    bool opened = false;
    // Queued before the release, since the release blocks in the colour dialog's event loop. That
    // also makes it sound to capture the locals by reference: they are still alive when the timer
    // fires.
    QTimer::singleShot(0, &editor, [&] {
        auto *dialog = editor.findChild<Tfrm_color *>();
        if (!dialog)
            return;
        opened = true;
        // Read before the answer runs, because the answer may move the bars.
        started = dialog->colours();
        answer(*dialog);
    });
    QTest::mouseRelease(&control<ColourSwatch>(editor, u"main_shpAlgColor%1"_s.arg(code)), Qt::LeftButton);
    if (!opened)
        qFatal("no colour dialog for swatch %d", code);
    return started;
}

// Sets the six bars and confirms.
std::function<void(Tfrm_color &)> chooseColours(const ColourPair &colours)
{
    // The colours are captured by value, so the returned function can be called after the argument
    // is gone.
    return [colours](Tfrm_color &dialog) {
        // The order has to match the names below: red, green and blue of the pen (R1, G1, B1),
        // then of the brush (R2, G2, B2).
        const int values[] = {colours.pen.red,   colours.pen.green,   colours.pen.blue,
                              colours.brush.red, colours.brush.green, colours.brush.blue};
        const QString names[] = {u"R1"_s, u"G1"_s, u"B1"_s, u"R2"_s, u"G2"_s, u"B2"_s};
        for (int i = 0; i < 6; ++i)
            control<QScrollBar>(dialog, u"main_barColor"_s + names[i]).setValue(values[i]);
        // Confirming closes the dialog, which lets the mouse release in editSwatch return.
        dialog.okButton()->click();
    };
}

// Reads the colours a swatch should show straight from the fields. Clock and hand are zero-based,
// and the last index is 0 red, 1 green, 2 blue. Swatch 12 on clock 2 is needlePen and needleBrush
// with clock 1 and hand 1.
ColourPair swatchIn(const SkinDocumentFields &f, int clock, HandColourTable SkinDocumentFields::*pen,
                    HandColourTable SkinDocumentFields::*brush, int hand)
{
    const auto rgb = [&](const HandColourTable &table) {
        return Rgb{table[colourIndex(clock, hand, 0)], table[colourIndex(clock, hand, 1)], table[colourIndex(clock, hand, 2)]};
    };
    return {rgb(f.*pen), rgb(f.*brush)};
}

} // namespace

// The tests follow one path: fill the document, open the editor on a clock, work its controls,
// then confirm or cancel. Edits go to a working copy that reaches the document on O.K, which is
// why the tests compare the document before and after closing. They mostly compare the whole set
// of fields, so a stray write to another clock or part is caught as well. Each test has its own
// Editor, and nothing carries over.
class TestHandsEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newDocument_data()
    {
        QTest::addColumn<int>("clock");
        QTest::addColumn<QString>("caption");
        QTest::newRow("clock 1") << 1 << u"アナログ時計.１の針に関する設定"_s;
        QTest::newRow("clock 2") << 2 << u"アナログ時計.２の針に関する設定"_s;
        QTest::newRow("clock 3") << 3 << u"アナログ時計.３の針に関する設定"_s;
    }

    // Opening and confirming on a new document writes back exactly its default strings.
    void newDocument()
    {
        QFETCH(int, clock);
        QFETCH(QString, caption);
        Editor editor;
        auto dialog = editor.open(clock);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), Tfrm_alg::clientSize);
        const auto &tabs = control<QTabWidget>(*dialog, u"main_pgcAlg"_s);
        QCOMPARE(tabs.currentIndex(), 0);
        // The page order is also the hand order used elsewhere: 0 hour, 1 minute, 2 second, with
        // the name suffixes Hr, Mn and Sd.
        QCOMPARE(QStringList({tabs.tabText(0), tabs.tabText(1), tabs.tabText(2)}), QStringList({u"短針"_s, u"長針"_s, u"秒針"_s}));
        // The pages are alike but each has its own controls.
        QCOMPARE(control<QCheckBox>(*tabs.widget(1), u"main_chkAlgNdlMn2"_s).text(), u"長針の付け根を使用する"_s);
        QCOMPARE(control<QComboBox>(*tabs.widget(2), u"main_cmbAlgChpSotSd"_s).itemText(4), u"ひし形"_s);
        QCOMPARE(control<QLineEdit>(*tabs.widget(0), u"main_edtAlgNdlChdHr1"_s).text(), u"1"_s);

        dialog->okButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Nothing was edited, so the strings built from the controls have to equal the defaults
        // character for character.
        QCOMPARE(editor.document.fields, SkinDocumentFields());
        // Closing clears the selection, so 0 stands for no clock until one is chosen again.
        QCOMPARE(editor.document.selectedAnalog, 0);
    }

    // A document that was never opened through a clock shows the form and changes nothing.
    void noClockSelected()
    {
        Editor editor;
        editor.document.fields = skinFields();
        auto dialog = editor.open(0);
        // All three clocks in skinFields() have the hour needle ticked, so an empty box proves
        // that none of them was loaded.
        QVERIFY(!control<QCheckBox>(*dialog, u"main_chkAlgNdlHr1"_s).isChecked());
        // An edit that O.K would store if a clock were selected. Without one it has nowhere to go.
        control<QCheckBox>(*dialog, u"main_chkAlgNdlHr1"_s).setChecked(true);
        dialog->okButton()->click();
        QCOMPARE(editor.document.fields, skinFields());
    }

    void numberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("style"); // "needle", "centre", "chip" or "picture"
        QTest::addColumn<QString>("stored");
        // The default block is "01101010101". The width is its fourth and fifth digit, so typing 7
        // gives "01107010101" and leaves the other five blocks alone.
        QTest::newRow("needle width 7") << u"main_edtAlgOneWtHr1"_s << u"7"_s << u"7"_s << u"needle"_s
                                        << u"01107010101_01101010101_01101010101_01101010101_01101010101_01101010101"_s;
        // The denominator is the last pair of a block, and the second hand's second needle is the
        // sixth block, so the string ends in 99.
        QTest::newRow("second root denominator 99")
            << u"main_edtAlgNdlMorSd2"_s << u"99"_s << u"99"_s << u"needle"_s
            << u"01101010101_01101010101_01101010101_01101010101_01101010101_01101010199"_s;
        // 0 is below the range and turns into 1 in the field itself, so the stored minute block
        // reads the same as the hour and second blocks.
        QTest::newRow("minute chip width 0 is 1") << u"main_edtAlgChpWtMn"_s << u"0"_s << u"1"_s << u"chip"_s
                                                  << u"0110010101_0110010101_0110010101"_s;
        QTest::newRow("hour centre width 42") << u"main_edtAlgCenWtHr"_s << u"42"_s << u"42"_s << u"centre"_s
                                              << u"0142_0101_0101"_s;
        QTest::newRow("minute picture denominator 5") << u"main_edtAlgBmpMorMn"_s << u"5"_s << u"5"_s << u"picture"_s
                                                      << u"0100101_0100105_0100101"_s;
        // The letter replaces the selected text and leaves no number behind, so the field falls
        // back to 1 and the stored string is the default one.
        QTest::newRow("no number is 1") << u"main_edtAlgAllWtSd1"_s << u"x"_s << u"1"_s << u"needle"_s
                                        << u"01101010101_01101010101_01101010101_01101010101_01101010101_01101010101"_s;
    }

    // Every number field keeps 1..99 as it is typed and is stored with two digits.
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, style);
        QFETCH(QString, stored);
        Editor editor;
        // Clock 2, so the results are read at index 1 of the style arrays below.
        auto dialog = editor.open(2);
        auto &edit = control<QLineEdit>(*dialog, field);
        QCOMPARE(edit.maxLength(), 2);
        typeInto(edit, typed);
        // Compared before O.K, which shows that the range is enforced during typing and not just
        // when the string is written.
        QCOMPARE(edit.text(), shown);
        dialog->okButton()->click();
        const SkinDocumentFields &f = editor.document.fields;
        const QByteArray actual = style == u"needle"_s ? f.needleStyle[1]
                               : style == u"centre"_s ? f.centreStyle[1]
                               : style == u"chip"_s   ? f.chipStyle[1]
                                                      : f.pictureStyle[1];
        QCOMPARE(QString::fromUtf8(actual), stored);
    }

    void pictureNumber_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        QTest::newRow("3 up wraps to 1") << 3 << true << 1;
        QTest::newRow("1 down wraps to 3") << 1 << false << 3;
        QTest::newRow("1 up") << 1 << true << 2;
    }

    // The picture number's spin button runs round 1..3, and the number is what is stored.
    void pictureNumber()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, after);
        Editor editor;
        // The number is the second digit of a picture block, and the minute hand has the middle
        // block. Starting from 3 gives "0300101"; one step up wraps to 1 and has to store
        // "0100101".
        editor.document.fields.pictureStyle[0] = "0100101_0" + QByteArray::number(start) + "00101_0100101";
        auto dialog = editor.open(1);
        auto &number = numberEdit(*dialog, u"main_edtAlgBmpNumMn"_s);
        QCOMPARE(number.value(), start);
        // One digit is enough for 1..3.
        QCOMPARE(number.lineEdit()->maxLength(), 1);
        QCOMPARE(number.upDown()->size(), QSize(14, 14));
        (up ? number.upDown()->upButton() : number.upDown()->downButton())->click();
        QCOMPARE(number.lineEdit()->text(), QString::number(after));
        dialog->okButton()->click();
        QCOMPARE(editor.document.fields.pictureStyle[0], "0100101_0" + QByteArray::number(after) + "00101_0100101");
    }

    void pictureFrame_data()
    {
        QTest::addColumn<int>("hand");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("hour") << 0 << u"Hr"_s;
        QTest::newRow("minute") << 1 << u"Mn"_s;
        QTest::newRow("second") << 2 << u"Sd"_s;
    }

    // The picture's controls and their captions lie whole inside one frame, which lies inside the
    // page with room to spare and clear of the page's other controls.
    void pictureFrame()
    {
        QFETCH(int, hand);
        QFETCH(QString, suffix);
        Editor editor;
        auto dialog = editor.open(1);
        auto &tabs = control<QTabWidget>(*dialog, u"main_pgcAlg"_s);
        tabs.setCurrentIndex(hand);
        QWidget &page = *tabs.widget(hand);
        const auto frames = page.findChildren<QGroupBox *>();
        // The search goes through the whole page, so a second frame nested anywhere would also
        // fail here.
        QCOMPARE(frames.size(), 1);
        QGroupBox &frame = *frames.first();
        // Waits until the newly chosen page is really shown, so that the geometry measured below
        // is the laid-out one.
        QTRY_VERIFY(frame.isVisible());

        // The area inside the frame's border and title; a control that overlaps the title counts
        // as outside.
        const QRect inside = frame.contentsRect();
        QList<QWidget *> framed;
        for (const QString &name : {u"main_chkAlgBmp"_s, u"main_edtAlgBmpNum"_s, u"main_chkAlgBmpRev"_s,
                                    u"main_edtAlgBmpChd"_s, u"main_edtAlgBmpMor"_s}) {
            auto &widget = control<QWidget>(page, name + suffix);
            QVERIFY2(frame.isAncestorOf(&widget), qPrintable(name));
            framed << &widget;
        }
        // The captions are collected by type instead of by name. The count that follows makes sure
        // that none has gone missing.
        for (QLabel *caption : frame.findChildren<QLabel *>())
            framed << caption;
        QCOMPARE(framed.size(), 5 + 3); // 番号, and the two lengths
        for (const QWidget *widget : framed) {
            // Mapped into the frame, because a number field sits inside its NumberEdit and its own
            // geometry() is relative to that parent.
            const QRect placed(widget->mapTo(&frame, QPoint(0, 0)), widget->size());
            QVERIFY2(inside.contains(placed), qPrintable(widget->objectName()));
            // A box or label narrower than its size hint would have its text cut off.
            if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QLabel *>(widget)) // captions whole
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(widget->objectName()));
        }

        // At least 6 pixels have to stay free between the frame and each edge of the page.
        QVERIFY(page.rect().marginsRemoved({6, 6, 6, 6}).contains(frame.geometry()));
        // Direct children only: their geometry uses the same coordinates as the frame's, and the
        // controls inside the frame are left out of the overlap check.
        for (const QWidget *other : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != &frame)
                QVERIFY2(!other->geometry().intersects(frame.geometry()), qPrintable(other->objectName()));
        }
    }

    // Controls and colours changed, then キャンセル: the document is as it was.
    void cancelKeepsDocument()
    {
        Editor editor;
        editor.document.fields = skinFields();
        auto dialog = editor.open(2);
        // toggle() and not a fixed state, so this is a real change whatever the document held.
        control<QCheckBox>(*dialog, u"main_chkAlgChpRevSd"_s).toggle();
        editSwatch(*dialog, 21, chooseColours({{1, 2, 3}, {4, 5, 6}}));
        editSwatch(*dialog, 33, chooseColours({{7, 8, 9}, {10, 11, 12}}));
        // Proves that the colours did reach the editor. Otherwise an unchanged document after the
        // cancel would say nothing.
        QCOMPARE(control<ColourSwatch>(*dialog, u"main_shpAlgColor21"_s).colours(), (ColourPair{{1, 2, 3}, {4, 5, 6}}));
        dialog->cancelButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(editor.document.fields, skinFields());
        QCOMPARE(editor.document.selectedAnalog, 0);
        // Each colour dialog sets the target while it is open, and none may be left behind.
        QCOMPARE(editor.document.colorTarget, 0);
    }

    // Editing clock 2 writes clock 2's strings and components, and nothing of clocks 1 and 3.
    void editsOneClock()
    {
        Editor editor;
        editor.document.fields = skinFields();
        auto dialog = editor.open(2);
        // What was loaded is shown: clock 2's hour needle is "12105060708".
        QVERIFY(control<QCheckBox>(*dialog, u"main_chkAlgNdlHr1"_s).isChecked());
        // The design digit is 2, and list choices are stored one higher than their index.
        QCOMPARE(control<QComboBox>(*dialog, u"main_cmbAlgNdlDsnHr1"_s).currentIndex(), 1);
        // Stored as "05", shown without the leading zero.
        QCOMPARE(control<QLineEdit>(*dialog, u"main_edtAlgOneWtHr1"_s).text(), u"5"_s);
        QCOMPARE(control<ColourSwatch>(*dialog, u"main_shpAlgColor12"_s).colours(),
                 swatchIn(skinFields(), 1, &SkinDocumentFields::needlePen, &SkinDocumentFields::needleBrush, 1));

        // Index 4 is stored as 5. The minute hand's first needle is the third block, which goes
        // from "12205060708" to "12505060708".
        control<QComboBox>(*dialog, u"main_cmbAlgNdlSotMn1"_s).setCurrentIndex(4);
        // Unticking clears just the leading digit: "1107" becomes "0107", and the width 07 stays
        // for the next time the box is ticked.
        control<QCheckBox>(*dialog, u"main_chkAlgCenSd"_s).setChecked(false);
        control<QCheckBox>(*dialog, u"main_chkAlgBmpHr"_s).setChecked(false);
        // Swatch 32 is the minute hand's chip, so the expected colours sit at clock 1, hand 1 in
        // chipPen and chipBrush.
        editSwatch(*dialog, 32, chooseColours({{1, 2, 3}, {4, 5, 6}}));
        dialog->okButton()->click();

        SkinDocumentFields expected = skinFields();
        expected.needleStyle[1] = "12105060708_01211121314_12505060708_01211121314_12305060708_01211121314";
        expected.centreStyle[1] = "1203_0205_0107";
        expected.pictureStyle[1] = "0210102_0201099_1310101";
        // Gives 1, 2, 3 for the pen and 4, 5, 6 for the brush, the values chosen in the colour
        // dialog.
        for (int colour = 0; colour < 3; ++colour) {
            expected.chipPen[colourIndex(1, 1, colour)] = 1 + colour;
            expected.chipBrush[colourIndex(1, 1, colour)] = 4 + colour;
        }
        QCOMPARE(editor.document.fields, expected);
    }

    // The colour dialog starts from the swatch it was opened on, not from the last colours chosen.
    void colourDialogStartsFromSwatch()
    {
        Editor editor;
        editor.document.fields = skinFields();
        // The expected start colours: clock 3 has index 2, and the minute hand is 1.
        const ColourPair minuteChip =
            swatchIn(skinFields(), 2, &SkinDocumentFields::chipPen, &SkinDocumentFields::chipBrush, 1);
        auto dialog = editor.open(3);
        // Another swatch is given new colours first. A colour dialog that kept its last colours
        // would then start the next one from 200, 201, 202.
        editSwatch(*dialog, 11, chooseColours({{200, 201, 202}, {203, 204, 205}}));
        int target = 0;
        const ColourPair started = editSwatch(*dialog, 32, [&](Tfrm_color &colour) {
            // Read while the dialog is open, because the target is back at 0 once it closes.
            target = editor.document.colorTarget;
            QCOMPARE(colour.windowTitle(), u"色の設定"_s);
            QCOMPARE(colour.size(), Tfrm_color::clientSize);
            auto &blue = control<QScrollBar>(colour, u"main_barColorB2"_s);
            QCOMPARE(blue.maximum(), 255);
            QCOMPARE(blue.pageStep(), 16);
            // Moving a bar has to reach both the number beside it and the brush of the preview
            // swatch at once, before anything is confirmed.
            blue.setValue(77);
            QCOMPARE(control<QLabel>(colour, u"main_lblColorB2"_s).text(), u"77"_s);
            QCOMPARE(control<ColourSwatch>(colour, u"main_shpColor2"_s).colours().brush.blue, 77);
            colour.cancelButton()->click();
        });
        QCOMPARE(target, 32);
        QCOMPARE(started, minuteChip);
        QCOMPARE(editor.document.colorTarget, 0);
        // Cancelled: the swatch keeps its colours.
        QCOMPARE(control<ColourSwatch>(*dialog, u"main_shpAlgColor32"_s).colours(), minuteChip);
    }

    // Without a mouse: Tab reaches the swatches, and Space or Enter opens the colour dialog.
    void swatchesByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }

    void swatchesByKeyboard()
    {
        QFETCH(int, key);
        Editor editor;
        auto dialog = editor.open(1);
        auto &swatch = control<ColourSwatch>(*dialog, u"main_shpAlgColor21"_s);
        // StrongFocus takes in both Tab and click, so the swatch can be reached without a mouse.
        QCOMPARE(swatch.focusPolicy(), Qt::StrongFocus);
        swatch.setFocus();
        bool opened = false;
        // Queued before the key press, which does not return until the colour dialog is closed.
        // The flag shows afterwards whether the dialog appeared at all.
        QTimer::singleShot(0, dialog.get(), [&] {
            auto *colour = dialog->findChild<Tfrm_color *>();
            if (!colour)
                return;
            opened = true;
            QCOMPARE(editor.document.colorTarget, 21);
            // The dialog's own previews only show colours.
            for (const ColourSwatch *preview : colour->findChildren<ColourSwatch *>())
                QCOMPARE(preview->focusPolicy(), Qt::NoFocus);
            // Cancelling ends the colour dialog's event loop, so that the key press can return.
            colour->cancelButton()->click();
        });
        QTest::keyClick(&swatch, Qt::Key(key));
        QVERIFY(opened);
        QVERIFY(dialog->isVisible()); // Enter went to the swatch, not to O.K
    }

    void malformedStyles_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("hourNeedle");
        QTest::addColumn<QString>("hourWidth");
        QTest::newRow("empty") << QString() << QString() << false << u"1"_s;
        // "11207" has the tick, two choices and the width 07, so the box is ticked and 7 is shown.
        // The digits that are missing are filled in when the string is written.
        QTest::newRow("cut short") << u"11207"_s << u"13"_s << true << u"7"_s;
        // The leading 1 still ticks the box, but the width pair is "z5", which is no number, so 1
        // is shown.
        QTest::newRow("letters") << u"1xyz5"_s << u"a_b_c"_s << true << u"1"_s;
        // The extra block at the end has to be gone after O.K. The picture number reads 9, which
        // is outside 1..3 and has to be brought into range.
        QTest::newRow("too long") << u"11299999999_01101010101_01101010101_01101010101_01101010101_01101010101_1"_s
                                  << u"9999999999999999999999999"_s << true << u"99"_s;
    }

    // A hand-edited string opens without harm, shows what can be read, and O.K writes it back in
    // the layout the clock reads.
    void malformedStyles()
    {
        QFETCH(QString, needle);
        QFETCH(QString, picture);
        QFETCH(bool, hourNeedle);
        QFETCH(QString, hourWidth);
        Editor editor;
        editor.document.fields.needleStyle[0] = needle.toUtf8();
        editor.document.fields.pictureStyle[0] = picture.toUtf8();
        // A lone separator, so the chip string has blocks but no digits in them.
        editor.document.fields.chipStyle[0] = "_";
        auto dialog = editor.open(1);
        QCOMPARE(control<QCheckBox>(*dialog, u"main_chkAlgNdlHr1"_s).isChecked(), hourNeedle);
        QCOMPARE(control<QLineEdit>(*dialog, u"main_edtAlgOneWtHr1"_s).text(), hourWidth);
        const int number = numberEdit(*dialog, u"main_edtAlgBmpNumHr"_s).value();
        QVERIFY(number >= 1 && number <= 3);
        dialog->okButton()->click();
        // The layout is checked and not exact text, as the rows differ in what can be saved from
        // them. On failure the needle and picture strings are printed.
        QVERIFY2(wellFormed(editor.document.fields, 0),
                 (editor.document.fields.needleStyle[0] + ' ' + editor.document.fields.pictureStyle[0]).constData());
    }

    // While the editor is open the preview shows the working copy; O.K and キャンセル show the document.
    void preview()
    {
        Editor editor;
        editor.document.fields = skinFields();
        auto dialog = editor.open(3);
        control<QCheckBox>(*dialog, u"main_chkAlgChpSd"_s).setChecked(false);
        QVERIFY(!editor.preview.shown.isEmpty());
        QCOMPARE(editor.preview.shown.last().chipStyle[2], "1231050607_0120010101_0151332211");
        // The preview already shows the chip unticked, while the document still holds the old
        // string.
        QCOMPARE(editor.document.fields, skinFields());

        // Emptied so that the count below belongs to the colour edit alone.
        editor.preview.shown.clear();
        editSwatch(*dialog, 23, chooseColours({{1, 2, 3}, {4, 5, 6}}));
        // Six bars were moved, but the preview is refreshed once, when the colours are confirmed.
        QCOMPARE(editor.preview.shown.size(), 1);
        // The working copy holds both edits so far: the chip unticked earlier and the new colours
        // of swatch 23, the second hand's centre on clock 3.
        SkinDocumentFields copy = skinFields();
        copy.chipStyle[2] = "1231050607_0120010101_0151332211";
        for (int colour = 0; colour < 3; ++colour) {
            copy.centrePen[colourIndex(2, 2, colour)] = 1 + colour;
            copy.centreBrush[colourIndex(2, 2, colour)] = 4 + colour;
        }
        QCOMPARE(editor.preview.shown.last(), copy);

        // A colour dialog cancelled shows nothing new.
        editSwatch(*dialog, 11, [](Tfrm_color &colour) { colour.cancelButton()->click(); });
        QCOMPARE(editor.preview.shown.size(), 1);

        // Cancelling sends the unchanged document to the preview, so the unconfirmed edits
        // disappear from it.
        dialog->cancelButton()->click();
        QCOMPARE(editor.preview.shown.last(), skinFields());

        // The new dialog is opened before the assignment destroys the cancelled one, so both exist
        // for a moment. open() also selects clock 3 again, since the cancel had cleared it.
        dialog = editor.open(3);
        control<QCheckBox>(*dialog, u"main_chkAlgChpSd"_s).setChecked(false);
        dialog->okButton()->click();
        // After O.K the last fields shown are the stored ones, so preview and document agree.
        QCOMPARE(editor.preview.shown.last(), editor.document.fields);
        QCOMPARE(editor.document.fields.chipStyle[2], "1231050607_0120010101_0151332211");
    }

    // The door Tfrm_alg1 uses: modal, and gone when it returns.
    void runHandsEditorIsModal()
    {
        Editor editor;
        // Set by hand, because runHandsEditor is called directly and not through open().
        editor.document.selectedAnalog = 2;
        QWidget owner;
        owner.show();
        bool wasModal = false;
        // Queued first, since runHandsEditor blocks until the dialog is closed. The dialog is
        // found as a child of owner, which is passed as its parent.
        QTimer::singleShot(0, &owner, [&] {
            auto *dialog = owner.findChild<Tfrm_alg *>();
            if (!dialog)
                return;
            wasModal = dialog->isModal();
            control<QCheckBox>(*dialog, u"main_chkAlgNdlHr1"_s).setChecked(true);
            dialog->okButton()->click();
        });
        // The last context entry is null here, so this run also covers an editor without a
        // preview.
        runHandsEditor({editor.document, editor.desktop, nullptr, nullptr}, &owner);
        QVERIFY(wasModal);
        QVERIFY(!owner.findChild<Tfrm_alg *>());
        // Ticking the box changes just the first digit of the default block, from "01101010101" to
        // "11101010101".
        QCOMPARE(editor.document.fields.needleStyle[1].left(11), "11101010101");
        QCOMPARE(editor.document.selectedAnalog, 0);
    }
};

QTEST_MAIN(TestHandsEditor)
#include "tst_handseditor.moc"
