/*
 * Checks the size, place and opacity of a message window as plain arithmetic, without opening one.
 * Texts, a font measure and a scale go into layOutMessage and rectangles come out; messagePosition
 * then places a window of a given size on the main window or in the work area. The font measure is
 * passed in as a function and a line height, so a made-up font makes each expected pixel
 * calculable by hand.
 */
#include "clock/core/alarms/messagelayout.h"
#include "clock/core/settings/settings.h"
#include "clock/core/window/windowopacity.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A font where every character is equally wide, so expected sizes follow by hand.
hv::TextMeasure fixedPitch(int charWidth, int lineHeight)
{
    // The title font's members are not set here, and the layout then measures the caption in this
    // font too: the "long caption" row expects 40 x 7 + 32 + 2 x (13 + 4) = 346.
    return {[charWidth](QStringView text) { return int(text.size()) * charWidth; }, lineHeight};
}

const hv::MessageTexts threeLines{u"Standard timer 1"_s, u"It is time."_s, u"07 h 00 m 00 s"_s, u"Get up"_s};

// Works on a copy, so the shared threeLines stays unchanged for the other rows.
hv::MessageTexts withLine3(hv::MessageTexts texts, const QString &line3)
{
    texts.line3 = line3;
    return texts;
}

hv::MessageTexts withCaption(hv::MessageTexts texts, const QString &caption)
{
    texts.caption = caption;
    return texts;
}

} // namespace

class TestMessageLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void snoozeBesideOk_data();
    void snoozeBesideOk();
    void captionInTheTitleFont_data();
    void captionInTheTitleFont();
    void position_data();
    void position();
    void opacity();
};

// Expected values by hand from the formulas: s(16) margins, lines from x = s(64) spaced s(4),
// width max(s(240), caption + s(32) + 2 x (title line + s(4)) for the frame's two buttons, line
// right + s(16)), OK s(75) x s(25) centred s(16) below the last line, client ending s(8) below
// OK. At 1.5: 24, 96, 6, 360, 48, 112, 37, 12.
void TestMessageLayout::layout_data()
{
    QTest::addColumn<hv::MessageTexts>("texts");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("line2");
    QTest::addColumn<QRect>("ok");

    const QString longCaption(40, u'c');
    const QString longLine(30, u'x');

    // The lines start at 16, 33 and 50 and the last ends at 63. OK follows at 63 + 16 = 79, and
    // the client ends at 79 + 25 + 8 = 112. OK's left edge is (240 - 75) / 2, rounded down to 82.
    QTest::newRow("three lines") << threeLines << 7 << 13 << 1.0 //
                                 << QSize(240, 112) << QRect(64, 33, 98, 13) << QRect(82, 79, 75, 25);
    // An empty third line takes up no room: the text ends at 46, so OK and the bottom edge rise by
    // 17, one line and its gap.
    QTest::newRow("two lines") << withLine3(threeLines, {}) << 7 << 13 << 1.0 //
                               << QSize(240, 95) << QRect(64, 33, 98, 13) << QRect(82, 62, 75, 25);
    QTest::newRow("long caption") << withCaption(threeLines, longCaption) << 7 << 13 << 1.0 //
                                  << QSize(346, 112) << QRect(64, 33, 98, 13) << QRect(135, 79, 75, 25);
    // The line's right edge decides the width: 64 + 30 x 7 + 16 = 290.
    QTest::newRow("long line") << withLine3(threeLines, longLine) << 7 << 13 << 1.0 //
                               << QSize(290, 112) << QRect(64, 33, 98, 13) << QRect(107, 79, 75, 25);
    QTest::newRow("nothing to say") << hv::MessageTexts{} << 7 << 13 << 1.0 //
                                    << QSize(240, 95) << QRect(64, 33, 0, 13) << QRect(82, 62, 75, 25);
    // Scaled sizes are rounded down: 75 x 1.5 = 112.5 becomes 112 and 25 x 1.5 = 37.5 becomes 37.
    // The lines start at 24, 49 and 74, so OK stands at 93 + 24 = 117.
    QTest::newRow("three lines at 1.5") << threeLines << 10 << 19 << 1.5 //
                                        << QSize(360, 166) << QRect(96, 49, 140, 19) << QRect(124, 117, 112, 37);
    QTest::newRow("two lines at 1.5") << withLine3(threeLines, {}) << 10 << 19 << 1.5 //
                                      << QSize(360, 141) << QRect(96, 49, 140, 19) << QRect(124, 92, 112, 37);
    QTest::newRow("long caption at 1.5") << withCaption(threeLines, longCaption) << 10 << 19 << 1.5 //
                                         << QSize(498, 166) << QRect(96, 49, 140, 19) << QRect(193, 117, 112, 37);
}

void TestMessageLayout::layout()
{
    QFETCH(hv::MessageTexts, texts);
    QFETCH(int, charWidth);
    QFETCH(int, lineHeight);
    QFETCH(double, scale);
    QFETCH(QSize, client);
    QFETCH(QRect, line2);
    QFETCH(QRect, ok);

    const hv::MessageLayout layout = hv::layOutMessage(texts, fixedPitch(charWidth, lineHeight), scale);
    QCOMPARE(layout.client, client);
    QCOMPARE(layout.lines[1], line2);
    QCOMPARE(layout.ok, ok);
    // The mark keeps its picture's size beside the first line.
    const int margin = scale == 1.0 ? 16 : 24;
    QCOMPARE(layout.mark, QRect(margin, margin, 32, 32));
    QCOMPARE(layout.lines[0].top(), margin);
}

// Snooze stands s(8) right of OK, at least as wide and as wide as its caption (without the
// mnemonic's '&') + s(16); the two are centred together, and the window widens to hold them.
void TestMessageLayout::snoozeBesideOk_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<QRect>("snooze");

    // The caption needs 6 x 7 + 16 = 58, less than OK's 75, so both are 75 wide. Together they
    // take 75 + 8 + 75 = 158, which leaves 41 on either side.
    QTest::newRow("English") << u"&Snooze"_s << 7 << 13 << 1.0 //
                             << QSize(240, 112) << QRect(41, 79, 75, 25) << QRect(124, 79, 75, 25);
    QTest::newRow("Japanese") << u"スヌーズ(&S)"_s << 7 << 13 << 1.0 //
                              << QSize(240, 112) << QRect(41, 79, 75, 25) << QRect(124, 79, 75, 25);
    // The doubled & counts as one character, which makes 22: 22 x 7 + 16 = 170. The window grows
    // to 16 + 75 + 8 + 170 + 16 = 285.
    QTest::newRow("wide caption, a literal &") << u"&&Snooze and wait a bit"_s << 7 << 13 << 1.0 //
                                               << QSize(285, 112) << QRect(16, 79, 75, 25) << QRect(99, 79, 170, 25);
    QTest::newRow("at 1.5") << u"&Snooze"_s << 10 << 19 << 1.5 //
                            << QSize(360, 166) << QRect(62, 117, 112, 37) << QRect(186, 117, 112, 37);
}

void TestMessageLayout::snoozeBesideOk()
{
    QFETCH(QString, caption);
    QFETCH(int, charWidth);
    QFETCH(int, lineHeight);
    QFETCH(double, scale);

    // The fourth argument brings in the Snooze button. Without it, as in layout(), OK is centred
    // alone.
    const hv::MessageLayout layout = hv::layOutMessage(threeLines, fixedPitch(charWidth, lineHeight), scale, caption);
    // QTEST compares with the named column of the current row directly, so these columns need no
    // QFETCH.
    QTEST(layout.client, "client");
    QTEST(layout.ok, "ok");
    QTEST(layout.snooze, "snooze");
    QVERIFY(!layout.ok.intersects(layout.snooze));
    // QRect::right() is the last pixel inside the rectangle, hence the extra - 1 for the gap on
    // the right. One pixel of difference is allowed, as an odd remainder cannot be halved.
    QVERIFY(qAbs(layout.ok.left() - (layout.client.width() - layout.snooze.right() - 1)) <= 1);
}

// The title bar's font decides the caption's room; the lines keep the window's font.
void TestMessageLayout::captionInTheTitleFont_data()
{
    QTest::addColumn<int>("titleCharWidth");
    QTest::addColumn<int>("titleLineHeight");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("clientWidth");

    QTest::newRow("wider title font") << 9 << 15 << 1.0 << 40 * 9 + 32 + 2 * (15 + 4);
    QTest::newRow("narrower title font") << 5 << 11 << 1.0 << 40 * 5 + 32 + 2 * (11 + 4);
    // At 1.5 the 32 becomes 48 and the gap of 4 becomes 6, while the font's own sizes are used as
    // they are.
    QTest::newRow("wider title font at 1.5") << 13 << 22 << 1.5 << 40 * 13 + 48 + 2 * (22 + 6);
    // 40 x 1 + 32 + 2 x (15 + 4) is 110, so the minimum of 240 decides.
    QTest::newRow("short caption keeps the minimum") << 1 << 15 << 1.0 << 240;
}

void TestMessageLayout::captionInTheTitleFont()
{
    QFETCH(int, titleCharWidth);
    QFETCH(int, titleLineHeight);
    QFETCH(double, scale);
    QFETCH(int, clientWidth);

    hv::TextMeasure measure = fixedPitch(7, 13);
    // Replaces the measure for the caption alone; the window font stays at 7 by 13 in each row.
    measure.titleWidth = [titleCharWidth](QStringView text) { return int(text.size()) * titleCharWidth; };
    measure.titleLineHeight = titleLineHeight;
    const hv::MessageLayout layout = hv::layOutMessage(withCaption(threeLines, QString(40, u'c')), measure, scale);
    QCOMPARE(layout.client.width(), clientWidth);
    QCOMPARE(layout.caption.width(), 40 * titleCharWidth);
    // The lines are measured in the window's own font.
    QCOMPARE(layout.lines[1].width(), 14 * 7);
}

void TestMessageLayout::position_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("messagePos");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("expected");

    const QRect primary(0, 0, 1920, 1040);
    // With messagePos 1 the centres meet: 100 + 100 - 120 = 80 across and 100 + 75 - 56 = 119
    // down.
    QTest::newRow("on the main window") << QSize(240, 112) << 1 << QRect(100, 100, 200, 150) << primary
                                        << QPoint(80, 119);
    // With messagePos 0 the main window's place plays no part: (1920 - 240) / 2 = 840 and (1040 -
    // 112) / 2 = 464.
    QTest::newRow("on the monitor") << QSize(240, 112) << 0 << QRect(100, 100, 200, 150) << primary
                                    << QPoint(840, 464);
    // The work area's own origin has to be added: 1920 + (1280 - 240) / 2 = 2440.
    QTest::newRow("second monitor") << QSize(240, 112) << 0 << QRect(2000, 100, 200, 150)
                                    << QRect(1920, 0, 1280, 984) << QPoint(2440, 436);
    // Centring would give 1780, 994. The result is pulled back until the window's far edges touch
    // those of the work area, at 1920 - 240 and 1040 - 112.
    QTest::newRow("main window in a corner") << QSize(240, 112) << 1 << QRect(1800, 1000, 200, 100) << primary
                                             << QPoint(1680, 928);
    QTest::newRow("main window off the left") << QSize(240, 112) << 1 << QRect(-150, -40, 100, 60) << primary
                                              << QPoint(0, 0);
    // A window that cannot fit keeps its top left corner in the work area and runs over on the
    // right and at the bottom.
    QTest::newRow("bigger than the work area") << QSize(2000, 1100) << 0 << QRect(100, 100, 200, 150) << primary
                                               << QPoint(0, 0);
}

void TestMessageLayout::position()
{
    QFETCH(QSize, window);
    QFETCH(int, messagePos);
    QFETCH(QRect, mainWindow);
    QFETCH(QRect, workArea);
    QFETCH(QPoint, expected);

    QCOMPARE(hv::messagePosition(window, messagePos, mainWindow, workArea), expected);
}

void TestMessageLayout::opacity()
{
    // In fresh settings transMsgCheck is off, so the count of 128 has no effect until the check is
    // set.
    hv::Settings settings;
    settings.transMsgCount = 128;
    QCOMPARE(hv::messageWindowOpacity(settings), 1.0);
    settings.transMsgCheck = 1;
    QCOMPARE(hv::messageWindowOpacity(settings), 128 / 255.0);
    // A count edited below its range in the file still leaves the window visible.
    settings.transMsgCount = 0;
    // The count of 0 is raised to 16 before it is divided by 255.
    QCOMPARE(hv::messageWindowOpacity(settings), 16 / 255.0);
}

// The functions tested work on plain values such as QSize and QRect, so no application object is
// created.
QTEST_APPLESS_MAIN(TestMessageLayout)
#include "tst_messagelayout.moc"
