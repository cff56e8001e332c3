/*
 * Checks the message window, which shows a mark, up to three lines and an OK button, and for an
 * alarm also Snooze. The same Tfrm_msg serves one message after another: showMessage() sets texts,
 * mark and style and shows it, and a key, a click or closeMessage() hides it until the next call.
 * The signal tells the ways of closing apart: okClicked, snoozeClicked or, after closeMessage(),
 * no okClicked. Expected sizes and places come from the program's own layout and position
 * functions, with a few relations checked independently.
 */
#include "clock/core/window/displayscale.h"
#include "clock/core/alarms/messagelayout.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/dialogfont.h"
#include "clock/platform/fake/fakewindowmanagerhints.h"
#include "clock/ui/tfrm_msg.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::MessageTexts;

namespace {

const MessageTexts threeLines{u"Standard timer 1"_s, u"It is time."_s, u"07 h 00 m 00 s"_s, u"Get up"_s};

// The font height of -12 comes out as 12 pixels at scale 1.0 and 18 at 1.5. The two rectangles
// stay the same at either scale.
hv::MessageStyle style(double scale = 1.0)
{
    hv::MessageStyle style;
    style.font = {QString(), -12};
    style.displayScale = scale;
    style.mainWindow = QRect(100, 100, 200, 150);
    style.workArea = QRect(0, 0, 800, 560);
    return style;
}

// A missing child gives a null rectangle, so a renamed widget ends in a failed comparison instead
// of a crash. The rectangle is relative to the child's parent.
QRect geometryOf(const hv::Tfrm_msg &window, const QString &name)
{
    const auto *child = window.findChild<QWidget *>(name);
    return child ? child->geometry() : QRect();
}

} // namespace

class TestFrmMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometryFollowsTheLayout_data();
    void geometryFollowsTheLayout();
    void textsArePlain();
    void keysPressOk_data();
    void keysPressOk();
    void secondMessageReplacesTheFirst();
    void closeMessageHidesWithoutOk();
    void snoozeOnlyOnAnAlarm();
    void takesClicksOverAModalDialog();
    void asksForACloseButtonOnly();
    void settingsOfTheMoment();
};

void TestFrmMsg::geometryFollowsTheLayout_data()
{
    QTest::addColumn<MessageTexts>("texts");
    QTest::addColumn<double>("scale");

    MessageTexts twoLines = threeLines;
    twoLines.line3.clear();
    MessageTexts longCaption = threeLines;
    longCaption.caption = u"A caption much longer than any of the three lines below it"_s;
    // Three texts at two scales make six rows. twoLines leaves line3 empty, which moves OK up;
    // longCaption makes the caption longer than the lines, so the width has to follow it.
    for (const double scale : {1.0, 1.5}) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow("three lines" + at) << threeLines << scale;
        QTest::newRow("two lines" + at) << twoLines << scale;
        QTest::newRow("long caption" + at) << longCaption << scale;
    }
}

void TestFrmMsg::geometryFollowsTheLayout()
{
    QFETCH(MessageTexts, texts);
    QFETCH(double, scale);

    hv::Tfrm_msg window;
    // After the texts come the mark's cell, the value closeOnActivate() reports and, where given,
    // whether Snooze is offered; left out, the last counts as false.
    window.showMessage({texts, 4, false}, style(scale));

    QCOMPARE(window.font().pixelSize(), int(12 * scale));
    // The expected layout is computed from the same font and texts, so comparing with it shows
    // that the widgets sit where the layout puts them, not that the layout itself is right.
    const QFont font = hv::dialogFont(style(scale).font, scale, QFont());
    const hv::MessageLayout layout = hv::layOutMessage(texts, hv::messageMeasure(font), scale);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    // Room for the bold caption beside the frame's window icon and close button.
    QVERIFY(window.width() >= boldMetrics.horizontalAdvance(texts.caption) + 2 * boldMetrics.height());

    QVERIFY(window.isVisible());
    QCOMPARE(window.size(), layout.client);
    QCOMPARE(geometryOf(window, u"msg_lbl1"_s), layout.lines[0]);
    QCOMPARE(geometryOf(window, u"msg_lbl2"_s), layout.lines[1]);
    QCOMPARE(geometryOf(window, u"msg_lbl3"_s), layout.lines[2]);
    QCOMPARE(geometryOf(window, u"msg_mark"_s), layout.mark);
    // QRect::right() is the last column inside, hence the - 1 in the right margin below. In a
    // window 201 wide, a button 80 wide at 60 ends at 139 and has margins of 60 and 61; the odd
    // pixel is why a difference of 1 passes.
    const QRect ok = geometryOf(window, u"msg_btnOk"_s);
    QCOMPARE(ok, layout.ok);
    // Independently of the layout: OK centred, s(16) below the last line that has text.
    QVERIFY(qAbs(ok.left() - (window.width() - ok.right() - 1)) <= 1);
    // The label's bottom() is its last row inside, so + 1 gives the first row below it, where the
    // gap begins.
    const QRect last = geometryOf(window, texts.line3.isEmpty() ? u"msg_lbl2"_s : u"msg_lbl3"_s);
    QCOMPARE(ok.top(), last.bottom() + 1 + hv::scaledByDisplay(16, scale));
    QCOMPARE(window.windowTitle(), texts.caption);
    QCOMPARE(window.findChild<QLabel *>(u"msg_lbl2"_s)->text(), texts.line2);
}

void TestFrmMsg::textsArePlain()
{
    // Qt's automatic text format would take strings such as these for rich text and show a bold x
    // or a link in place of the tags.
    const MessageTexts markup{u"<i>c</i>"_s, u"<b>x</b>"_s, u"<a href=\"y\">y</a>"_s, u"&amp;"_s};
    hv::Tfrm_msg window;
    window.showMessage({markup, 1, false}, style());

    const auto labels = window.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 5);
    for (const QLabel *label : labels)
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(window.findChild<QLabel *>(u"msg_lbl1"_s)->text(), u"<b>x</b>"_s);
    QCOMPARE(window.findChild<QLabel *>(u"msg_lblC"_s)->text(), u"<i>c</i>"_s);
    // The literal text is measured: the tags widen the label.
    const QFontMetrics metrics(window.font());
    QCOMPARE(geometryOf(window, u"msg_lbl1"_s).width(), metrics.horizontalAdvance(u"<b>x</b>"_s));
}

void TestFrmMsg::keysPressOk_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("toFocus"); // to the focused OK button, or to the window itself

    for (const bool toFocus : {true, false}) {
        const QByteArray where = toFocus ? " on OK" : " on the window";
        QTest::newRow("Enter" + where) << Qt::Key_Enter << toFocus;
        QTest::newRow("Return" + where) << Qt::Key_Return << toFocus;
        QTest::newRow("Escape" + where) << Qt::Key_Escape << toFocus;
    }
}

void TestFrmMsg::keysPressOk()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, toFocus);

    hv::Tfrm_msg window;
    QSignalSpy ok(&window, &hv::Tfrm_msg::okClicked);
    // The third value is true here so that the last check can show that closing resets it.
    window.showMessage({threeLines, 1, true}, style());
    QVERIFY(window.closeOnActivate());

    QWidget *target = toFocus ? static_cast<QWidget *>(window.findChild<QPushButton *>(u"msg_btnOk"_s)) : &window;
    QTest::keyClick(target, key);

    // Exactly one: a key acted on by the button and then by the window as well would count two.
    QCOMPARE(ok.count(), 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.closeOnActivate());
}

void TestFrmMsg::secondMessageReplacesTheFirst()
{
    hv::Tfrm_msg window;
    QSignalSpy ok(&window, &hv::Tfrm_msg::okClicked);
    window.showMessage({threeLines, 4, true}, style());
    const QSize first = window.size();
    const QImage firstMark = window.findChild<QLabel *>(u"msg_mark"_s)->pixmap().toImage();

    // Fewer lines than the first message, so text left over in msg_lbl3 would show up below.
    const MessageTexts second{u"Sound error"_s, u"The file cannot be played, so this line is long."_s, {}, {}};
    window.showMessage({second, 1, false}, style());

    QVERIFY(window.isVisible());
    QCOMPARE(window.texts(), second);
    QCOMPARE(window.windowTitle(), second.caption);
    QCOMPARE(window.findChild<QLabel *>(u"msg_lbl3"_s)->text(), QString());
    QVERIFY(window.size() != first);
    QVERIFY(window.findChild<QLabel *>(u"msg_mark"_s)->pixmap().toImage() != firstMark);
    QVERIFY(!window.closeOnActivate());
    QCOMPARE(ok.count(), 0);
    // One window: the labels were reused, not added.
    QCOMPARE(window.findChildren<QLabel *>().size(), 5);
    QCOMPARE(window.findChildren<QPushButton *>().size(), 2); // OK and Snooze

    // A cell beyond the strip shows cell 0 rather than nothing.
    window.showMessage({second, 0, false}, style());
    const QImage cell0 = window.findChild<QLabel *>(u"msg_mark"_s)->pixmap().toImage();
    // Two null images compare equal, so without this check the comparison after the next message
    // could pass with no picture at all.
    QVERIFY(!cell0.isNull());
    window.showMessage({second, 13, false}, style());
    QCOMPARE(window.findChild<QLabel *>(u"msg_mark"_s)->pixmap().toImage(), cell0);
}

// A modal dialog (the options) blocks the application's other windows: a message shown
// meanwhile belongs to the dialog, so a click reaches its OK through the window system.
void TestFrmMsg::takesClicksOverAModalDialog()
{
    hv::Tfrm_msg window;
    QSignalSpy ok(&window, &hv::Tfrm_msg::okClicked);
    QDialog dialog;
    QWindow *owner = nullptr;
    // Queued before exec(), so it runs in the dialog's event loop while the dialog is modal. The
    // owner is read there, while both windows are up, and reject() then lets exec() return.
    QTimer::singleShot(0, &dialog, [&] {
        window.showMessage({threeLines, 0, false}, style());
        owner = window.windowHandle()->transientParent();
        const auto *button = window.findChild<QPushButton *>(u"msg_btnOk"_s);
        // Sent to the QWindow, so it takes the path of window-system input, where a modal dialog's
        // block applies; QTest hands a click on a widget straight to that widget. The button's
        // geometry serves as the position in the window.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(owner, dialog.windowHandle());
    QCOMPARE(ok.size(), 1);
    QVERIFY(!window.isVisible());

    // Without a modal dialog the message stands on its own again.
    window.showMessage({threeLines, 0, false}, style());
    QCOMPARE(window.windowHandle()->transientParent(), nullptr);
}

void TestFrmMsg::asksForACloseButtonOnly()
{
    // Declared before the window, which is given its address, and so destroyed after it.
    hv::FakeWindowManagerHints hints;
    hv::Tfrm_msg window(&hints);
    window.showMessage({threeLines, 0, false}, style());
    QCOMPARE(hints.noticeMarks, 1);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A second message in the shown window changes nothing of its frame; after a close the
    // next show asks again, since a window manager reads the type when the window comes.
    window.showMessage({threeLines, 0, false}, style());
    QCOMPARE(hints.noticeMarks, 1);
    window.closeMessage();
    window.showMessage({threeLines, 0, false}, style());
    QCOMPARE(hints.noticeMarks, 2);
}

// A timer's alarm offers Snooze beside OK; it closes the window as OK does and says so on its
// own signal. A notice shows OK alone.
void TestFrmMsg::snoozeOnlyOnAnAlarm()
{
    hv::Tfrm_msg window;
    QSignalSpy ok(&window, &hv::Tfrm_msg::okClicked);
    QSignalSpy snoozed(&window, &hv::Tfrm_msg::snoozeClicked);
    hv::MessageStyle alarmStyle = style();
    alarmStyle.snoozeCaption = u"&Snooze"_s;
    window.showMessage({threeLines, 4, false, true}, alarmStyle);
    auto *snooze = window.findChild<QPushButton *>(u"msg_btnSnooze"_s);
    QVERIFY(snooze && snooze->isVisible());
    QCOMPARE(snooze->text(), u"&Snooze"_s);
    const QRect okButton = geometryOf(window, u"msg_btnOk"_s);
    QCOMPARE(snooze->geometry().top(), okButton.top());
    QVERIFY(snooze->geometry().left() > okButton.right());
    // With Snooze showing, the pair is centred rather than OK alone: the left margin is measured
    // to OK, the right one to Snooze.
    QVERIFY(qAbs(okButton.left() - (window.width() - snooze->geometry().right() - 1)) <= 1);
    // Return still means OK.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(snoozed.count(), 0);

    // Return hid the window, so it is shown again for the click. The counters run on: snoozed goes
    // from 0 to 1 while ok stays at the 1 from before.
    window.showMessage({threeLines, 4, false, true}, alarmStyle);
    QTest::mouseClick(snooze, Qt::LeftButton);
    QCOMPARE(snoozed.count(), 1);
    QCOMPARE(ok.count(), 1);
    QVERIFY(!window.isVisible());

    // The style still carries the Snooze caption, but the fourth value is left out: the message
    // decides about the button, not the caption. The size, too, must fall back to the layout
    // without Snooze.
    window.showMessage({threeLines, 1, true}, alarmStyle);
    QVERIFY(!snooze->isVisible());
    QCOMPARE(window.size(), hv::layOutMessage(threeLines, hv::messageMeasure(window.font()), 1.0).client);
}

void TestFrmMsg::closeMessageHidesWithoutOk()
{
    hv::Tfrm_msg window;
    QSignalSpy ok(&window, &hv::Tfrm_msg::okClicked);
    window.showMessage({threeLines, 1, true}, style());

    window.closeMessage();

    QVERIFY(!window.isVisible());
    QVERIFY(!window.closeOnActivate());
    QCOMPARE(ok.count(), 0);
    // Closing leaves the texts in place, readable from the hidden window.
    QCOMPARE(window.texts(), threeLines);
}

void TestFrmMsg::settingsOfTheMoment()
{
    hv::Settings settings;
    settings.frmTopCheck = 1;
    settings.transMsgCheck = 1;
    // 128 of 255 is an opacity of about 0.502; with the default settings further down the window
    // must be back at 1.0.
    settings.transMsgCount = 128;
    settings.messagePos = 1;
    const QRect mainWindow(100, 100, 200, 150);
    const QRect workArea(0, 0, 800, 560);
    hv::Tfrm_msg window;
    window.showMessage({threeLines, 1, false}, hv::messageStyle(hv::LanguageTable(), settings, 1.0, mainWindow, workArea));

    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.windowOpacity(), 128 / 255.0);
    // frameGeometry() and pos() both include the window frame, so the position is worked out from
    // the outer size; the client size would give another place wherever the window has
    // decorations.
    QCOMPARE(window.pos(), hv::messagePosition(window.frameGeometry().size(), 1, mainWindow, workArea));

    // Changed options show the next time, in the same window.
    window.showMessage({threeLines, 1, false}, hv::messageStyle(hv::LanguageTable(), hv::Settings(), 1.0, mainWindow, workArea));
    QVERIFY(window.isVisible());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.windowOpacity(), 1.0);
    QCOMPARE(window.pos(), hv::messagePosition(window.frameGeometry().size(), 0, mainWindow, workArea));
}

QTEST_MAIN(TestFrmMsg)
#include "tst_frm_msg.moc"
