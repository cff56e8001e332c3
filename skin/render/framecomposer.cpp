/*
 * Composes a face in layers: the scheduled background, then buttons, then glyph displays, then
 * analog hands. Buttons and displays are first planned as a list of blits, which is kept in the
 * Frame together with the background's cache key. If the next call finds the same background there
 * and no hands, it repairs only the cells where the old and new lists differ; otherwise it copies
 * the background and paints the whole list.
 */
#include "skin/render/framecomposer.h"

#include "skin/render/analogclock.h"
#include "skin/render/blit.h"
#include "skin/render/digitaldisplays.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace hv {

// Ticks are tenths of a second here, so tick 5 starts the second half: 1:02:03 at tick 7 is 3723 *
// 2 + 1 = 7447.
int halfSecondCount(const ClockReading &reading, int tickInSecond)
{
    const int seconds = reading.clockHour * 3600 + reading.clockMinute * 60 + reading.clockSecond;
    return seconds * 2 + (tickInSecond >= 5 ? 1 : 0);
}

// The spans are lengths in half seconds, laid end to end and repeated from 0:00. With spans of 10
// and 20 and the rest 0, half second 45 falls on 45 % 30 = 15, past the first span and inside the
// second. A span of 0 is never chosen.
int scheduledBackground(const SkinModel &skin, int halfSeconds)
{
    qint64 total = 0; // 64 bits: spans come from files and may be anything
    for (const int span : skin.backSpan)
        total += span;
    if (total <= 0)
        return 0;
    const qint64 u = halfSeconds % total;
    qint64 sum = 0;
    for (int k = 0; k < backgroundCount; ++k) {
        sum += skin.backSpan[size_t(k)];
        if (u < sum) {
            const int number = skin.backNumber[size_t(k)];
            // A damaged schedule never points outside the ten backgrounds.
            return number >= 0 && number < backgroundCount ? number : 0;
        }
    }
    return 0;
}

namespace {

// Both images must be RGB32 because redrawDifferences hands the background over unconverted,
// unlike putBackground.
bool holdsBackground(const Frame &frame, const QImage &background)
{
    return !frame.anywhere && frame.backgroundKey == background.cacheKey() && frame.image.size() == background.size()
        && frame.image.format() == QImage::Format_RGB32 && background.format() == QImage::Format_RGB32;
}

void putBackground(const QImage &background, Frame &frame)
{
    if (frame.image.size() != background.size() || frame.image.format() != QImage::Format_RGB32)
        frame.image = QImage(background.size(), QImage::Format_RGB32);
    if (background.isNull())
        return;
    const QImage source = background.format() == QImage::Format_RGB32
        ? background
        : background.convertToFormat(QImage::Format_RGB32);
    // One memcpy covers the whole image only when the rows are equally long in memory, padding
    // included.
    if (source.bytesPerLine() == frame.image.bytesPerLine()) {
        std::memcpy(frame.image.bits(), source.constBits(), size_t(source.sizeInBytes()));
        return;
    }
    blitOpaque(frame.image, {0, 0}, source, source.rect());
}

// The frame already holds this background and an older list of blits: only the cells where the
// two lists differ are restored and drawn again, each blit cut to them in drawing order.
void redrawDifferences(const QImage &background, const BlitList &blits, Frame &frame)
{
    QVarLengthArray<QRect, 16> damaged;
    forEachDifference(frame.blits, blits, [&](QRect area) { damaged.append(area); });
    for (const QRect &area : std::as_const(damaged))
        blitOpaque(frame.image, area.topLeft(), background, area);
    // Restoring a cell also wipes blits that did not change, so the whole new list is gone
    // through, not just its new entries.
    for (const Blit &blit : blits) {
        for (const QRect &area : std::as_const(damaged)) {
            if (blit.target.intersects(area))
                paintBlit(frame.image, blit, area);
        }
    }
}

void planButtons(const SkinModel &skin, const FrameInput &input, Frame &frame, BlitList &out)
{
    for (int i = 0; i < skinButtonCount; ++i) {
        const auto button = SkinButton(i);
        // Cleared before the use check, so a button that is switched off does not keep an old
        // hover mark.
        frame.hover[size_t(i)] = 0;
        if (skin.use(button) != 1)
            continue;
        const QRect area = buttonArea(skin, button);
        const bool inside = area.contains(input.cursor);
        ButtonFrame which = ButtonFrame::Normal;
        if (inside) {
            frame.hover[size_t(i)] = 1;
            which = input.pressed[size_t(i)] == 1 ? ButtonFrame::Pressed : ButtonFrame::Hover;
        }
        const QImage &shown = skin.buttonPictureTinted(shownPicture(button, input.buttons));
        const QRect source = buttonFrameRect(shown, which);
        // A picture 100 wide has a pressed frame of 34 columns but a button area of 33, so even
        // the reference picture may need stretching.
        if (source.size() == area.size())
            out.push_back(opaqueBlit(shown, area.topLeft(), source));
        else if (!area.isEmpty() && !source.isEmpty())
            out.push_back(stretchedBlit(shown, area, source)); // another size than its reference
    }
}

} // namespace

void composeFrame(const SkinModel &skin, const FrameInput &input, Frame &frame)
{
    const int number = scheduledBackground(skin, halfSecondCount(input.reading, input.tickInSecond));
    const QImage &background = skin.backgroundTinted[size_t(number)];
    const bool underWay = countdownUnderWay(input.buttons.countdownState);
    const DisplayInput displays{input.reading,      input.tickInSecond, underWay,          input.countdownSeconds,
                                input.hourHalf,     input.colonFrash,   input.countDrawPos};
    BlitList blits;
    blits.reserve(frame.blits.size());
    planButtons(skin, input, frame, blits);
    planDisplays(skin, displays, blits);
    const bool analog = std::any_of(skin.analogMode.begin(), skin.analogMode.end(), [](int mode) { return mode != 0; });

    if (!analog && holdsBackground(frame, background)) {
        // Needs the old list in frame.blits, which is why the new one is moved in only afterwards.
        redrawDifferences(background, blits, frame);
    } else {
        putBackground(background, frame);
        paintBlits(frame.image, blits);
        frame.backgroundKey = background.cacheKey();
    }
    // Hands are drawn straight into the image and are not in the list, so the next frame has to be
    // painted in full.
    frame.anywhere = analog;
    frame.blits = std::move(blits);
    if (analog)
        drawAnalogClocks(frame.image, skin, AnalogInput{input.reading, input.handsSmooth == 1, underWay});
}

} // namespace hv
