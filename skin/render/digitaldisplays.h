#pragma once

#include "common/clockreading.h"
#include "skin/model/skinmodel.h"
#include "skin/render/blitlist.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QPoint>
#include <QStringView>

namespace hv {

// What the glyph displays read besides the skin.
struct DisplayInput
{
    ClockReading reading;
    int tickInSecond = 0;
    bool countdownActive = false; // started, running or paused
    int countdownSeconds = 0;     // remaining whole seconds
    int hourHalf = 0;
    int colonFrash = 0;
    int countDrawPos = 0;
};

// Calls `token` with each two-character token of a display format, at most five: a longer
// format is cut, and an odd length ends in a one-character token that matches nothing.
template<typename Token>
void forEachFormatToken(QStringView format, Token &&token)
{
    constexpr qsizetype formatLength = 10;
    constexpr qsizetype tokenLength = 2;
    const QStringView shown = format.left(formatLength);
    for (qsizetype at = 0; at < shown.size(); at += tokenLength)
        token(shown.mid(at, tokenLength));
}

// Lays out the tokens of one display with one glyph set, moving the pen as the glyphs do.
class GlyphPen
{
public:
    GlyphPen(BlitList &out, const SkinModel &skin, int set, QPoint at, bool transparent);

    void drawDigitToken(QStringView token, const ClockReading &reading, const DisplayInput &input);
    void drawStringToken(QStringView token, const ClockReading &reading, int hourHalf);
    void drawCountdownToken(QStringView token, int remainingSeconds, int countDrawPos);

    // Digit glyph of a character; anything but 0-9 is skipped without moving the pen.
    void drawDigitGlyph(QChar digit);

private:
    // Offsets and widths in 64 bits: they are sums and products of the file's numbers.
    void drawCell(const QImage &picture, qint64 x, qint64 width, qint64 height);
    void gap(qint64 width) { m_x += width; }
    void drawValue(int value, int glyphs);
    void drawPadded(int value);
    void drawPositioned(int value, int countDrawPos);
    void drawHourShort(int value, int countDrawPos);
    void drawSlash();
    void drawColon(bool off);

    BlitList &m_out;
    const SkinModel &m_skin;
    const size_t m_set; // 0-based
    qint64 m_x;
    const qint64 m_y;
    const bool m_transparent;
};

// Digital displays 1-6, text-symbol displays 1-3 and the countdown display, in that order; a
// display whose glyph set lies outside 1-3 leaves out the rest of its kind.
void planDisplays(const SkinModel &skin, const DisplayInput &input, BlitList &out);
void drawDisplays(QImage &frame, const SkinModel &skin, const DisplayInput &input);

} // namespace hv
