/*
 * Draws analogue clocks into small images and checks single pixels, or sums of colour, against
 * geometry worked out by hand or by QPainter. A data row supplies a style group; the helpers pad
 * it to a full style string, put it in a skin whose pens are red and brushes green, and render it
 * for a chosen time on a plain background. Colour therefore tells outline, fill and untouched
 * background apart. The last test skips skin and clock and compares the convex outline geometry
 * directly with QPainter's stroke.
 */
#include "skin/render/analogclock.h"
#include "skin/render/convexoutline.h"
#include "skinfixture.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// Pen and brush each use one colour channel and black uses none, so the red sum of an image
// measures pen ink alone and the green sum brush ink alone.
const QRgb black = qRgb(0, 0, 0);
const QRgb pen = qRgb(255, 0, 0);
const QRgb brush = qRgb(0, 255, 0);

// A style string of `count` groups of `size` zeros, group `index` replaced by `group`.
QByteArray style(int size, int count, int index, const QByteArray &group)
{
    // style(4, 3, 0, "1120") gives "1120_0000_0000". The group's length is not checked, which lets
    // chips(2, "0abc") build a short one.
    QByteArrayList groups;
    for (int i = 0; i < count; ++i)
        groups << (i == index ? group : QByteArray(size, '0'));
    return groups.join('_');
}

// Needle groups come in pairs per hand: index hand * 2 is the needle, the next one its root. The
// digits are used, design (1 filled, 2 outlined), shape, two for pen width, two for overall width,
// then reach as two-digit numerator and denominator: 11202100102 is a filled triangle, pen 2.5,
// width 10, reach 1/2.
QByteArray needles(int index, const QByteArray &group) { return style(11, 6, index, group); }
// Used, design and a two-digit diameter: 1120 is a filled circle 20 across.
QByteArray centres(int index, const QByteArray &group) { return style(4, 3, index, group); }
// Used, design, shape, reversed, two-digit width and reach: 1111300102 is a filled circle 30 wide,
// at half reach on the side opposite the hand.
QByteArray chips(int index, const QByteArray &group) { return style(10, 3, index, group); }
// Used, picture number from 1, reverse, reach: 1300102 is the third picture at half reach. There
// is no pen or width, as the picture brings its own size.
QByteArray pictures(int index, const QByteArray &group) { return style(7, 3, index, group); }

// A skin with clock 1 in `box`, nothing used yet, every pen red and every brush green.
hv::SkinModel clockSkin(QRect box)
{
    hv::SkinModel skin;
    for (int k = 0; k < hv::analogClockCount; ++k) {
        // Clocks stand edge to edge: with a 100 wide box at 0 they start at x = 0, 100 and 200.
        skin.analogPos[size_t(k)] = box.topLeft() + QPoint(k * box.width(), 0);
        skin.analogWidth[size_t(k)] = box.width();
        skin.analogHeight[size_t(k)] = box.height();
        for (auto *table : {&skin.needlePen, &skin.centrePen, &skin.chipPen})
            fixture::setClockColour(*table, k, pen);
        for (auto *table : {&skin.needleBrush, &skin.centreBrush, &skin.chipBrush})
            fixture::setClockColour(*table, k, brush);
    }
    skin.analogMode[0] = hv::DisplayOpaque;
    return skin;
}

hv::AnalogInput at(QTime time, bool smooth = false)
{
    hv::AnalogInput input;
    // The hour stays in 24-hour form, so the row for 15:00 checks that the drawing itself folds it
    // onto 3:00.
    input.reading.clockHour = time.hour();
    input.reading.clockMinute = time.minute();
    input.reading.clockSecond = time.second();
    input.reading.clockMillisecond = time.msec();
    input.handsSmooth = smooth;
    return input;
}

QImage drawn(const hv::SkinModel &skin, const hv::AnalogInput &input, QSize size, QRgb background = black)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(background);
    hv::drawAnalogClocks(frame, skin, input);
    return frame;
}

QRgb pixelAt(const QImage &frame, QPointF p)
{
    // Pixel x covers the range from x to x + 1, so floor finds the pixel that contains the point;
    // rounding would pick a neighbour for 57.5.
    return frame.pixel(int(std::floor(p.x())), int(std::floor(p.y())));
}

void comparePixels(const QImage &frame, const QList<QPoint> &points, QRgb expected, const char *what)
{
    for (const QPoint p : points) {
        if ((frame.pixel(p) & RGB_MASK) != (expected & RGB_MASK)) {
            const QString message = u"%1 at (%2, %3): %4"_s.arg(QLatin1StringView(what)).arg(p.x()).arg(p.y())
                                        .arg(frame.pixel(p) & RGB_MASK, 6, 16, QLatin1Char('0'));
            // QFAIL leaves only this function; the calling test goes on with its next comparison.
            QFAIL(qPrintable(message));
        }
    }
}

const QRect square100(0, 0, 100, 100);

} // namespace

class TestAnalogClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void needleDirection_data();
    void needleDirection();
    void rootOppositeNeedle_data();
    void rootOppositeNeedle();
    void polygonNeedles_data();
    void polygonNeedles();
    void centreAndChips_data();
    void centreAndChips();
    void handPicture_data();
    void handPicture();
    void modesAndCountdown_data();
    void modesAndCountdown();
    void damagedStyleStopsLaterClocks_data();
    void damagedStyleStopsLaterClocks();
    void lineMatchesRoundCapPen_data();
    void lineMatchesRoundCapPen();
    void outlineAsFillsMatchesStroking_data();
    void outlineAsFillsMatchesStroking();
};

void TestAnalogClock::needleDirection_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<int>("hand");
    QTest::addColumn<QByteArray>("length");
    QTest::addColumn<double>("degrees");

    // The wide box tells apart horizontal and vertical reach, which scale with half the width and
    // half the height. At 1:30 and full reach the tip is at (100 + 85 * 0.707, 57.5 - 42.5 *
    // 0.707), about (160, 27), not on a 45 degree line.
    const QRect wide(15, 15, 170, 85);
    const QTime tenTwenty(10, 20, 30, 500);
    QTest::newRow("3:00, square") << square100 << QTime(3, 0) << false << 0 << QByteArray("0102") << 90.0;
    QTest::newRow("15:00 as 3:00") << square100 << QTime(15, 0) << false << 0 << QByteArray("0102") << 90.0;
    // The hour hand moves with the minutes even when smooth is off: 6.5 * 30 = 195 degrees.
    QTest::newRow("6:30, 15 degrees past six") << square100 << QTime(6, 30) << false << 0 << QByteArray("0102") << 195.0;
    QTest::newRow("170x85 at 3:00") << wide << QTime(3, 0) << false << 0 << QByteArray("0101") << 90.0;
    QTest::newRow("170x85 at 12:00") << wide << QTime(0, 0) << false << 0 << QByteArray("0101") << 0.0;
    QTest::newRow("170x85 at 1:30") << wide << QTime(1, 30) << false << 0 << QByteArray("0101") << 45.0;
    // Long hands, so that half a minute or half a second (3 degrees) moves the tip by 5 pixels.
    const QRect large(10, 10, 200, 200);
    // With 30.5 seconds gone the minute hand stands at about 20.5 * 6 = 123 degrees, the second
    // hand at 30.5 * 6 = 183.
    QTest::newRow("smooth minute 20.5") << large << tenTwenty << true << 1 << QByteArray("0101") << 123.0;
    QTest::newRow("smooth second 30.5") << large << tenTwenty << true << 2 << QByteArray("0101") << 183.0;
    QTest::newRow("stepping minute 20") << square100 << tenTwenty << false << 1 << QByteArray("0304") << 120.0;
    QTest::newRow("stepping second 30") << square100 << tenTwenty << false << 2 << QByteArray("0304") << 180.0;
    QTest::newRow("second 45, left axis") << square100 << QTime(0, 0, 45) << false << 2 << QByteArray("0304") << 270.0;
}

// A single-line needle of pen width 4.5 covers every pixel whose centre is near its axis, ends
// at its tip, and has no root.
void TestAnalogClock::needleDirection()
{
    QFETCH(QRect, box);
    QFETCH(QTime, time);
    QFETCH(bool, smooth);
    QFETCH(int, hand);
    QFETCH(QByteArray, length);
    QFETCH(double, degrees);

    hv::SkinModel skin = clockSkin(box);
    skin.needleStyle[0] = needles(hand * 2, "1110400" + length);
    const QImage frame = drawn(skin, at(time, smooth), box.size() + QSize(2 * box.x(), 2 * box.y()));

    const double alpha = degrees / 180.0 * std::numbers::pi;
    const double fraction = length.left(2).toDouble() / length.mid(2).toDouble();
    // QRectF gives the true middle, (100, 57.5) for the 170 x 85 box at (15, 15). QRect::center()
    // works in whole pixels and would give (99, 57).
    const QPointF c = QRectF(box).center();
    const QPointF tip(c.x() + box.width() * 0.5 * fraction * std::sin(alpha),
                      c.y() - box.height() * 0.5 * fraction * std::cos(alpha));
    // Sampling stops at 0.9 of the reach, yet still shows a wrong angle: 3 degrees on a hand of
    // 100 pixels shift that point by 4.7, more than the half pen width of 2.25.
    for (const double t : {0.0, 0.3, 0.6, 0.9})
        QCOMPARE(pixelAt(frame, c + (tip - c) * t), pen);
    const QPointF along = (tip - c) / std::hypot(tip.x() - c.x(), tip.y() - c.y());
    // The round cap adds 2.25 pixels past the tip, so 5 further must be background; 6 behind the
    // centre likewise shows that no root was drawn.
    QCOMPARE(pixelAt(frame, tip + along * 5), black);
    QCOMPARE(pixelAt(frame, c - along * 6), black);
    const QPointF side(-along.y(), along.x());
    QCOMPARE(pixelAt(frame, c + (tip - c) * 0.5 + side * 5), black);
}

void TestAnalogClock::rootOppositeNeedle_data()
{
    QTest::addColumn<bool>("needle");
    QTest::addColumn<bool>("root");
    QTest::newRow("needle only") << true << false;
    QTest::newRow("root only") << false << true;
    QTest::newRow("root as long as the needle") << true << true;
}

// At 3:00 the needle reaches right to x = 75, the root left to x = 25.
void TestAnalogClock::rootOppositeNeedle()
{
    QFETCH(bool, needle);
    QFETCH(bool, root);
    hv::SkinModel skin = clockSkin(square100);
    const QByteArray off(11, '0');
    const QByteArray line = "11104000102";
    // The string ends after the hour hand's two groups; groups that are not there count as unused.
    skin.needleStyle[0] = (needle ? line : off) + '_' + (root ? line : off);
    const QImage frame = drawn(skin, at(QTime(3, 0)), square100.size());
    QCOMPARE(pixelAt(frame, {72, 50}) == pen, needle);
    QCOMPARE(pixelAt(frame, {27, 50}) == pen, root);
    QCOMPARE(pixelAt(frame, {50, 50}), pen);
    QCOMPARE(pixelAt(frame, {80, 50}), black);
    QCOMPARE(pixelAt(frame, {20, 50}), black);
}

void TestAnalogClock::polygonNeedles_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QList<QPoint>>("filled");
    QTest::addColumn<QList<QPoint>>("outlined");
    QTest::addColumn<QList<QPoint>>("clear");

    // 3:00 in 100 x 100: centre (50, 50), tip (75, 50), overall width 10, pen 2.5.
    QTest::newRow("triangle") << QByteArray("11202100102") << QList<QPoint>{{55, 50}, {55, 53}}
                              << QList<QPoint>{{50, 45}} << QList<QPoint>{{60, 40}, {45, 50}, {80, 50}};
    QTest::newRow("outlined triangle") << QByteArray("12202100102") << QList<QPoint>{}
                                       << QList<QPoint>{{50, 45}} << QList<QPoint>{{55, 50}, {60, 40}};
    // The outline is sampled on the upright edge. Here it is at the tip, x = 75, and pen 2.5
    // covers 73.75 to 76.25, which includes all of pixel 74; for the plain triangle that edge is
    // at the centre, x = 50.
    QTest::newRow("inverted triangle") << QByteArray("11302100102") << QList<QPoint>{{70, 50}}
                                       << QList<QPoint>{{74, 45}} << QList<QPoint>{{53, 56}, {45, 50}};
    QTest::newRow("diamond") << QByteArray("11402100102") << QList<QPoint>{{62, 55}, {62, 44}}
                             << QList<QPoint>{} << QList<QPoint>{{52, 57}, {72, 56}};
    QTest::newRow("leaf") << QByteArray("11502100102") << QList<QPoint>{{56, 55}}
                          << QList<QPoint>{} << QList<QPoint>{{51, 58}, {66, 57}};
    // A single line has no inside, so design 2 changes nothing, and the overall width of 10 is not
    // used either: (60, 45) stays black.
    QTest::newRow("line ignores the outline design") << QByteArray("12102100102") << QList<QPoint>{}
                                                     << QList<QPoint>{{60, 50}} << QList<QPoint>{{60, 45}};
    QTest::newRow("unknown shape draws nothing") << QByteArray("11602100102") << QList<QPoint>{}
                                                 << QList<QPoint>{} << QList<QPoint>{{55, 50}, {60, 50}, {50, 45}};
}

void TestAnalogClock::polygonNeedles()
{
    QFETCH(QByteArray, group);
    QFETCH(QList<QPoint>, filled);
    QFETCH(QList<QPoint>, outlined);
    QFETCH(QList<QPoint>, clear);
    hv::SkinModel skin = clockSkin(square100);
    skin.needleStyle[0] = needles(0, group);
    const QImage frame = drawn(skin, at(QTime(3, 0)), square100.size());
    comparePixels(frame, filled, brush, "fill");
    comparePixels(frame, outlined, pen, "outline");
    comparePixels(frame, clear, black, "background");
}

void TestAnalogClock::centreAndChips_data()
{
    QTest::addColumn<QByteArray>("centre");
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QList<QPoint>>("filled");
    QTest::addColumn<QList<QPoint>>("clear");

    // 3:00 in 200 x 200: centre (100, 100); chips of width 30 at half reach sit at (150, 100).
    const QByteArray none;
    QTest::newRow("centre circle") << QByteArray("1120") << none << QList<QPoint>{{100, 100}, {100, 107}}
                                   << QList<QPoint>{{100, 112}, {150, 100}};
    QTest::newRow("outlined centre") << QByteArray("1220") << none << QList<QPoint>{}
                                     << QList<QPoint>{{100, 100}, {100, 112}};
    // Radius 15: 12 below the chip's point is inside, 11 across and 11 down is 15.6 away and
    // outside.
    QTest::newRow("circle chip") << none << QByteArray("1110300102") << QList<QPoint>{{150, 100}, {150, 112}}
                                 << QList<QPoint>{{161, 111}, {50, 100}, {100, 100}};
    QTest::newRow("reversed chip") << none << QByteArray("1111300102") << QList<QPoint>{{50, 100}, {50, 112}}
                                   << QList<QPoint>{{150, 100}, {100, 100}};
    // x = 138 is less than 15 from the chip's point at 150, but the triangle's base starts later.
    // The inverted row mirrors this, with 145 filled and 161 clear.
    QTest::newRow("triangle chip points out") << none << QByteArray("1120300102") << QList<QPoint>{{150, 100}, {157, 100}}
                                              << QList<QPoint>{{138, 100}};
    QTest::newRow("inverted triangle chip points in") << none << QByteArray("1130300102") << QList<QPoint>{{145, 100}}
                                                      << QList<QPoint>{{161, 100}};
    // The square is smaller than the stated width: 13 to the right of its middle is already
    // background, although half of 30 is 15. Its corner samples double as the clear points of the
    // diamond, which cuts them off.
    QTest::newRow("square chip") << none << QByteArray("1140300102") << QList<QPoint>{{158, 108}, {141, 91}}
                                 << QList<QPoint>{{163, 100}};
    QTest::newRow("diamond chip") << none << QByteArray("1150300102") << QList<QPoint>{{150, 100}, {160, 100}}
                                  << QList<QPoint>{{158, 108}, {141, 91}};
    QTest::newRow("outlined chip") << none << QByteArray("1210300102") << QList<QPoint>{}
                                   << QList<QPoint>{{150, 100}};
    QTest::newRow("unknown chip shape") << none << QByteArray("1160300102") << QList<QPoint>{}
                                        << QList<QPoint>{{150, 100}};
}

void TestAnalogClock::centreAndChips()
{
    QFETCH(QByteArray, centre);
    QFETCH(QByteArray, chip);
    QFETCH(QList<QPoint>, filled);
    QFETCH(QList<QPoint>, clear);
    hv::SkinModel skin = clockSkin(QRect(0, 0, 200, 200));
    // A part the row leaves empty gets a group of zeros, which counts as unused, so only the other
    // part is drawn.
    skin.centreStyle[0] = centres(0, centre.isEmpty() ? QByteArray(4, '0') : centre);
    skin.chipStyle[0] = chips(0, chip.isEmpty() ? QByteArray(10, '0') : chip);
    const QImage frame = drawn(skin, at(QTime(3, 0)), {200, 200});
    comparePixels(frame, filled, brush, "fill");
    comparePixels(frame, clear, black, "background");
}

namespace {

// 10 x 10, blue (its bottom-left colour, so transparent) with a red square at 3..6 that holds a
// blue pixel at (4, 4), and a marker pixel at (0, 0) telling the three pictures apart.
QImage keyedHandPicture(int index)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 3; y < 7; ++y) {
        for (int x = 3; x < 7; ++x)
            image.setPixel(x, y, pen);
    }
    // Set after the red square, which would otherwise cover it. It shows that the transparent
    // colour is dropped inside the picture too, not just around its edge.
    image.setPixel(4, 4, qRgb(0, 0, 255));
    image.setPixel(0, 0, qRgb(0, 80 * (index + 1), 0));
    return image;
}

} // namespace

void TestAnalogClock::handPicture_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("picture");

    // 3:00, half reach: the point is (75, 50) along the hand, (25, 50) opposite.
    QTest::newRow("along the hand") << QByteArray("1100102") << QPoint(70, 45) << 0;
    // The 10 x 10 picture is centred on its point: (25 - 5, 50 - 5) = (20, 45).
    QTest::newRow("opposite") << QByteArray("1110102") << QPoint(20, 45) << 0;
    QTest::newRow("any other reverse is opposite") << QByteArray("11x0102") << QPoint(20, 45) << 0;
    QTest::newRow("picture 3") << QByteArray("1300102") << QPoint(70, 45) << 2;
    // Only numbers 1 to 3 name a picture; -1 in the last column means that the frame must not
    // change at all.
    QTest::newRow("picture 4 draws nothing") << QByteArray("1400102") << QPoint() << -1;
    QTest::newRow("picture 0 draws nothing") << QByteArray("1000102") << QPoint() << -1;
}

void TestAnalogClock::handPicture()
{
    QFETCH(QByteArray, group);
    QFETCH(QPoint, topLeft);
    QFETCH(int, picture);
    hv::SkinModel skin = clockSkin(square100);
    for (int i = 0; i < hv::handImageCount; ++i)
        skin.handImage[size_t(i)] = keyedHandPicture(i);
    skin.pictureStyle[0] = pictures(0, group);
    const QRgb grey = qRgb(64, 64, 64);
    const QImage frame = drawn(skin, at(QTime(3, 0)), square100.size(), grey);
    if (picture < 0) {
        QImage untouched(square100.size(), QImage::Format_RGB32);
        untouched.fill(grey);
        QCOMPARE(frame, untouched);
        return;
    }
    QCOMPARE(frame.pixel(topLeft) & RGB_MASK, qRgb(0, 80 * (picture + 1), 0) & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(3, 3)) & RGB_MASK, pen & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(6, 6)) & RGB_MASK, pen & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(4, 4)) & RGB_MASK, grey & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(1, 1)) & RGB_MASK, grey & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(0, 9)) & RGB_MASK, grey & RGB_MASK);
    QCOMPARE(frame.pixel(topLeft + QPoint(7, 3)) & RGB_MASK, grey & RGB_MASK);
}

void TestAnalogClock::modesAndCountdown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("countdownActive");
    QTest::addColumn<bool>("shown");
    QTest::newRow("0 off") << 0 << false << false;
    QTest::newRow("1 without countdown") << 1 << false << true;
    QTest::newRow("1 during countdown") << 1 << true << true;
    QTest::newRow("2 during countdown") << 2 << true << true;
    // Modes 3 and 4 make way for a running countdown, unlike 1 and 2. The values tried outside 0
    // to 4 behave like 0.
    QTest::newRow("3 without countdown") << 3 << false << true;
    QTest::newRow("3 during countdown") << 3 << true << false;
    QTest::newRow("4 without countdown") << 4 << false << true;
    QTest::newRow("4 during countdown") << 4 << true << false;
    QTest::newRow("5 unknown") << 5 << false << false;
    QTest::newRow("-1 unknown") << -1 << false << false;
}

void TestAnalogClock::modesAndCountdown()
{
    QFETCH(int, mode);
    QFETCH(bool, countdownActive);
    QFETCH(bool, shown);
    hv::SkinModel skin = clockSkin(square100);
    skin.analogMode[0] = mode;
    skin.centreStyle[0] = centres(0, "1120");
    hv::AnalogInput input = at(QTime(3, 0));
    input.countdownActive = countdownActive;
    const QImage frame = drawn(skin, input, square100.size());
    QCOMPARE(frame.pixel(50, 50), shown ? brush : black);
}

void TestAnalogClock::damagedStyleStopsLaterClocks_data()
{
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<QByteArray>("centre");
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("secondCentre");
    QTest::addColumn<bool>("thirdClock");

    // Clock 2 draws its centre circle; the damage sits before it (needles) or after it (chips, pictures).
    const QByteArray centre = centres(0, "1120");
    const QByteArray none;
    QTest::newRow("sound clock") << none << centre << none << none << true << true;
    // A group starting with 0 is skipped whole: its letters, a denominator of 00 and even an end
    // right after the 0 do no harm.
    QTest::newRow("unused groups are never read") << needles(1, "0x1??????00") << centre << chips(2, "0abc") << QByteArray("0")
                                                  << true << true;
    QTest::newRow("needle denominator 00") << needles(0, "11104000100") << centre << none << none << false << false;
    // Each needle group takes 12 characters with its separator, so left(60) keeps five of them and
    // the sixth, the second hand's root, ends after 7 of its 11 digits, before the reach.
    QTest::newRow("second root cut short") << needles(4, "11104000102").left(60) + "1110400" << centre << none
                                           << none << false << false;
    QTest::newRow("non-numeric line width") << needles(2, "111x4000102") << centre << none << none << false << false;
    // Shape 9 would draw nothing, but its numbers are read all the same and the zero denominator
    // counts as damage.
    QTest::newRow("denominator 00 of an unknown shape") << needles(0, "11904000100") << centre << none << none
                                                        << false << false;
    QTest::newRow("centre width missing") << none << QByteArray("112") << none << none << false << false;
    QTest::newRow("centre width not a number") << none << QByteArray("11 2") << none << none << false << false;
    // Chips and pictures come after the centre, so clock 2 still shows its circle and only clock 3
    // is lost.
    QTest::newRow("chip denominator 00") << none << centre << chips(1, "1110300100") << none << true << false;
    QTest::newRow("picture denominator 00") << none << centre << none << pictures(2, "1100100") << true << false;
    QTest::newRow("picture number cut short") << none << centre << none << QByteArray("1") << true << false;
}

// Three clocks side by side, each showing a centre circle; clock 2 carries the damage.
void TestAnalogClock::damagedStyleStopsLaterClocks()
{
    QFETCH(QByteArray, needle);
    QFETCH(QByteArray, centre);
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, picture);
    QFETCH(bool, secondCentre);
    QFETCH(bool, thirdClock);
    hv::SkinModel skin = clockSkin(square100);
    skin.analogMode = {1, 1, 1};
    skin.centreStyle = {centres(0, "1120"), centre, centres(0, "1120")};
    skin.needleStyle[1] = needle;
    skin.chipStyle[1] = chip;
    skin.pictureStyle[1] = picture;
    const QImage frame = drawn(skin, at(QTime(3, 0)), {300, 100});
    const QRgb fill = brush & RGB_MASK;
    // Clock 1 is finished before the damaged string is reached, so it shows in every row. Damage
    // ends the whole run, not just its own clock.
    QCOMPARE(frame.pixel(50, 50) & RGB_MASK, fill);
    QCOMPARE((frame.pixel(150, 50) & RGB_MASK) == fill, secondCentre);
    QCOMPARE((frame.pixel(250, 50) & RGB_MASK) == fill, thirdClock);
}

void TestAnalogClock::lineMatchesRoundCapPen_data()
{
    QTest::addColumn<QByteArray>("lineWidth");
    // The pen is the two digits plus a half, so 00 still gives a line half a pixel wide.
    QTest::newRow("pen 0.5") << QByteArray("00");
    QTest::newRow("pen 4.5") << QByteArray("04");
    QTest::newRow("pen 20.5") << QByteArray("20");
}

// A single-line needle looks like QPainter's own round-capped line of the same width.
void TestAnalogClock::lineMatchesRoundCapPen()
{
    QFETCH(QByteArray, lineWidth);
    hv::SkinModel skin = clockSkin(square100);
    // Group 2 is the minute hand, which stands at 7 * 6 = 42 degrees: a slanted line, so the
    // comparison includes the antialiased edges. Reach 3/4 of 50 gives the 37.5 below.
    skin.needleStyle[0] = needles(2, "111" + lineWidth + "000304");
    const QImage frame = drawn(skin, at(QTime(0, 7)), square100.size());

    QImage reference(square100.size(), QImage::Format_RGB32);
    reference.fill(black);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(pen), lineWidth.toInt() + 0.5, Qt::SolidLine, Qt::RoundCap));
        const double alpha = 7 / 60.0 * 2 * std::numbers::pi;
        painter.drawLine(QLineF(50, 50, 50 + 37.5 * std::sin(alpha), 50 - 37.5 * std::cos(alpha)));
    }
    qint64 ink[2] = {0, 0};
    int worst = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            ink[0] += qRed(reference.pixel(x, y));
            ink[1] += qRed(frame.pixel(x, y));
            worst = std::max(worst, std::abs(qRed(reference.pixel(x, y)) - qRed(frame.pixel(x, y))));
        }
    }
    // The totals may differ by 2 percent. A line moved sideways would keep its total, so the
    // largest difference at one pixel is limited as well, to about half the range.
    QVERIFY2(std::abs(ink[0] - ink[1]) <= ink[0] / 50, qPrintable(u"ink %1 against %2"_s.arg(ink[1]).arg(ink[0])));
    QVERIFY2(worst < 128, qPrintable(u"a pixel differs by %1"_s.arg(worst)));
}

void TestAnalogClock::outlineAsFillsMatchesStroking_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<bool>("filled");

    // The joins differ with the corner. QPen's default miter limit is 2, and a corner's ratio is 1
    // / sin(half its angle): the needle's tip has about 16 and is bevelled, the square's corners
    // about 1.4 and are mitred, and the kite has both, 1.8 at the left and 2.7 at the right.
    const QPolygonF needle({{20, 60}, {100, 55}, {100, 65}});
    const QPolygonF slanted({{20, 100}, {96, 20}, {104, 30}});
    const QPolygonF kite({{20, 60}, {50, 40}, {100, 60}, {50, 80}});
    const QPolygonF square({{30, 30}, {90, 32}, {88, 92}, {28, 90}});
    QTest::newRow("thin needle, pen 2.5") << needle << 2.5 << true;
    QTest::newRow("thin needle outlined, pen 0.5") << needle << 0.5 << false;
    QTest::newRow("slanted, pen 4.5") << slanted << 4.5 << true;
    QTest::newRow("slanted outlined, pen 4.5") << slanted << 4.5 << false;
    QTest::newRow("kite, pen 6.5") << kite << 6.5 << true;
    QTest::newRow("kite outlined, pen 1.5") << kite << 1.5 << false;
    QTest::newRow("square outlined, pen 9.5") << square << 9.5 << false;
    // Half the pen, 6.25, exceeds the radius of the largest circle inside this triangle, about
    // 4.7, so the stroke covers the whole inside. An outline must still come back, with no visible
    // fill.
    QTest::newRow("pen wider than the needle") << needle << 12.5 << true;
}

// The outline drawn as fills covers what QPainter's own stroke (mitred, bevelled past its limit)
// covers: the same ink of each colour, and no pixel that changes colour, only antialiasing levels.
void TestAnalogClock::outlineAsFillsMatchesStroking()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(double, penWidth);
    QFETCH(bool, filled);

    QImage stroked(120, 120, QImage::Format_RGB32);
    stroked.fill(black);
    QImage asFills = stroked;
    {
        QPainter painter(&stroked);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(pen), penWidth, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
        painter.setBrush(filled ? QBrush(QColor(brush)) : QBrush(Qt::NoBrush));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    // The offset is half the pen width because a stroke lies half on each side of the polygon's
    // edge. The check after it must pass before the optional is dereferenced below.
    const std::optional<hv::ConvexOutline> outline = hv::convexOutline(polygon.constData(), int(polygon.size()), penWidth / 2);
    QVERIFY(outline);
    {
        QPainter painter(&asFills);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (filled) {
            // The outer shape is filled whole and the inner one painted over it, so the edge
            // between them blends red with green. Two separate fills side by side would let black
            // through there.
            painter.setBrush(QColor(pen));
            painter.drawPolygon(outline->outer);
            painter.setBrush(QColor(brush));
            painter.drawPolygon(outline->inner);
        } else {
            painter.fillPath(outline->ring(), QColor(pen));
        }
    }
    // Same ink of each colour in all, and no pixel of one colour where the other has none.
    qint64 penInk[2] = {0, 0};
    qint64 brushInk[2] = {0, 0};
    int worst = 0;
    for (int y = 0; y < stroked.height(); ++y) {
        for (int x = 0; x < stroked.width(); ++x) {
            const QRgb a = stroked.pixel(x, y);
            const QRgb b = asFills.pixel(x, y);
            penInk[0] += qRed(a);
            penInk[1] += qRed(b);
            brushInk[0] += qGreen(a);
            brushInk[1] += qGreen(b);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))});
        }
    }
    QVERIFY2(std::abs(penInk[0] - penInk[1]) <= penInk[0] / 50, qPrintable(u"pen ink %1 against %2"_s.arg(penInk[1]).arg(penInk[0])));
    // In outlined rows the stroked image has no green, so the tolerance is zero and a single green
    // level fails.
    QVERIFY2(std::abs(brushInk[0] - brushInk[1]) <= brushInk[0] / 50, qPrintable(u"fill %1 against %2"_s.arg(brushInk[1]).arg(brushInk[0])));
    QVERIFY2(worst < 128, qPrintable(u"a pixel differs by %1"_s.arg(worst)));
}

QTEST_GUILESS_MAIN(TestAnalogClock)
#include "tst_analogclock.moc"
