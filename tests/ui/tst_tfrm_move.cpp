/*
 * Drives the move dialog through its child widgets, its position() and its moveConfirmed signal.
 * Every test but controlsByName() builds a MoveFixture, which has already called prepare() with
 * the result of opening(); the test then looks up controls by object name, sends keys or clicks
 * and compares what the edits show. Tests that need other captions, fonts or flags change the
 * settings or the opening and call prepare() again on the same dialog. Each data row gets a new
 * fixture, so no state passes from one row to the next.
 */
#include "../common/filebytes.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/tfrm_move.h"
#include "widgets/updown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using hv::MoveRanges;
using hv::Tfrm_move;

namespace {

// A clock beside a taskbar on the left: no range starts at 0.
const MoveRanges ranges{60, 1750, 0, 995};

// Only the start value and the ranges vary between tests. The window position stays at (300, 200)
// whatever the initial point is.
hv::MoveDialogOpening opening(QPoint initial = QPoint(300, 200), const MoveRanges &within = ranges)
{
    // From here on the name means this local struct and no longer the function.
    hv::MoveDialogOpening opening;
    opening.start = {within, initial};
    opening.windowPos = QPoint(300, 200);
    // The 12 is the base of the font check in captionAndFontFromTheLanguage(): at a scale of 1.5
    // it has to become 18 pixels.
    opening.font = {QString(), -12};
    return opening;
}

// The dialog prepared from a folder without language files: every caption at its default.
struct MoveFixture
{
    // The loader lives only as long as this constructor while the tests go on using the dialog, so
    // prepare() has to take everything it needs from it during the call.
    MoveFixture(const hv::MoveDialogOpening &start = opening())
    {
        hv::LanguageLoader loader(settings, dir.path());
        dialog.prepare(start, loader);
    }

    // Gives null when no child of this type has the name. The names the tests pass are checked in
    // controlsByName().
    QLineEdit *edit(const QString &name) const { return dialog.findChild<QLineEdit *>(name); }
    hv::UpDown *upDown(const QString &name) const { return dialog.findChild<hv::UpDown *>(name); }

    // Members are destroyed in reverse order: the dialog goes first, then the settings, and the
    // folder is removed last.
    QTemporaryDir dir;
    hv::Settings settings;
    Tfrm_move dialog;
};

} // namespace

// Qt Test runs the private slots as tests and calls the slot with the same name plus _data first
// to fill the rows. A renamed test has to take its _data slot along, or it runs without its rows.
class TestTfrmMove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsByName();
    void prepareShowsTheOpening();
    void captionAndFontFromTheLanguage();
    void wideEnoughForTheCaption_data();
    void wideEnoughForTheCaption();
    void editsHoldOnlyClampedNumbers_data();
    void editsHoldOnlyClampedNumbers();
    void typedKeyByKey_data();
    void typedKeyByKey();
    void upDownWraps_data();
    void upDownWraps();
    void keysConfirmTheEnteredValues_data();
    void keysConfirmTheEnteredValues();
    void modalOkEndsTheLoop();
    void closingMovesNothing();
};

void TestTfrmMove::controlsByName()
{
    // No prepare() here: the controls and their names must exist from construction on.
    Tfrm_move dialog;
    QCOMPARE(dialog.objectName(), u"frm_move"_s);
    for (const QString &name : {u"move_lblLeft"_s, u"move_lblTop"_s})
        QVERIFY2(dialog.findChild<QLabel *>(name), qPrintable(name));
    for (const QString &name : {u"move_edtLeft"_s, u"move_edtTop"_s})
        QVERIFY2(dialog.findChild<QLineEdit *>(name), qPrintable(name));
    for (const QString &name : {u"move_updwLeft"_s, u"move_updwTop"_s})
        QVERIFY2(dialog.findChild<hv::UpDown *>(name), qPrintable(name));
    const auto *ok = dialog.findChild<QPushButton *>(u"move_btnOk"_s);
    QVERIFY(ok);
    // QDialog clicks its default button on Enter, so this has to be the OK button.
    QVERIFY(ok->isDefault());
}

void TestTfrmMove::prepareShowsTheOpening()
{
    // Start values outside the ranges come in clamped; stay-on-top follows the setting both ways.
    MoveFixture f(opening(QPoint(5000, -3)));
    // 5000 lies above the left maximum 1750 and -3 below the top minimum 0, so each axis is
    // clamped at a different end.
    QCOMPARE(f.edit(u"move_edtLeft"_s)->text(), u"1750"_s);
    QCOMPARE(f.edit(u"move_edtTop"_s)->text(), u"0"_s);
    QVERIFY(!f.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.upDown(u"move_updwTop"_s)->maximum(), 995);

    hv::MoveDialogOpening onTop = opening();
    onTop.stayOnTop = true;
    hv::LanguageLoader loader(f.settings, f.dir.path());
    // A second prepare() must replace the earlier values: the left edit goes from 1750 to 300. The
    // third call below proves that the flag is also cleared again, not just set.
    f.dialog.prepare(onTop, loader);
    QVERIFY(f.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(f.edit(u"move_edtLeft"_s)->text(), u"300"_s);
    f.dialog.prepare(opening(), loader);
    QVERIFY(!f.dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestTfrmMove::captionAndFontFromTheLanguage()
{
    MoveFixture f;
    QCOMPARE(f.dialog.windowTitle(), u"Move"_s); // no language file: the default

    const QString path = QDir(f.dir.path()).filePath(u"lang.str"_s);
    // The move_lblLeft entry is there to be ignored: the label must show leftCaption of the
    // opening, not X.
    writeBytes(path, "[ctrls]\r\nmove_caption=Position\r\nmove_lblLeft=X\r\n");
    f.settings.langFileName = path;
    hv::MoveDialogOpening scaled = opening();
    scaled.displayScale = 1.5;
    scaled.leftCaption = u"\u5de6"_s;
    scaled.topCaption = u"\u4e0a"_s;
    hv::LanguageLoader loader(f.settings, f.dir.path());
    f.dialog.prepare(scaled, loader);

    QCOMPARE(f.dialog.windowTitle(), u"Position"_s);
    // The labels come with the language table's texts, not from "ctrls".
    QCOMPARE(f.dialog.findChild<QLabel *>(u"move_lblLeft"_s)->text(), u"\u5de6"_s);
    QCOMPARE(f.dialog.findChild<QLabel *>(u"move_lblTop"_s)->text(), u"\u4e0a"_s);
    // 12 from opening() times the scale 1.5. The edit is checked as well because the size has to
    // reach the child controls.
    QCOMPARE(f.dialog.font().pixelSize(), 18);
    QCOMPARE(f.edit(u"move_edtLeft"_s)->font().pixelSize(), 18);
}

void TestTfrmMove::wideEnoughForTheCaption_data()
{
    QTest::addColumn<QString>("caption"); // move_caption of the language file; "Move": no file
    QTest::newRow("English default") << u"Move"_s;
    QTest::newRow("Japanese") << u"位置の指定"_s;
    QTest::newRow("long") << u"Where the clock window goes on the desktop"_s;
}

void TestTfrmMove::wideEnoughForTheCaption()
{
    QFETCH(QString, caption);
    MoveFixture f;
    // The row "Move" writes no file and so tests the default caption.
    if (caption != u"Move"_s) {
        const QString path = QDir(f.dir.path()).filePath(u"lang.str"_s);
        // The file holds UTF-8. The Japanese row only gets its title back unchanged if it is read
        // that way.
        writeBytes(path, "[ctrls]\r\nmove_caption=" + caption.toUtf8() + "\r\n");
        f.settings.langFileName = path;
    }
    hv::LanguageLoader loader(f.settings, f.dir.path());
    f.dialog.prepare(opening(), loader);
    f.dialog.show();
    // Widths and child geometry count only once the window is shown and its layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QCOMPARE(f.dialog.windowTitle(), caption);

    // The caption in a bold title font beside an icon and three buttons, each a square as high
    // as the title bar (a line and 3 px above and below), with 4 px around each of the five.
    // Under openbox "Move" was cut at 139 px.
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    // Bold must be set before the metrics are made, since they keep the font as it was at that
    // moment.
    title.setBold(true);
    const QFontMetrics metrics(title);
    // Four squares for the icon and buttons, five gaps with the caption. With a 40 px caption and
    // a line spacing of 15 px that is 40 + 4 * 21 + 20 = 144 px.
    const int needed = metrics.horizontalAdvance(caption) + 4 * (metrics.lineSpacing() + 6) + 5 * 4;
    QVERIFY2(f.dialog.width() >= needed, qPrintable(u"%1 px, %2 needed"_s.arg(f.dialog.width()).arg(needed)));
    // The controls stay together in the middle.
    const auto *ok = f.dialog.findChild<QPushButton *>(u"move_btnOk"_s);
    // One pixel of play for integer rounding: a button 80 px wide at x 30 in a dialog of 140 px is
    // centred, yet center() gives 69 and the half width 70.
    QVERIFY(qAbs(ok->geometry().center().x() - f.dialog.width() / 2) <= 1);
    const QRect left = f.edit(u"move_edtLeft"_s)->geometry();
    // Width added for a long caption must not open a gap between the label and its edit.
    QVERIFY(left.left() - f.dialog.findChild<QLabel *>(u"move_lblLeft"_s)->geometry().right() <= 8);
}

void TestTfrmMove::editsHoldOnlyClampedNumbers_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("above the maximum") << u"move_edtLeft"_s << u"99999"_s << u"1750"_s;
    QTest::newRow("below the minimum") << u"move_edtLeft"_s << u"-5"_s << u"60"_s;
    // Text that is no number becomes the minimum of that edit, not the start value 300.
    QTest::newRow("letters") << u"move_edtLeft"_s << u"abc"_s << u"60"_s;
    QTest::newRow("emptied") << u"move_edtTop"_s << QString() << u"0"_s;
    // 0 shows that the text was refused as a whole. Read as 1000 it would have been clamped to
    // 995.
    QTest::newRow("group separator") << u"move_edtTop"_s << u"1,000"_s << u"0"_s;
    QTest::newRow("top's own maximum") << u"move_edtTop"_s << u"1000"_s << u"995"_s;
    QTest::newRow("inside, leading zero dropped") << u"move_edtTop"_s << u"0450"_s << u"450"_s;
}

void TestTfrmMove::editsHoldOnlyClampedNumbers()
{
    QFETCH(QString, edit);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    MoveFixture f;
    QLineEdit *target = f.edit(edit);
    // As a paste over the whole text.
    target->selectAll();
    // insert() deletes the selection first, so an empty text empties the edit. The corrected text
    // must stand there at once, without Enter or a change of focus.
    target->insert(entered);
    QCOMPARE(target->text(), shown);
}

void TestTfrmMove::typedKeyByKey_data()
{
    QTest::addColumn<MoveRanges>("within");
    QTest::addColumn<QString>("keys"); // typed into the left edit over its selected text
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("past the maximum") << ranges << u"1999"_s << u"1750"_s << QPoint(1750, 200);
    // A monitor left of the primary one: the desktop starts below zero.
    QTest::newRow("negative on a desktop left of zero")
        << MoveRanges{-1920, 1915, 0, 995} << u"-5"_s << u"-5"_s << QPoint(-5, 200);
}

void TestTfrmMove::typedKeyByKey()
{
    QFETCH(MoveRanges, within);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QPoint, position);
    MoveFixture f(opening(QPoint(300, 200), within));
    QLineEdit *left = f.edit(u"move_edtLeft"_s);
    left->selectAll();
    // Keys arrive one at a time, so the lone minus of the second row must survive until its digit
    // follows.
    QTest::keyClicks(left, keys);
    QCOMPARE(left->text(), shown);
    // position() follows the typed text before anything is confirmed.
    QCOMPARE(f.dialog.position(), position);
}

void TestTfrmMove::upDownWraps_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QPoint>("initial");
    QTest::addColumn<int>("input"); // 1 up arrow, -1 down arrow, else a key pressed in the edit
    QTest::addColumn<QString>("shown");
    // Wrapping goes to the other end of the axis's own range, so Left comes back at 60 and not at
    // 0.
    QTest::newRow("up arrow at the maximum") << u"Left"_s << QPoint(1750, 0) << 1 << u"60"_s;
    QTest::newRow("down arrow at the minimum") << u"Left"_s << QPoint(60, 0) << -1 << u"1750"_s;
    QTest::newRow("up arrow inside") << u"Top"_s << QPoint(60, 994) << 1 << u"995"_s;
    QTest::newRow("Up key at the maximum") << u"Top"_s << QPoint(60, 995) << int(Qt::Key_Up) << u"0"_s;
    QTest::newRow("Down key") << u"Left"_s << QPoint(1000, 0) << int(Qt::Key_Down) << u"999"_s;
}

void TestTfrmMove::upDownWraps()
{
    QFETCH(QString, axis);
    QFETCH(QPoint, initial);
    QFETCH(int, input);
    QFETCH(QString, shown);
    MoveFixture f(opening(initial));
    QLineEdit *edit = f.edit(u"move_edt"_s + axis);
    // One column can hold both kinds of input because Qt's codes for the arrow keys are far from 1
    // and -1.
    if (input == 1 || input == -1) {
        const hv::UpDown *arrows = f.upDown(u"move_updw"_s + axis);
        QTest::mouseClick(input == 1 ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    } else {
        QTest::keyClick(edit, Qt::Key(input));
    }
    QCOMPARE(edit->text(), shown);
}

void TestTfrmMove::keysConfirmTheEnteredValues_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    // Escape does not cancel this dialog: it confirms the values just as Enter does.
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TestTfrmMove::keysConfirmTheEnteredValues()
{
    QFETCH(Qt::Key, key);
    MoveFixture f;
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QSignalSpy confirmed(&f.dialog, &Tfrm_move::moveConfirmed);
    QLineEdit *top = f.edit(u"move_edtTop"_s);
    top->selectAll();
    QTest::keyClicks(top, u"512"_s);

    QTest::keyClick(top, key);

    // Exactly one signal: a key handled both by the edit and by the dialog would confirm twice.
    QCOMPARE(confirmed.size(), 1);
    // Only the top was typed; the left keeps its start value 300.
    QCOMPARE(confirmed.first().first().toPoint(), QPoint(300, 512));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), int(QDialog::Accepted));
}

void TestTfrmMove::modalOkEndsTheLoop()
{
    MoveFixture f;
    QSignalSpy confirmed(&f.dialog, &Tfrm_move::moveConfirmed);
    // Queued before exec(), which returns only when the dialog ends. The timer fires inside that
    // loop; without it the test would hang.
    QTimer::singleShot(0, &f.dialog, [&f] { QTest::keyClick(&f.dialog, Qt::Key_Escape); });
    QCOMPARE(f.dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.first().first().toPoint(), QPoint(300, 200));
}

void TestTfrmMove::closingMovesNothing()
{
    // The title bar's close button and the clock's deactivation close without OK.
    MoveFixture f;
    f.dialog.show();
    QSignalSpy confirmed(&f.dialog, &Tfrm_move::moveConfirmed);
    // In a plain QDialog both Escape and closing lead to reject(). This dialog must tell them
    // apart, since Escape confirms and closing must not.
    QVERIFY(f.dialog.close());
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(confirmed.size(), 0);
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestTfrmMove)
#include "tst_tfrm_move.moc"
