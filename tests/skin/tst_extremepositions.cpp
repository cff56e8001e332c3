#include "clock/core/window/skinbuttonpresses.h"
#include "skin/render/framecomposer.h"
#include "skin/render/windowshape.h"
#include "skinfixture.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

// The number a row sets to an extreme value, and the one it sets in the skin that must give the
// same frame, hits and shape: the same number at a tame value off the face, or the element off.
enum class Field {
    ButtonX,
    ButtonY,
    DigitX,
    DigitY,
    DigitWidth,
    DigitHeight,
    DigitSpace,
    StringX,
    StringY,
    WeekWidth,
    StringSpace,
    CountdownX,
    CountdownY,
    AnalogX,
    AnalogHeight,
    AnalogMode,
    AnalogWide,
    EveryPosition,
};

constexpr auto launcher = size_t(hv::SkinButton::Launcher);

// A picture whose every pixel differs from the others: a glyph drawn from the wrong cell or at
// the wrong place shows.
QImage distinctPixels(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, blue));
    }
    return image;
}

// Every element kind on a 170 x 85 face: two glyph displays, a text display, the countdown, an
// analog clock and two buttons. Background 0 has a key-coloured border for the window shape.
hv::SkinModel skinWithEveryElement()
{
    hv::SkinModel s = fixture::skin();
    s.background[0].fill(qRgb(255, 0, 255));
    for (int y = 4; y < 81; ++y) {
        for (int x = 4; x < 166; ++x)
            s.background[0].setPixel(x, y, fixture::backgroundColour(0));
    }
    s.backgroundTinted = s.background;
    s.transparencyMode = 2;

    // Ten digits of 6, a slash of 6, two colons of 4; seven weekdays of 10, three marks of 8.
    s.digitImage[0] = distinctPixels(74, 9, 1);
    s.stringImage[0] = distinctPixels(94, 9, 2);
    s.digitImageTinted = s.digitImage;
    s.stringImageTinted = s.stringImage;
    s.digitWidth[0] = 6;
    s.slashWidth[0] = 6;
    s.colonWidth[0] = 4;
    s.digitHeight[0] = 9;
    s.digitSpaceWidth[0] = 3;
    s.weekWidth[0] = 10;
    s.symbolWidth[0] = 8;
    s.stringHeight[0] = 9;
    s.stringSpaceWidth[0] = 2;

    s.digitMode[0] = hv::DisplayOpaque;
    s.digitFormat[0] = u"Ho::Mi"_s;
    s.digitSet[0] = 1;
    s.digitPos[0] = QPoint(5, 5);
    s.digitMode[1] = hv::DisplayTransparent;
    s.digitFormat[1] = u"Se__Se"_s;
    s.digitSet[1] = 1;
    s.digitPos[1] = QPoint(5, 20);
    s.stringMode[0] = hv::DisplayOpaque;
    s.stringFormat[0] = u"Wk__2h"_s;
    s.stringSet[0] = 1;
    s.stringPos[0] = QPoint(5, 35);
    s.countdownMode = hv::DisplayOpaque;
    s.countdownFormat = u"Mi::Se"_s;
    s.countdownSet = 1;
    s.countdownPos = QPoint(5, 50);

    // Hour: a filled triangle; minute and second: lines 99 times the half box long; a centre disc.
    s.analogMode[0] = hv::DisplayOpaque;
    s.analogPos[0] = QPoint(100, 10);
    s.analogWidth[0] = 60;
    s.analogHeight[0] = 60;
    s.needleStyle[0] = "11201040101_01101010101_11101029901_01101010101_11101019901_01101010101";
    s.centreStyle[0] = "1105_0101_0101";
    s.chipStyle[0] = "0110010101_0110010101_0110010101";
    s.pictureStyle[0] = "0100101_0100101_0100101";
    const QRgb needlePens[] = {qRgb(250, 0, 0), qRgb(0, 250, 0), qRgb(0, 0, 250)};
    const QRgb needleBrushes[] = {qRgb(250, 250, 0), qRgb(0, 250, 250), qRgb(250, 0, 250)};
    for (int hand = 0; hand < hv::handCount; ++hand) {
        fixture::setHandColour(s.needlePen, 0, hand, needlePens[hand]);
        fixture::setHandColour(s.needleBrush, 0, hand, needleBrushes[hand]);
    }
    fixture::setClockColour(s.centrePen, 0, qRgb(20, 20, 20));
    fixture::setClockColour(s.centreBrush, 0, qRgb(220, 220, 220));

    s.buttonUse[launcher] = 1;
    s.buttonPos[launcher] = QPoint(120, 70);
    s.buttonUse[size_t(hv::SkinButton::End)] = 1;
    s.buttonPos[size_t(hv::SkinButton::End)] = QPoint(150, 70);
    return s;
}

void setField(hv::SkinModel &s, Field field, int value)
{
    switch (field) {
    case Field::ButtonX: s.buttonPos[launcher].setX(value); break;
    case Field::ButtonY: s.buttonPos[launcher].setY(value); break;
    case Field::DigitX: s.digitPos[0].setX(value); break;
    case Field::DigitY: s.digitPos[0].setY(value); break;
    case Field::DigitWidth: s.digitWidth[0] = value; break;
    case Field::DigitHeight: s.digitHeight[0] = value; break;
    case Field::DigitSpace: s.digitSpaceWidth[0] = value; break;
    case Field::StringX: s.stringPos[0].setX(value); break;
    case Field::StringY: s.stringPos[0].setY(value); break;
    case Field::WeekWidth: s.weekWidth[0] = value; break;
    case Field::StringSpace: s.stringSpaceWidth[0] = value; break;
    case Field::CountdownX: s.countdownPos.setX(value); break;
    case Field::CountdownY: s.countdownPos.setY(value); break;
    case Field::AnalogX: s.analogPos[0].setX(value); break;
    case Field::AnalogHeight: s.analogHeight[0] = value; break;
    case Field::AnalogMode: s.analogMode[0] = value; break;
    case Field::AnalogWide:
        s.analogPos[0].setX(value);
        s.analogWidth[0] = intMax;
        break;
    case Field::EveryPosition:
        for (QPoint &p : s.buttonPos)
            p = QPoint(value, value);
        s.digitPos.fill(QPoint(value, value));
        s.stringPos.fill(QPoint(value, value));
        s.analogPos.fill(QPoint(value, value));
        s.countdownPos = QPoint(value, value);
        break;
    }
}

hv::FrameInput inputAt(QTime time, QPoint cursor)
{
    hv::FrameInput input;
    input.reading.clockHour = time.hour();
    input.reading.clockHour12 = time.hour() % 12;
    input.reading.clockMinute = time.minute();
    input.reading.clockSecond = time.second();
    input.reading.clockWeekday = 3;
    input.buttons.countdownState = hv::CountdownState::Running;
    input.countdownSeconds = 754;
    input.cursor = cursor;
    input.pressed[launcher] = 1;
    return input;
}

// A whole frame, then the next second composed over it with the cursor in: the clock's own way,
// which redraws only the cells that changed.
QImage twoFrames(const hv::SkinModel &skin, QPoint cursor)
{
    hv::Frame frame;
    hv::composeFrame(skin, inputAt(QTime(10, 8, 36), QPoint(-1, -1)), frame);
    hv::composeFrame(skin, inputAt(QTime(10, 8, 37), cursor), frame);
    return frame.image;
}

struct Hits
{
    bool pressed = false;
    QList<hv::SkinButton> released;
};

Hits hitsAt(const hv::SkinModel &skin, QPoint cursor)
{
    hv::SkinButtonPresses presses;
    Hits hits;
    hits.pressed = presses.press(skin, cursor);
    hits.released = presses.release(skin, cursor);
    return hits;
}

} // namespace

Q_DECLARE_METATYPE(Field)

class TestExtremePositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void farElementIsLeftOut_data();
    void farElementIsLeftOut();
};

void TestExtremePositions::farElementIsLeftOut_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<Field>("sameAsField");
    QTest::addColumn<int>("sameAsValue");
    QTest::addColumn<QPoint>("cursor");
    // On the launcher button where the skin puts it, hovered and pressed.
    const QPoint onButton(121, 71);

    QTest::newRow("button: y INT_MIN") << Field::ButtonY << intMin << Field::ButtonY << -1000 << onButton;
    QTest::newRow("button: x INT_MIN") << Field::ButtonX << intMin << Field::ButtonX << -1000 << onButton;
    QTest::newRow("button: x INT_MAX") << Field::ButtonX << intMax << Field::ButtonX << 1000 << onButton;
    QTest::newRow("button: y INT_MAX-1") << Field::ButtonY << intMax - 1 << Field::ButtonY << 1000 << onButton;

    QTest::newRow("digits: x INT_MIN") << Field::DigitX << intMin << Field::DigitX << -1000 << onButton;
    QTest::newRow("digits: x INT_MAX-1") << Field::DigitX << intMax - 1 << Field::DigitX << 1000 << onButton;
    QTest::newRow("digits: y INT_MAX") << Field::DigitY << intMax << Field::DigitY << 1000 << onButton;
    QTest::newRow("digits: y INT_MIN") << Field::DigitY << intMin << Field::DigitY << -1000 << onButton;
    // The first digit's cell runs past its picture either way; the second starts off the face.
    QTest::newRow("digits: width INT_MAX") << Field::DigitWidth << intMax << Field::DigitWidth << 1000 << onButton;
    QTest::newRow("digits: height INT_MAX") << Field::DigitHeight << intMax << Field::DigitHeight << 1000 << onButton;
    QTest::newRow("digits: height INT_MIN") << Field::DigitHeight << intMin << Field::DigitHeight << -1000 << onButton;
    QTest::newRow("digits: space INT_MAX") << Field::DigitSpace << intMax << Field::DigitSpace << 1000 << onButton;
    QTest::newRow("text: x INT_MAX-1") << Field::StringX << intMax - 1 << Field::StringX << 1000 << onButton;
    QTest::newRow("text: y INT_MIN") << Field::StringY << intMin << Field::StringY << -1000 << onButton;
    QTest::newRow("text: weekday width INT_MAX") << Field::WeekWidth << intMax << Field::WeekWidth << 1000 << onButton;
    QTest::newRow("text: space INT_MAX") << Field::StringSpace << intMax << Field::StringSpace << 1000 << onButton;

    QTest::newRow("countdown: x INT_MIN") << Field::CountdownX << intMin << Field::CountdownX << -1000 << onButton;
    QTest::newRow("countdown: y INT_MAX") << Field::CountdownY << intMax << Field::CountdownY << 1000 << onButton;

    // A clock whose box reaches far beyond any face is not drawn, as if it were off, even where
    // its long hands would cross the face.
    QTest::newRow("analog: x INT_MIN") << Field::AnalogX << intMin << Field::AnalogX << -1000 << onButton;
    QTest::newRow("analog: height INT_MIN") << Field::AnalogHeight << intMin << Field::AnalogMode << 0 << onButton;
    QTest::newRow("analog: x INT_MIN, width INT_MAX")
        << Field::AnalogWide << intMin << Field::AnalogMode << 0 << onButton;

    // The cursor on the very spot the far button names finds nothing there.
    QTest::newRow("hit test: on a button at y INT_MIN+1")
        << Field::ButtonY << intMin + 1 << Field::ButtonY << -1000 << QPoint(120, intMin + 1);
    QTest::newRow("hit test: on a button at x INT_MAX-1")
        << Field::ButtonX << intMax - 1 << Field::ButtonX << 1000 << QPoint(intMax - 1, 70);
    QTest::newRow("hit test: on a button at x INT_MIN, y INT_MIN")
        << Field::EveryPosition << intMin << Field::EveryPosition << -1000 << QPoint(intMin, intMin);

    // The window is cut from background 0 alone: what shows through it is the bare background.
    QTest::newRow("window shape: every element at INT_MIN")
        << Field::EveryPosition << intMin << Field::EveryPosition << -1000 << onButton;
    QTest::newRow("window shape: every element at INT_MAX-1")
        << Field::EveryPosition << intMax - 1 << Field::EveryPosition << 1000 << onButton;
}

void TestExtremePositions::farElementIsLeftOut()
{
    QFETCH(Field, field);
    QFETCH(int, value);
    QFETCH(Field, sameAsField);
    QFETCH(int, sameAsValue);
    QFETCH(QPoint, cursor);
    hv::SkinModel extreme = skinWithEveryElement();
    hv::SkinModel expected = skinWithEveryElement();
    setField(extreme, field, value);
    setField(expected, sameAsField, sameAsValue);

    const Hits hits = hitsAt(extreme, cursor);
    const Hits expectedHits = hitsAt(expected, cursor);
    QCOMPARE(hits.pressed, expectedHits.pressed);
    QCOMPARE(hits.released, expectedHits.released);

    QCOMPARE(twoFrames(extreme, cursor), twoFrames(expected, cursor));

    const QRegion shape = hv::windowShapeRegion(extreme.background[0], extreme.transparencyMode);
    QCOMPARE(shape, QRegion(4, 4, 162, 77));
}

QTEST_GUILESS_MAIN(TestExtremePositions)
#include "tst_extremepositions.moc"
