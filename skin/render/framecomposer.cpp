#include "skin/render/framecomposer.h"

#include "skin/render/analogclock.h"
#include "skin/render/blit.h"
#include "skin/render/digitaldisplays.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace hv {

int halfSecondCount(const ClockReading &reading, int tickInSecond)
{
    const int seconds = reading.clockHour * 3600 + reading.clockMinute * 60 + reading.clockSecond;
    return seconds * 2 + (tickInSecond >= 5 ? 1 : 0);
}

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

// Puts the background under the frame: only where the frame was drawn over it when it already
// holds that background, else the whole picture.
void restoreBackground(const QImage &background, Frame &frame)
{
    const bool sameBackground = !frame.anywhere && frame.backgroundKey == background.cacheKey()
        && frame.image.size() == background.size() && frame.image.format() == QImage::Format_RGB32
        && background.format() == QImage::Format_RGB32;
    frame.backgroundKey = background.cacheKey();
    frame.anywhere = false;
    if (sameBackground) {
        for (const QRect &rect : std::as_const(frame.drawn))
            blitOpaque(frame.image, rect.topLeft(), background, rect);
        frame.drawn.clear();
        return;
    }
    frame.drawn.clear();
    if (frame.image.size() != background.size() || frame.image.format() != QImage::Format_RGB32)
        frame.image = QImage(background.size(), QImage::Format_RGB32);
    if (background.isNull())
        return;
    const QImage source = background.format() == QImage::Format_RGB32
        ? background
        : background.convertToFormat(QImage::Format_RGB32);
    if (source.bytesPerLine() == frame.image.bytesPerLine()) {
        std::memcpy(frame.image.bits(), source.constBits(), size_t(source.sizeInBytes()));
        return;
    }
    blitOpaque(frame.image, {0, 0}, source, source.rect());
}

void drawButtons(const SkinModel &skin, const FrameInput &input, Frame &frame)
{
    for (int i = 0; i < skinButtonCount; ++i) {
        const auto button = SkinButton(i);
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
        frame.drawn.append(area);
        if (source.size() == area.size()) {
            blitOpaque(frame.image, area.topLeft(), shown, source);
        } else if (!area.isEmpty() && !source.isEmpty()) {
            // A shown picture of another size than its reference is stretched into the area.
            QPainter painter(&frame.image);
            painter.drawImage(area, shown, source);
        }
    }
}

} // namespace

void composeFrame(const SkinModel &skin, const FrameInput &input, Frame &frame)
{
    const int number = scheduledBackground(skin, halfSecondCount(input.reading, input.tickInSecond));
    restoreBackground(skin.backgroundTinted[size_t(number)], frame);
    drawButtons(skin, input, frame);

    const bool underWay = countdownUnderWay(input.buttons.countdownState);
    const DisplayInput displays{input.reading,      input.tickInSecond, underWay,          input.countdownSeconds,
                                input.hourHalf,     input.colonFrash,   input.countDrawPos};
    drawDisplays(frame.image, skin, displays, &frame.drawn);
    if (std::any_of(skin.analogMode.begin(), skin.analogMode.end(), [](int mode) { return mode != 0; })) {
        frame.anywhere = true;
        drawAnalogClocks(frame.image, skin, AnalogInput{input.reading, input.handsSmooth == 1, underWay});
    }
}

} // namespace hv
