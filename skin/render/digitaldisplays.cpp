/*
 * Turns the clock reading and the countdown into a list of blits that copy glyph cells out of the
 * skin's picture strips. For each display a planner checks mode, format and glyph set, places a
 * GlyphPen at the display's position and feeds it the format token by token. The token handlers
 * pick characters and gaps; whatever they draw ends in drawCell, which adds at most one blit and
 * moves the pen on. Nothing is painted during planning: drawDisplays paints the finished list,
 * while composeFrame calls planDisplays and paints the list itself.
 */
#include "skin/render/digitaldisplays.h"

#include "skin/render/blit.h"
#include "skin/render/reach.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace hv {

namespace {

// A value as decimal text, with room for any int.
struct ValueText
{
    // The longest text is three zeros and the eleven characters of the lowest int, 14 in all, so
    // to_chars has room as long as callers ask for no more than three zeros.
    std::array<char, 16> chars{};
    int length = 0;

    // `zeros` is the number of zeros put in front, not a total width: 45 with 2 gives "0045".
    explicit ValueText(int value, int zeros = 0)
    {
        for (; zeros > 0; --zeros)
            chars[size_t(length++)] = '0';
        const auto result = std::to_chars(chars.data() + length, chars.data() + chars.size(), value);
        length = int(result.ptr - chars.data());
    }
    // Character i, or NUL past the end (which no glyph draws).
    QChar at(int i) const { return i < length ? QChar::fromLatin1(chars[size_t(i)]) : QChar(); }
};

int shownHour(const ClockReading &reading, int hourHalf)
{
    return hourHalf == 1 ? reading.clockHour12 : reading.clockHour;
}

// Glyph sets count from 1. This has to hold before a GlyphPen is made, because the pen subtracts 1
// and uses the result as an array index.
bool validSet(int set)
{
    return set >= 1 && set <= glyphSetCount;
}

bool hiddenByCountdown(int mode, bool countdownActive)
{
    return countdownActive && (mode == DisplayOpaqueNoCountdown || mode == DisplayTransparentNoCountdown);
}

bool transparentMode(int mode)
{
    return mode == DisplayTransparent || mode == DisplayTransparentNoCountdown;
}

// Tests a range, so a new mode is drawn only if its value lies between these two.
bool drawnMode(int mode)
{
    return mode >= DisplayOpaque && mode <= DisplayTransparentNoCountdown;
}

} // namespace

// The list and the skin are kept by reference and must outlive the pen. A `set` of 0 would wrap
// round to a huge index, hence validSet in the planners.
GlyphPen::GlyphPen(BlitList &out, const SkinModel &skin, int set, QPoint at, bool transparent)
    : m_out(out)
    , m_skin(skin)
    , m_set(size_t(set - 1))
    , m_x(at.x())
    , m_y(at.y())
    , m_transparent(transparent)
{
}

// `x` is the cell's offset in the picture, while the place on the face comes from the pen. With
// the pen at 50, a cell at 95 of width 12 in a picture 100 wide gives five columns drawn at 50,
// and the pen ends at 62.
void GlyphPen::drawCell(const QImage &picture, qint64 x, qint64 width, qint64 height)
{
    // Only the part of the cell inside its picture is drawn, so the cell is cut to it here: what
    // is left is small, and a blit is made only when it lies where a face can be.
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 right = std::min<qint64>(x + width, picture.width());
    const qint64 bottom = std::min<qint64>(height, picture.height());
    const std::optional<QRect> target =
        left < right && bottom > 0 ? rectWithinReach(m_x + (left - x), m_y, right - left, bottom) : std::nullopt;
    if (target) {
        // The source is cut, but the key colour is looked up by the uncut cell's left edge and
        // last row.
        const QRect source(QPoint(int(left), 0), target->size());
        if (m_transparent)
            m_out.push_back(keyedBlit(picture, target->topLeft(), source, cellKeyColour(picture, x, height - 1)));
        else
            m_out.push_back(opaqueBlit(picture, target->topLeft(), source));
    }
    // Moves by the full width even when the cell was cut or dropped, so that the glyphs after it
    // keep their places.
    m_x += width;
}

// The strip begins with 0-9 in cells of equal width: at width 12 the digit 7 starts at column 84.
// Callers rely on the early return to pass the NUL that ValueText::at gives past the end.
void GlyphPen::drawDigitGlyph(QChar digit)
{
    if (digit < u'0' || digit > u'9')
        return;
    const qint64 width = m_skin.digitWidth[m_set];
    drawCell(m_skin.digitImageTinted[m_set], (digit.unicode() - u'0') * width, width, m_skin.digitHeight[m_set]);
}

// `glyphs` is an upper limit, not a field width: 987 with four glyphs draws three and moves the
// pen by three digits.
void GlyphPen::drawValue(int value, int glyphs)
{
    const ValueText text(value);
    for (int i = 0; i < glyphs; ++i)
        drawDigitGlyph(text.at(i));
}

void GlyphPen::drawPadded(int value)
{
    const ValueText text(value, value < 10 ? 1 : 0);
    drawDigitGlyph(text.at(0));
    drawDigitGlyph(text.at(1));
}

// Places a single digit in a field of two: left, centred, right or after a zero for positions 0 to
// 3. Any other position draws the digit without a gap, so what follows moves closer. Longer values
// ignore the position.
void GlyphPen::drawPositioned(int value, int countDrawPos)
{
    const ValueText text(value);
    if (text.length != 1) {
        drawDigitGlyph(text.at(0));
        drawDigitGlyph(text.at(1));
        return;
    }
    const int width = m_skin.digitWidth[m_set];
    switch (countDrawPos) {
    case 0:
        drawDigitGlyph(text.at(0));
        gap(width);
        break;
    case 1:
        // Both halves round down: a digit width of 13 makes the field 6 + 13 + 6 = 25 columns, not
        // 26.
        gap(width / 2);
        drawDigitGlyph(text.at(0));
        gap(width / 2);
        break;
    case 2:
        gap(width);
        drawDigitGlyph(text.at(0));
        break;
    case 3:
        drawDigitGlyph(u'0');
        drawDigitGlyph(text.at(0));
        break;
    default:
        drawDigitGlyph(text.at(0));
        break;
    }
}

// At digit width 12, an hour of 9 in position 0 moves the pen by 12, where drawPositioned moves it
// by 24; in position 1 it is 18 against 24.
void GlyphPen::drawHourShort(int value, int countDrawPos)
{
    const ValueText text(value);
    if (text.length == 1) {
        // Only the part before the digit, so a colon follows the hour directly.
        const int width = m_skin.digitWidth[m_set];
        if (countDrawPos == 1)
            gap(width / 2);
        else if (countDrawPos == 2)
            gap(width);
        else if (countDrawPos == 3)
            drawDigitGlyph(u'0');
        drawDigitGlyph(text.at(0));
        return;
    }
    drawDigitGlyph(text.at(0));
    drawDigitGlyph(text.at(1));
}

void GlyphPen::drawSlash()
{
    drawCell(m_skin.digitImageTinted[m_set], 10 * qint64(m_skin.digitWidth[m_set]), m_skin.slashWidth[m_set],
             m_skin.digitHeight[m_set]);
}

// Behind the digits the strip holds the slash, the colon and the colon's off picture. With widths
// of 12, 8 and 6 the colon starts at 128 and its off picture at 134. Both are equally wide, so
// blinking does not shift the glyphs that follow.
void GlyphPen::drawColon(bool off)
{
    const qint64 x =
        10 * qint64(m_skin.digitWidth[m_set]) + m_skin.slashWidth[m_set] + (off ? m_skin.colonWidth[m_set] : 0);
    drawCell(m_skin.digitImageTinted[m_set], x, m_skin.colonWidth[m_set], m_skin.digitHeight[m_set]);
}

// A token that matches no branch draws nothing and leaves the pen where it is. The blinking colon
// is off in ticks 5-9, the second half of the second.
void GlyphPen::drawDigitToken(QStringView token, const ClockReading &reading, const DisplayInput &input)
{
    const int hour = shownHour(reading, input.hourHalf);
    const int place = input.countDrawPos;
    if (token == u"Y4")
        drawValue(reading.clockYear, 4);
    else if (token == u"Y2")
        drawPadded(reading.clockYearShort);
    else if (token == u"Jc")
        drawPadded(reading.eraYear);
    else if (token == u"Mh")
        drawPositioned(reading.clockMonth, place);
    else if (token == u"Mo")
        drawPadded(reading.clockMonth);
    else if (token == u"Dy")
        drawPositioned(reading.clockDay, place);
    else if (token == u"Da")
        drawPadded(reading.clockDay);
    else if (token == u"Hr")
        drawPositioned(hour, place);
    else if (token == u"Ho")
        drawPadded(hour);
    else if (token == u"Hs")
        drawHourShort(hour, place);
    else if (token == u"Mn")
        drawPositioned(reading.clockMinute, place);
    else if (token == u"Mi")
        drawPadded(reading.clockMinute);
    else if (token == u"Sd")
        drawPositioned(reading.clockSecond, place);
    else if (token == u"Se")
        drawPadded(reading.clockSecond);
    else if (token == u"//")
        drawSlash();
    else if (token == u"::")
        drawColon(input.colonFrash == 1 && input.tickInSecond >= 5);
    else if (token == u"__")
        gap(m_skin.digitSpaceWidth[m_set]);
}

void GlyphPen::drawStringToken(QStringView token, const ClockReading &reading, int hourHalf)
{
    const QImage &picture = m_skin.stringImageTinted[m_set];
    const qint64 week = m_skin.weekWidth[m_set];
    const qint64 symbol = m_skin.symbolWidth[m_set];
    const int height = m_skin.stringHeight[m_set];
    if (token == u"Wk") {
        // Weekdays count from 1, so weekday 1 takes the first cell.
        drawCell(picture, (reading.clockWeekday - 1) * week, week, height);
    } else if (token == u"2h") {
        // Three symbols follow the seven weekdays: 24-hour mark, hours 0-11, hours 12 and later.
        // With cells of 20 and 10 columns they start at 140, 150 and 160. The choice needs
        // clockHour, since a 12-hour value does not tell the halves of the day apart.
        qint64 x = 7 * week; // the 24-hour mark
        if (hourHalf == 1)
            x += reading.clockHour > 11 ? 2 * symbol : symbol;
        drawCell(picture, x, symbol, height);
    } else if (token == u"__") {
        gap(m_skin.stringSpaceWidth[m_set]);
    }
}

// Minutes are not split into hours: 3725 seconds give 62 minutes and 5 seconds. The colon does not
// blink here.
void GlyphPen::drawCountdownToken(QStringView token, int remainingSeconds, int countDrawPos)
{
    const int minutes = remainingSeconds / 60;
    const int seconds = remainingSeconds % 60;
    if (token == u"Mn") {
        drawPositioned(minutes, countDrawPos);
    } else if (token == u"Mi") {
        drawPadded(minutes);
    } else if (token == u"Sd") {
        drawPositioned(seconds, countDrawPos);
    } else if (token == u"Se") {
        drawPadded(seconds);
    } else if (token == u"S4") {
        // Fills up to four digits: 45 gets two zeros and shows as 0045.
        const int zeros = remainingSeconds < 10 ? 3 : remainingSeconds < 100 ? 2 : remainingSeconds < 1000 ? 1 : 0;
        const ValueText text(remainingSeconds, zeros);
        for (int i = 0; i < 4; ++i)
            drawDigitGlyph(text.at(i));
    } else if (token == u"//") {
        drawSlash();
    } else if (token == u"::") {
        drawColon(false);
    } else if (token == u"__") {
        gap(m_skin.digitSpaceWidth[m_set]);
    }
}

namespace {

// Each returns false when the display cannot be drawn at all (a glyph set outside 1-3).
bool planDigitDisplay(const SkinModel &skin, int display, const DisplayInput &input, BlitList &out)
{
    const auto k = size_t(display);
    const int mode = skin.digitMode[k];
    // Tested before the glyph set, so that a display which is not shown counts as done and its
    // set, even an invalid one, does not end the loop in planDisplays.
    if (!drawnMode(mode) || hiddenByCountdown(mode, input.countdownActive) || skin.digitFormat[k].isEmpty())
        return true;
    if (!validSet(skin.digitSet[k]))
        return false;
    GlyphPen pen(out, skin, skin.digitSet[k], skin.digitPos[k], transparentMode(mode));
    forEachFormatToken(skin.digitFormat[k],
                       [&](QStringView token) { pen.drawDigitToken(token, input.reading, input); });
    return true;
}

bool planStringDisplay(const SkinModel &skin, int display, const DisplayInput &input, BlitList &out)
{
    const auto k = size_t(display);
    const int mode = skin.stringMode[k];
    if (!drawnMode(mode) || hiddenByCountdown(mode, input.countdownActive) || skin.stringFormat[k].isEmpty())
        return true;
    if (!validSet(skin.stringSet[k]))
        return false;
    GlyphPen pen(out, skin, skin.stringSet[k], skin.stringPos[k], transparentMode(mode));
    forEachFormatToken(skin.stringFormat[k],
                       [&](QStringView token) { pen.drawStringToken(token, input.reading, input.hourHalf); });
    return true;
}

void planCountdownDisplay(const SkinModel &skin, const DisplayInput &input, BlitList &out)
{
    // Shown only while a countdown is under way; modes 3 and 4 draw like 1 and 2 here.
    const int mode = skin.countdownMode;
    if (!input.countdownActive || !drawnMode(mode) || skin.countdownFormat.isEmpty() || !validSet(skin.countdownSet))
        return;
    GlyphPen pen(out, skin, skin.countdownSet, skin.countdownPos, transparentMode(mode));
    forEachFormatToken(skin.countdownFormat, [&](QStringView token) {
        pen.drawCountdownToken(token, input.countdownSeconds, input.countDrawPos);
    });
}

} // namespace

void planDisplays(const SkinModel &skin, const DisplayInput &input, BlitList &out)
{
    // The planner's result is the loop condition, hence the empty body. A false ends this loop
    // only; the text symbols and the countdown are still planned.
    for (int k = 0; k < digitDisplayCount && planDigitDisplay(skin, k, input, out); ++k) {
    }
    for (int k = 0; k < stringDisplayCount && planStringDisplay(skin, k, input, out); ++k) {
    }
    planCountdownDisplay(skin, input, out);
}

void drawDisplays(QImage &frame, const SkinModel &skin, const DisplayInput &input)
{
    BlitList blits;
    planDisplays(skin, input, blits);
    paintBlits(frame, blits);
}

} // namespace hv
