/*
 * Checks which background, button picture and button frame composeFrame() puts into a frame, by
 * reading single pixels of the result. Each test takes the fixture's skin, changes only the fields
 * it is about, builds a FrameInput from a time of day and composes. The colours carry the answer:
 * a background is known by its colour, and a button pixel encodes both the picture and the frame
 * number. Table-driven tests get their rows from the matching _data() function, which Qt Test
 * calls first.
 */
#include "skin/render/framecomposer.h"
#include "skinfixture.h"

#include <QTest>

using hv::ButtonImage;
using hv::CountdownState;
using hv::SkinButton;

namespace {

// Turns a count of half seconds since midnight, the unit of backSpan, into a time: 9730 gives
// 01:21:05. addMSecs() wraps at midnight, so 172800 is 00:00 again.
QTime timeOfHalfSecond(int halfSeconds)
{
    return QTime(0, 0).addMSecs(halfSeconds * 500);
}

hv::FrameInput inputAt(QTime time)
{
    hv::FrameInput input;
    input.reading.clockHour = time.hour();
    input.reading.clockMinute = time.minute();
    input.reading.clockSecond = time.second();
    // Milliseconds are cut to tenths, so ticks run from 0 to 9: 500 ms is tick 5, where the second
    // half of the second begins, and 999 ms is still tick 9.
    input.tickInSecond = time.msec() / 100;
    return input;
}

// The picture and frame a button was drawn with, read back from its top-left pixel.
QRgb buttonPixel(const hv::Frame &frame, const hv::SkinModel &skin, SkinButton button)
{
    return frame.image.pixel(skin.position(button));
}

// The picture number times 16 goes into red and the frame number is added to the lowest byte,
// blue: picture 3 in frame 2 would be (48, 200, 2). Picture numbers must stay below 16, because
// qRgb() keeps only eight bits of red.
QRgb expectedPixel(ButtonImage picture, int frame)
{
    return qRgb(int(picture) * 16, 200, 0) + QRgb(frame);
}

} // namespace

class TestFrameComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void schedule_data();
    void schedule();
    void noScheduleShowsBackgroundZero();
    void buttonFrames_data();
    void buttonFrames();
    void pressedFrameKeepsItsLastColumns();
    void shownPictures_data();
    void shownPictures();
    void unusedButtonIsNotDrawn();
};

void TestFrameComposer::schedule_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("background");
    // Spans 120, 0, 120 on slots 1-3 showing backgrounds 4, 5, 6.
    QTest::newRow("midnight") << QTime(0, 0) << 4;
    // Half second 119, the last of the 120 in slot 1.
    QTest::newRow("last half second of slot 1") << QTime(0, 0, 59, 500) << 4;
    QTest::newRow("tick 9 still in slot 1") << QTime(0, 0, 59, 999) << 4;
    // Half second 120. Slot 2 has a span of 0 and takes no time, so slot 3 follows slot 1 at once
    // and background 5 must not appear.
    QTest::newRow("slot 3 begins") << QTime(0, 1, 0) << 6;
    QTest::newRow("slot 3 ends") << QTime(0, 1, 59, 500) << 6;
    // Half second 240 equals the sum of the spans, so the cycle starts over.
    QTest::newRow("slot 1 again") << QTime(0, 2, 0) << 4;
    // 40 full cycles of 240 and 130 half seconds more; 130 lies past the 120 of slot 1, so slot 3
    // is showing.
    QTest::newRow("late in the day") << timeOfHalfSecond(40 * 240 + 130) << 6;
}

void TestFrameComposer::schedule()
{
    QFETCH(QTime, time);
    QFETCH(int, background);
    hv::SkinModel skin = fixture::skin();
    skin.backSpan = {120, 0, 120, 0, 0, 0, 0, 0, 0, 0};
    skin.backNumber = {4, 5, 6, 0, 0, 0, 0, 0, 0, 0};
    hv::Frame frame;
    hv::composeFrame(skin, inputAt(time), frame);
    QCOMPARE(frame.image.pixel(0, 0), fixture::backgroundColour(background));
}

void TestFrameComposer::noScheduleShowsBackgroundZero()
{
    hv::SkinModel skin = fixture::skin();
    // Every slot names background 7, so choosing a background through any slot would show 7
    // instead of 0.
    skin.backNumber = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    hv::Frame frame;
    hv::composeFrame(skin, inputAt(QTime(13, 37)), frame);
    QCOMPARE(frame.image.pixel(0, 0), fixture::backgroundColour(0));
    QCOMPARE(frame.image.size(), QSize(170, 85));
}

void TestFrameComposer::buttonFrames_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("hover");
    // The End button at (149, 6): a 48-pixel picture gives an area of 16 x 12.
    QTest::newRow("away") << QPoint(10, 10) << false << 0 << false;
    // The area covers x 149 to 164 and y 6 to 17, both ends included. This row and the next three
    // probe the pixels on either side of those limits.
    QTest::newRow("top-left corner") << QPoint(149, 6) << false << 1 << true;
    QTest::newRow("bottom-right corner") << QPoint(164, 17) << false << 1 << true;
    QTest::newRow("just right of it") << QPoint(165, 10) << false << 0 << false;
    QTest::newRow("just below it") << QPoint(150, 18) << false << 0 << false;
    QTest::newRow("pressed under cursor") << QPoint(150, 10) << true << 2 << true;
    // A press counts only while the cursor is over the button: held down with the cursor
    // elsewhere, the button is drawn in frame 0 and reports no hover.
    QTest::newRow("pressed, cursor away") << QPoint(10, 10) << true << 0 << false;
}

void TestFrameComposer::buttonFrames()
{
    QFETCH(QPoint, cursor);
    QFETCH(bool, pressed);
    QFETCH(int, frame);
    QFETCH(bool, hover);
    hv::SkinModel skin = fixture::skin();
    skin.buttonUse[size_t(SkinButton::End)] = 1;
    skin.buttonPos[size_t(SkinButton::End)] = QPoint(149, 6);
    hv::FrameInput input = inputAt(QTime(9, 0));
    input.cursor = cursor;
    input.pressed[size_t(SkinButton::End)] = pressed ? 1 : 0;
    hv::Frame out;
    hv::composeFrame(skin, input, out);
    QCOMPARE(buttonPixel(out, skin, SkinButton::End), expectedPixel(ButtonImage::End, frame));
    QCOMPARE(out.image.pixel(164, 17), expectedPixel(ButtonImage::End, frame));
    QCOMPARE(out.image.pixel(165, 17), fixture::backgroundColour(0)); // exactly 16 wide
    QCOMPARE(out.image.pixel(164, 18), fixture::backgroundColour(0)); // exactly 12 high
    QCOMPARE(out.hover[size_t(SkinButton::End)], hover ? 1 : 0);
}

// Uses a width that three does not divide: 50 / 3 gives 16, so the frames start at 0, 16 and 32
// and the two left-over columns go to the third frame. Its 18 columns are then squeezed into the
// 16-wide button area.
void TestFrameComposer::pressedFrameKeepsItsLastColumns()
{
    // 50 pixels: frames of 16, 16 and 18 columns; the last two columns are marked.
    const QRgb first = qRgb(10, 0, 0), second = qRgb(20, 0, 0), third = qRgb(30, 0, 0), last = qRgb(40, 0, 0);
    QImage picture(50, 12, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb colour = x < 16 ? first : x < 32 ? second : x < 48 ? third : last;
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, colour);
    }
    hv::SkinModel skin = fixture::skin();
    skin.buttonUse[size_t(SkinButton::End)] = 1;
    skin.buttonPos[size_t(SkinButton::End)] = QPoint(100, 6);
    skin.buttonImage[size_t(ButtonImage::End)] = picture;
    // Both picture sets get the same image, so the result does not depend on which of them is
    // drawn.
    skin.buttonImageTinted[size_t(ButtonImage::End)] = picture;
    hv::FrameInput input = inputAt(QTime(9, 0));
    input.cursor = QPoint(105, 10);
    input.pressed[size_t(SkinButton::End)] = 1;
    hv::Frame out;
    hv::composeFrame(skin, input, out);
    QCOMPARE(out.image.pixel(100, 6), third);
    // Offset 15 of 16 falls on column 16 or 17 of the frame's 18, which is x 48 or 49 in the
    // picture, the marked part. Cutting the frame off at 16 columns would leave the third colour
    // here.
    QCOMPARE(out.image.pixel(115, 17), last); // the whole frame, fitted into 16 columns
    QCOMPARE(out.image.pixel(116, 17), fixture::backgroundColour(0));
    // The same Frame is composed into again, so the hover frame has to replace the pressed one
    // completely. It is exactly 16 columns wide and reaches the last column without scaling.
    input.pressed[size_t(SkinButton::End)] = 0;
    hv::composeFrame(skin, input, out);
    QCOMPARE(out.image.pixel(100, 6), second);
    QCOMPARE(out.image.pixel(115, 17), second);
}

// Start shows Pause while the countdown is started or running, and its own picture otherwise. Stop
// is on in those two states and also when paused. Lock is on only for frmMoveCheck 0; 1 and 2 both
// give the off picture.
void TestFrameComposer::shownPictures_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<CountdownState>("countdownState");
    QTest::addColumn<int>("frmTopCheck");
    QTest::addColumn<int>("frmMoveCheck");
    QTest::addColumn<int>("picture");
    const auto row = [](const char *name, SkinButton b, CountdownState cd, int top, int moveCheck,
                        ButtonImage picture) {
        QTest::newRow(name) << int(b) << cd << top << moveCheck << int(picture);
    };
    row("start, stopped", SkinButton::Start, CountdownState::Stopped, 0, 1, ButtonImage::Start);
    row("start, started", SkinButton::Start, CountdownState::Started, 0, 1, ButtonImage::Pause);
    row("start, running", SkinButton::Start, CountdownState::Running, 0, 1, ButtonImage::Pause);
    row("start, finished", SkinButton::Start, CountdownState::Finished, 0, 1, ButtonImage::Start);
    row("start, paused", SkinButton::Start, CountdownState::Paused, 0, 1, ButtonImage::Start);
    row("stop, stopped", SkinButton::Stop, CountdownState::Stopped, 0, 1, ButtonImage::StopOff);
    row("stop, started", SkinButton::Stop, CountdownState::Started, 0, 1, ButtonImage::StopOn);
    row("stop, running", SkinButton::Stop, CountdownState::Running, 0, 1, ButtonImage::StopOn);
    row("stop, finished", SkinButton::Stop, CountdownState::Finished, 0, 1, ButtonImage::StopOff);
    row("stop, paused", SkinButton::Stop, CountdownState::Paused, 0, 1, ButtonImage::StopOn);
    row("top on", SkinButton::Top, CountdownState::Stopped, 1, 1, ButtonImage::TopOn);
    row("top off", SkinButton::Top, CountdownState::Stopped, 0, 1, ButtonImage::TopOff);
    row("lock, movable by us", SkinButton::Lock, CountdownState::Stopped, 0, 1, ButtonImage::LockOff);
    row("lock, movable by system", SkinButton::Lock, CountdownState::Stopped, 0, 2, ButtonImage::LockOff);
    row("lock, locked", SkinButton::Lock, CountdownState::Stopped, 0, 0, ButtonImage::LockOn);
}

void TestFrameComposer::shownPictures()
{
    QFETCH(int, button);
    QFETCH(CountdownState, countdownState);
    QFETCH(int, frmTopCheck);
    QFETCH(int, frmMoveCheck);
    QFETCH(int, picture);
    hv::SkinModel skin = fixture::skin();
    const auto which = SkinButton(button);
    skin.buttonUse[size_t(button)] = 1;
    skin.buttonPos[size_t(button)] = QPoint(20, 30);
    hv::FrameInput input = inputAt(QTime(9, 0));
    // Filled by position, so the order here must follow the order of the members.
    input.buttons = {countdownState, frmTopCheck, frmMoveCheck};
    hv::Frame out;
    hv::composeFrame(skin, input, out);
    // The test sets neither cursor nor press, so frame 0 is expected and only the picture number
    // varies.
    QCOMPARE(buttonPixel(out, skin, which), expectedPixel(ButtonImage(picture), 0));
}

// Opt gets a position here but no buttonUse entry: a position alone must not make a button appear.
void TestFrameComposer::unusedButtonIsNotDrawn()
{
    hv::SkinModel skin = fixture::skin();
    skin.buttonPos[size_t(SkinButton::Opt)] = QPoint(20, 30);
    hv::Frame out;
    hv::composeFrame(skin, inputAt(QTime(9, 0)), out);
    QCOMPARE(out.image.pixel(20, 30), fixture::backgroundColour(0));
}

// Runs under QCoreApplication, so no display is needed. QImage works that way; a QPixmap in a test
// would need QGuiApplication.
QTEST_GUILESS_MAIN(TestFrameComposer)
#include "tst_framecomposer.moc"
