/*
 * Draws the digit, weekday and countdown displays into a small white frame and reads back which
 * glyphs landed where. Made-up glyph pictures carry an id in a marker pixel, so cellsOnRow can
 * turn a frame row into text such as "9@24 :@54" and a test can compare strings. The token tests
 * pair a format and settings with that text, build displaySkin, switch on the display they need,
 * fill the input from inputAt and call drawDisplays. The last test goes through composeFrame
 * instead, to see the displays beside analog clocks.
 */
#include "skin/render/digitaldisplays.h"
#include "skin/render/framecomposer.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Glyph pictures whose cells can be read back from a frame: the top row of every cell starts
// with a marker pixel (red 200, green = cell id) followed by fill (red 100); the bottom row is
// black, the key colour of a transparent display; one black pixel sits inside the top row too.
constexpr int cellHeight = 3;
constexpr int markerRed = 200;
const QRgb white = qRgb(255, 255, 255);

// Paints one cell of the given width at x. The id sits in the green channel, so a cell cut from
// the wrong offset reads back as another id. The caller must keep x + width inside the picture.
// Cells of two pixels have no third column and so no inner black pixel.
void paintCell(QImage &picture, int x, int width, int id)
{
    for (int dx = 0; dx < width; ++dx) {
        picture.setPixel(x + dx, 0, dx == 0 ? qRgb(markerRed, id, 0) : dx == 2 ? qRgb(0, 0, 0) : qRgb(100, id, 0));
        picture.setPixel(x + dx, 1, qRgb(100, id, 0));
        picture.setPixel(x + dx, 2, qRgb(0, 0, 0));
    }
}

// Digit cells 0-9 are ids 0-9, the slash 10, the colon 11, the colon-off glyph 12.
QImage digitPicture(int digitWidth, int slashWidth, int colonWidth)
{
    // The cell order must match the offsets the drawing code cuts from. With the widths of set 0
    // the picture is 10 * 30 + 12 + 2 * 12 = 336 pixels wide, with the slash at 300, the colon at
    // 312 and the colon-off glyph at 324.
    QImage picture(10 * digitWidth + slashWidth + 2 * colonWidth, cellHeight, QImage::Format_RGB32);
    for (int v = 0; v < 10; ++v)
        paintCell(picture, v * digitWidth, digitWidth, v);
    paintCell(picture, 10 * digitWidth, slashWidth, 10);
    paintCell(picture, 10 * digitWidth + slashWidth, colonWidth, 11);
    paintCell(picture, 10 * digitWidth + slashWidth + colonWidth, colonWidth, 12);
    return picture;
}

// Weekdays Sunday-Saturday are ids 20-26, the 24-hour mark 27, AM 28, PM 29.
QImage stringPicture(int weekWidth, int symbolWidth)
{
    QImage picture(7 * weekWidth + 3 * symbolWidth, cellHeight, QImage::Format_RGB32);
    for (int d = 0; d < 7; ++d)
        paintCell(picture, d * weekWidth, weekWidth, 20 + d);
    for (int s = 0; s < 3; ++s)
        paintCell(picture, 7 * weekWidth + s * symbolWidth, symbolWidth, 27 + s);
    return picture;
}

QString cellName(int id)
{
    // The list is indexed by cell id, so the empty entries for 13 to 19 keep the weekday names at
    // 20 onwards. Ids past the end read as "?".
    static const QStringList names = {u"0"_s,  u"1"_s,  u"2"_s,  u"3"_s,  u"4"_s,  u"5"_s,  u"6"_s,  u"7"_s,
                                      u"8"_s,  u"9"_s,  u"/"_s,  u":"_s,  u"."_s,  {},      {},      {},
                                      {},      {},      {},      {},      u"Su"_s, u"Mo"_s, u"Tu"_s, u"We"_s,
                                      u"Th"_s, u"Fr"_s, u"Sa"_s, u"24"_s, u"AM"_s, u"PM"_s};
    return id < names.size() ? names.at(id) : u"?"_s;
}

// The cells drawn on row y, as "name@x" in order.
QString cellsOnRow(const QImage &frame, int y)
{
    QStringList cells;
    for (int x = 0; x < frame.width(); ++x) {
        const QRgb pixel = frame.pixel(x, y);
        // White has red 255 and glyph fill has red 100, so only a marker pixel passes. The scan
        // runs by x, so the text tells position, not drawing order.
        if (qRed(pixel) == markerRed && qBlue(pixel) == 0)
            cells << u"%1@%2"_s.arg(cellName(qGreen(pixel))).arg(x);
    }
    return cells.join(u' ');
}

// Display 1 of every kind on its own row: digits at y 0, strings at y 10, countdown at y 20.
hv::SkinModel displaySkin()
{
    hv::SkinModel s;
    // The widths in entry 0 drive the expected x values: a digit moves the pen 30, a slash or
    // colon 12 and a gap 5 in digit displays; a weekday 28, a mark 16 and a gap 3 in text
    // displays.
    s.digitWidth = {30, 8, 8};
    s.slashWidth = {12, 8, 8};
    s.colonWidth = {12, 8, 8};
    s.digitHeight = {cellHeight, cellHeight, cellHeight};
    s.digitSpaceWidth = {5, 1, 1};
    s.weekWidth = {28, 2, 2};
    s.symbolWidth = {16, 2, 2};
    s.stringHeight = {cellHeight, cellHeight, cellHeight};
    s.stringSpaceWidth = {3, 1, 1};
    for (int k = 0; k < hv::glyphSetCount; ++k) {
        s.digitImage[size_t(k)] = digitPicture(s.digitWidth[size_t(k)], s.slashWidth[size_t(k)], s.colonWidth[size_t(k)]);
        s.stringImage[size_t(k)] = stringPicture(s.weekWidth[size_t(k)], s.symbolWidth[size_t(k)]);
    }
    s.digitImageTinted = s.digitImage;
    s.stringImageTinted = s.stringImage;
    // Glyph sets are numbered from 1 here, so 1 selects array entry 0; the 30-pixel steps in the
    // expected cells depend on it.
    s.digitSet.fill(1);
    s.stringSet.fill(1);
    s.countdownSet = 1;
    s.digitPos[0] = {9, 0};
    s.stringPos[0] = {9, 10};
    s.countdownPos = {9, 20};
    return s;
}

QImage whiteFrame()
{
    QImage frame(400, 30, QImage::Format_RGB32);
    frame.fill(white);
    return frame;
}

hv::DisplayInput inputAt(QDateTime when)
{
    hv::DisplayInput input;
    const QDate date = when.date();
    const QTime time = when.time();
    input.reading.clockYear = date.year();
    input.reading.clockYearShort = date.year() % 100;
    input.reading.eraYear = date.year() - 2018;
    input.reading.clockMonth = date.month();
    input.reading.clockDay = date.day();
    // Qt counts Monday 1 to Sunday 7, while the reading counts Sunday 1 to Saturday 7: Sunday is 7
    // % 7 + 1 = 1, Tuesday 2 % 7 + 1 = 3.
    input.reading.clockWeekday = date.dayOfWeek() % 7 + 1;
    input.reading.clockHour = time.hour();
    // Runs from 0 to 11, so both midnight and noon read 0 and the hour of 12:30 is drawn as 00.
    input.reading.clockHour12 = time.hour() % 12;
    input.reading.clockMinute = time.minute();
    input.reading.clockSecond = time.second();
    input.tickInSecond = time.msec() / 100;
    return input;
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), u"yyyy-MM-dd hh:mm:ss.zzz"_s);
}

} // namespace

class TestDigitalDisplays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void digitTokens_data();
    void digitTokens();
    void stringTokens_data();
    void stringTokens();
    void countdownTokens_data();
    void countdownTokens();
    void modesAgainstCountdown_data();
    void modesAgainstCountdown();
    void transparentGlyphsLeaveOutTheirKeyColour();
    void badGlyphSetStopsOnlyItsOwnStep();
    void composedFrameCarriesDisplays_data();
    void composedFrameCarriesDisplays();
};

void TestDigitalDisplays::digitTokens_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("when");
    // Places a one-digit value in its two-digit field: 0 left, 1 centred, 2 right, 3 with a
    // leading zero. The 12 o'clock row shows that centring leaves a two-digit value alone.
    QTest::addColumn<int>("countDrawPos");
    QTest::addColumn<int>("hourHalf");
    QTest::addColumn<int>("colonFrash");
    QTest::addColumn<QString>("cells");

    const QDateTime nineOFive = at("2026-12-15 09:05:07.000");
    // A trailing slash shows where the pen ended.
    QTest::newRow("Hs::Mi centred") << u"Hs::Mi//"_s << nineOFive << 1 << 0 << 0 << u"9@24 :@54 0@66 5@96 /@126"_s;
    // Hr keeps the full field of two digits: 9 is centred at 9 + 15 = 24, yet the colon starts at
    // 9 + 60 = 69. Hs, in the row above, lets the pen go on from the end of the glyph at 24 + 30 =
    // 54.
    QTest::newRow("Hr::Mn centred") << u"Hr::Mn//"_s << nineOFive << 1 << 0 << 0 << u"9@24 :@69 5@96 /@141"_s;
    QTest::newRow("Hr left") << u"Hr//"_s << nineOFive << 0 << 0 << 0 << u"9@9 /@69"_s;
    QTest::newRow("Hr right") << u"Hr//"_s << nineOFive << 2 << 0 << 0 << u"9@39 /@69"_s;
    QTest::newRow("Hr zero-filled") << u"Hr//"_s << nineOFive << 3 << 0 << 0 << u"0@9 9@39 /@69"_s;
    QTest::newRow("Hs left") << u"Hs//"_s << nineOFive << 0 << 0 << 0 << u"9@9 /@39"_s;
    QTest::newRow("Hs right") << u"Hs//"_s << nineOFive << 2 << 0 << 0 << u"9@39 /@69"_s;
    QTest::newRow("Hs zero-filled") << u"Hs//"_s << nineOFive << 3 << 0 << 0 << u"0@9 9@39 /@69"_s;
    QTest::newRow("two-digit hour ignores place") << u"HsHr"_s << at("2026-12-15 12:00:00.000") << 1 << 0 << 0
                                                  << u"1@9 2@39 1@69 2@99"_s;
    // Each value takes a field of 60 and each "__" a gap of 5, so the second value starts at 9 +
    // 60 + 5 = 74 and the third at 139.
    QTest::newRow("Mh Dy Sd") << u"Mh__Dy__Sd"_s << at("2026-03-04 00:00:08.000") << 0 << 0 << 0
                              << u"3@9 4@74 8@139"_s;
    QTest::newRow("padded") << u"MoDaMiSe"_s << at("2026-03-04 00:07:08.000") << 1 << 0 << 0
                            << u"0@9 3@39 0@69 4@99 0@129 7@159 0@189 8@219"_s;
    QTest::newRow("years") << u"Y4Y2Jc"_s << at("2026-12-15 00:00:00.000") << 0 << 0 << 0
                           << u"2@9 0@39 2@69 6@99 2@129 6@159 0@189 8@219"_s;
    QTest::newRow("hourHalf at 12:30") << u"Ho"_s << at("2026-12-15 12:30:00.000") << 0 << 1 << 0 << u"0@9 0@39"_s;
    QTest::newRow("hourHalf at 0:30") << u"Ho"_s << at("2026-12-15 00:30:00.000") << 0 << 1 << 0 << u"0@9 0@39"_s;
    QTest::newRow("24 hours at 12:30") << u"Ho"_s << at("2026-12-15 12:30:00.000") << 0 << 0 << 0 << u"1@9 2@39"_s;
    for (int tenth = 0; tenth < 10; ++tenth) {
        const QDateTime when = at("2026-12-15 09:05:07.000").addMSecs(tenth * 100);
        QTest::addRow("blinking colon, tenth %d", tenth) << u"::"_s << when << 0 << 0 << 1
                                                         << (tenth < 5 ? u":@9"_s : u".@9"_s);
    }
    QTest::newRow("steady colon") << u"::"_s << at("2026-12-15 09:05:07.700") << 0 << 0 << 0 << u":@9"_s;
    // The slash pair starts at the eleventh character and must not appear. The pen would be at 309
    // and the frame is 400 wide, so its absence comes from the limit and not from the frame edge.
    QTest::newRow("only ten characters") << u"SeSeSeSeSe//"_s << nineOFive << 0 << 0 << 0
                                         << u"0@9 7@39 0@69 7@99 0@129 7@159 0@189 7@219 0@249 7@279"_s;
    QTest::newRow("odd length") << u"Se/"_s << nineOFive << 0 << 0 << 0 << u"0@9 7@39"_s;
    // Unknown pairs, "se" in lower case among them, do not move the pen; only the gap does, from 9
    // to 14.
    QTest::newRow("unknown token draws nothing") << u"XXse__Se"_s << nineOFive << 0 << 0 << 0 << u"0@14 7@44"_s;
    QTest::newRow("short year skipped glyph keeps pen") << u"Y4//"_s << at("0999-01-01 00:00:00.000") << 0 << 0 << 0
                                                        << u"9@9 9@39 9@69 /@99"_s;
}

void TestDigitalDisplays::digitTokens()
{
    QFETCH(QString, format);
    QFETCH(QDateTime, when);
    QFETCH(int, countDrawPos);
    QFETCH(int, hourHalf);
    QFETCH(int, colonFrash);
    QFETCH(QString, cells);

    hv::SkinModel skin = displaySkin();
    skin.digitMode[0] = hv::DisplayOpaque;
    skin.digitFormat[0] = format;
    hv::DisplayInput input = inputAt(when);
    input.countDrawPos = countDrawPos;
    input.hourHalf = hourHalf;
    input.colonFrash = colonFrash;
    QImage frame = whiteFrame();
    hv::drawDisplays(frame, skin, input);
    QCOMPARE(cellsOnRow(frame, 0), cells);
}

void TestDigitalDisplays::stringTokens_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<int>("hourHalf");
    QTest::addColumn<QString>("cells");

    QTest::newRow("Tuesday") << u"Wk"_s << at("2026-12-15 09:00:00.000") << 0 << u"Tu@9"_s;
    QTest::newRow("Sunday") << u"Wk"_s << at("2026-12-13 09:00:00.000") << 0 << u"Su@9"_s;
    QTest::newRow("Saturday") << u"Wk"_s << at("2026-12-19 09:00:00.000") << 0 << u"Sa@9"_s;
    QTest::newRow("24-hour mark") << u"2h__Wk"_s << at("2026-12-15 13:00:00.000") << 0 << u"24@9 Tu@28"_s;
    // Noon belongs to PM and midnight to AM, although both have the twelve-hour value 0, so that
    // value alone cannot choose the mark.
    QTest::newRow("PM at 12:30") << u"2h"_s << at("2026-12-15 12:30:00.000") << 1 << u"PM@9"_s;
    QTest::newRow("AM at 0:30") << u"2h"_s << at("2026-12-15 00:30:00.000") << 1 << u"AM@9"_s;
    QTest::newRow("AM at 11:59") << u"2h"_s << at("2026-12-15 11:59:59.000") << 1 << u"AM@9"_s;
    // Digit tokens neither draw nor move the pen in a text display, so the weekday stays at 9.
    QTest::newRow("digit tokens mean nothing here") << u"Hr::Wk"_s << at("2026-12-15 09:00:00.000") << 0 << u"Tu@9"_s;
}

void TestDigitalDisplays::stringTokens()
{
    QFETCH(QString, format);
    QFETCH(QDateTime, when);
    QFETCH(int, hourHalf);
    QFETCH(QString, cells);

    hv::SkinModel skin = displaySkin();
    skin.stringMode[0] = hv::DisplayOpaque;
    skin.stringFormat[0] = format;
    hv::DisplayInput input = inputAt(when);
    input.hourHalf = hourHalf;
    QImage frame = whiteFrame();
    hv::drawDisplays(frame, skin, input);
    QCOMPARE(cellsOnRow(frame, 10), cells);
}

void TestDigitalDisplays::countdownTokens_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("countDrawPos");
    QTest::addColumn<QString>("cells");

    // 3725 = 62 * 60 + 5: minutes run on past 59 instead of turning into hours.
    QTest::newRow("62:05") << u"Mi::Se"_s << 3725 << 0 << u"6@9 2@39 :@69 0@81 5@111"_s;
    QTest::newRow("S4 3725") << u"S4"_s << 3725 << 0 << u"3@9 7@39 2@69 5@99"_s;
    QTest::newRow("S4 7") << u"S4"_s << 7 << 0 << u"0@9 0@39 0@69 7@99"_s;
    QTest::newRow("S4 42") << u"S4"_s << 42 << 0 << u"0@9 0@39 4@69 2@99"_s;
    QTest::newRow("S4 999") << u"S4"_s << 999 << 0 << u"0@9 9@39 9@69 9@99"_s;
    // 7500 seconds are 125 minutes, but Mi has two cells and shows the leading 12, not 25.
    QTest::newRow("125 minutes, first two digits") << u"Mi//"_s << 125 * 60 << 0 << u"1@9 2@39 /@69"_s;
    QTest::newRow("one-digit minute centred") << u"Mn::Sd"_s << 5 * 60 + 3 << 1 << u"5@24 :@69 3@96"_s;
    QTest::newRow("gap") << u"Se__Se"_s << 3 << 0 << u"0@9 3@39 0@74 3@104"_s;
}

void TestDigitalDisplays::countdownTokens()
{
    QFETCH(QString, format);
    QFETCH(int, seconds);
    QFETCH(int, countDrawPos);
    QFETCH(QString, cells);

    hv::SkinModel skin = displaySkin();
    skin.countdownMode = hv::DisplayOpaque;
    skin.countdownFormat = format;
    // At 700 ms a blinking clock colon would be off, so a colon in the result shows that the
    // countdown ignores both the flag and the tenth.
    hv::DisplayInput input = inputAt(at("2026-12-15 09:05:07.700"));
    input.colonFrash = 1; // the countdown's colon never blinks
    input.countdownActive = true;
    input.countdownSeconds = seconds;
    input.countDrawPos = countDrawPos;
    QImage frame = whiteFrame();
    hv::drawDisplays(frame, skin, input);
    QCOMPARE(cellsOnRow(frame, 20), cells);
}

void TestDigitalDisplays::modesAgainstCountdown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("countdownState");
    QTest::addColumn<bool>("clockShown");
    QTest::addColumn<bool>("countdownShown");

    // The order must follow the numeric values of CountdownState, because the test casts the index
    // to that type.
    const char *states[] = {"stopped", "started", "running", "finished", "paused"};
    for (int mode = 0; mode <= 5; ++mode) {
        for (int state = 0; state <= 4; ++state) {
            const bool underWay = state == 1 || state == 2 || state == 4;
            // Modes 0 and 5 draw nothing. Modes 1 and 2 show the clock beside a countdown, while 3
            // and 4 hide it as long as the countdown is started, running or paused: mode 3 gives
            // 42 alone when running, and 07 with the weekday when finished.
            const bool drawn = mode >= 1 && mode <= 4;
            QTest::addRow("mode %d, %s", mode, states[state])
                << mode << state << (drawn && !(underWay && mode >= 3)) << (drawn && underWay);
        }
    }
}

void TestDigitalDisplays::modesAgainstCountdown()
{
    QFETCH(int, mode);
    QFETCH(int, countdownState);
    QFETCH(bool, clockShown);
    QFETCH(bool, countdownShown);

    hv::SkinModel skin = displaySkin();
    skin.digitMode[0] = mode;
    skin.digitFormat[0] = u"Se"_s;
    skin.stringMode[0] = mode;
    skin.stringFormat[0] = u"Wk"_s;
    skin.countdownMode = mode;
    skin.countdownFormat = u"Se"_s;
    hv::DisplayInput input = inputAt(at("2026-12-15 09:05:07.000"));
    input.countdownActive = hv::countdownUnderWay(hv::CountdownState(countdownState));
    input.countdownSeconds = 42;
    QImage frame = whiteFrame();
    hv::drawDisplays(frame, skin, input);
    QCOMPARE(cellsOnRow(frame, 0), clockShown ? u"0@9 7@39"_s : QString());
    QCOMPARE(cellsOnRow(frame, 10), clockShown ? u"Tu@9"_s : QString());
    QCOMPARE(cellsOnRow(frame, 20), countdownShown ? u"4@9 2@39"_s : QString());
}

void TestDigitalDisplays::transparentGlyphsLeaveOutTheirKeyColour()
{
    for (const int mode : {hv::DisplayOpaque, hv::DisplayTransparent}) {
        hv::SkinModel skin = displaySkin();
        skin.digitMode[0] = mode;
        skin.digitFormat[0] = u"Se"_s;
        QImage frame = whiteFrame();
        hv::drawDisplays(frame, skin, inputAt(at("2026-12-15 09:05:07.000")));
        const bool transparent = mode == hv::DisplayTransparent;
        // The bottom row and the black pixel inside the top row are the key colour.
        QCOMPARE(frame.pixel(9 + 5, 2), transparent ? white : qRgb(0, 0, 0));
        QCOMPARE(frame.pixel(9 + 2, 0), transparent ? white : qRgb(0, 0, 0));
        // Only the key colour is left out: the fill of digit 0 is dark but has red 100, so it must
        // be there in both modes.
        QCOMPARE(frame.pixel(9 + 3, 0), qRgb(100, 0, 0));
        QCOMPARE(frame.pixel(39 + 3, 1), qRgb(100, 7, 0));
    }
}

void TestDigitalDisplays::badGlyphSetStopsOnlyItsOwnStep()
{
    hv::SkinModel skin = displaySkin();
    skin.digitMode = {1, 1, 1, 0, 0, 0};
    skin.digitFormat = {u"Se"_s, u"Se"_s, u"Se"_s, {}, {}, {}};
    // Three sets are filled, so 4 is out of range: display 2 stops the digit step and display 3 is
    // not drawn either, though its set is valid, while display 1 stays. The 100-pixel spacing
    // keeps the three apart for the check.
    skin.digitSet = {1, 4, 1, 1, 1, 1};
    skin.digitPos = {QPoint(0, 0), QPoint(100, 0), QPoint(200, 0), {}, {}, {}};
    skin.stringMode[0] = hv::DisplayOpaque;
    skin.stringFormat[0] = u"Wk"_s;
    QImage frame = whiteFrame();
    hv::drawDisplays(frame, skin, inputAt(at("2026-12-15 09:05:07.000")));
    QCOMPARE(cellsOnRow(frame, 0), u"0@0 7@30"_s);
    QCOMPARE(cellsOnRow(frame, 10), u"Tu@9"_s);
}

void TestDigitalDisplays::composedFrameCarriesDisplays_data()
{
    QTest::addColumn<QByteArray>("firstClockNeedles");
    QTest::addColumn<bool>("secondClockDrawn");
    QTest::newRow("sound clocks") << QByteArray("11101010810") << true;
    // This text differs from the sound one only in its last character; the first clock's failure
    // must also leave the second, valid clock undrawn.
    QTest::newRow("denominator 00") << QByteArray("11101010800") << false;
    QTest::newRow("group cut short") << QByteArray("111010108") << false;
}

void TestDigitalDisplays::composedFrameCarriesDisplays()
{
    QFETCH(QByteArray, firstClockNeedles);
    QFETCH(bool, secondClockDrawn);

    // composeFrame draws the displays over the background; a damaged analog clock stops itself
    // and the clocks after it, never the displays.
    hv::SkinModel skin = displaySkin();
    skin.background.fill(QImage(400, 30, QImage::Format_RGB32));
    skin.background[0].fill(white);
    // Must come after the white fill, or the tinted copy would keep the unfilled pixels.
    skin.backgroundTinted = skin.background;
    skin.digitMode[0] = hv::DisplayOpaque;
    skin.digitFormat[0] = u"Hs::Mi"_s;
    skin.analogMode = {hv::DisplayOpaque, hv::DisplayOpaque, hv::DisplayOff};
    skin.analogPos = {QPoint(200, 0), QPoint(300, 0), QPoint()};
    skin.analogWidth = {30, 30, 0};
    skin.analogHeight = {30, 30, 0};
    skin.needleStyle = {firstClockNeedles, QByteArray("11101010810"), QByteArray()};
    hv::FrameInput input;
    input.reading = inputAt(at("2026-12-15 09:05:07.000")).reading;
    input.countDrawPos = 1;
    hv::Frame frame;
    hv::composeFrame(skin, input, frame);
    QCOMPARE(cellsOnRow(frame.image, 0), u"9@24 :@54 0@66 5@96"_s);
    const QImage secondClock = frame.image.copy(300, 0, 30, 30);
    // The blank image takes the copy's size and format because QImage treats images of different
    // formats as unequal, which would pass for a drawn clock.
    QImage untouched(secondClock.size(), secondClock.format());
    untouched.fill(white);
    QCOMPARE(secondClock != untouched, secondClockDrawn);
}

QTEST_GUILESS_MAIN(TestDigitalDisplays)
#include "tst_digitaldisplays.moc"
