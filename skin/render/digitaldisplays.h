#pragma once

#include "common/clockreading.h"
#include "skin/model/skinmodel.h"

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

// Draws the tokens of one display with one glyph set, moving the pen as the glyphs do.
class GlyphPen
{
public:
    GlyphPen(QImage &frame, const SkinModel &skin, int set, QPoint at, bool transparent);

    QPoint position() const { return m_pen; }
    // Every cell drawn so far, in frame coordinates (unclipped).
    QRect drawn() const { return m_drawn; }

    void drawDigitToken(QStringView token, const ClockReading &reading, const DisplayInput &input);
    void drawStringToken(QStringView token, const ClockReading &reading, int hourHalf);
    void drawCountdownToken(QStringView token, int remainingSeconds, int countDrawPos);

    // Digit glyph of a character; anything but 0-9 is skipped without moving the pen.
    void drawDigitGlyph(QChar digit);

private:
    void drawCell(const QImage &picture, int x, int width, int height);
    void gap(int width) { m_pen.rx() += width; }
    void drawValue(int value, int glyphs);
    void drawPadded(int value);
    void drawPositioned(int value, int countDrawPos);
    void drawHourShort(int value, int countDrawPos);
    void drawSlash();
    void drawColon(bool off);

    QImage &m_frame;
    const SkinModel &m_skin;
    const size_t m_set; // 0-based
    QPoint m_pen;
    const bool m_transparent;
    QRect m_drawn;
};

// Each returns false when the display cannot be drawn at all (a glyph set outside 1-3); the
// caller then leaves out the remaining displays of the same kind.
// The rectangle each drew over is added to *drawn when given.
bool drawDigitDisplay(QImage &frame, const SkinModel &skin, int display, const DisplayInput &input,
                      QList<QRect> *drawn = nullptr);
bool drawStringDisplay(QImage &frame, const SkinModel &skin, int display, const DisplayInput &input,
                       QList<QRect> *drawn = nullptr);
bool drawCountdownDisplay(QImage &frame, const SkinModel &skin, const DisplayInput &input,
                          QList<QRect> *drawn = nullptr);

// Digital displays 1-6, text-symbol displays 1-3 and the countdown display, in that order.
void drawDisplays(QImage &frame, const SkinModel &skin, const DisplayInput &input, QList<QRect> *drawn = nullptr);

} // namespace hv
