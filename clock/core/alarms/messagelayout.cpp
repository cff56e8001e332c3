/*
 * Works out the geometry of the message window from its texts and a way to measure them, without
 * touching a real window. layOutMessage stacks the lines downward while the client width grows to
 * fit each part, and centres the buttons once that width is final. messagePosition then places a
 * window of the finished size, frame included, on the screen.
 */
#include "clock/core/alarms/messagelayout.h"

#include "clock/core/window/displayscale.h"
#include "clock/core/window/windowplacement.h"

#include <algorithm>

namespace hv {

namespace {

// The caption as a button shows it: "&&" is one '&', a single '&' marks the mnemonic.
QString shownCaption(const QString &caption)
{
    // "&Snooze" becomes "Snooze" and "A && B" becomes "A & B"; a lone '&' at the very end is kept,
    // having no letter to mark.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

} // namespace

MessageLayout layOutMessage(const MessageTexts &texts, const TextMeasure &measure, double displayScale,
                            const QString &snoozeCaption)
{
    namespace g = messagegeometry;
    const auto s = [displayScale](int value) { return scaledByDisplay(value, displayScale); };
    // A missing measure function counts as width 0, and negative widths are cut to 0 so no
    // rectangle turns inside out.
    const auto width = [&measure](const QString &text) { return measure.width ? std::max(0, measure.width(text)) : 0; };
    const int lineHeight = std::max(0, measure.lineHeight);

    MessageLayout layout;
    layout.mark = QRect(s(g::margin), s(g::margin), g::markSize, g::markSize);

    const std::array<const QString *, 3> lines{&texts.line1, &texts.line2, &texts.line3};
    int top = s(g::margin);
    int clientWidth = std::max(s(g::minWidth), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        layout.lines[i] = QRect(s(g::lineLeft), top, width(*lines[i]), lineHeight);
        top += lineHeight + s(g::lineGap);
        clientWidth = std::max(clientWidth, s(g::lineLeft) + layout.lines[i].width() + s(g::margin));
    }
    // The window manager cuts a caption that does not fit beside its buttons.
    const int captionWidth = measure.titleWidth ? std::max(0, measure.titleWidth(texts.caption)) : width(texts.caption);
    const int titleLineHeight = measure.titleLineHeight > 0 ? measure.titleLineHeight : lineHeight;
    layout.caption = QRect(0, 0, captionWidth, titleLineHeight);
    // With a title line of 20 this is 2 * (20 + 4) = 48, so a caption 100 wide asks for 100 + 32 +
    // 48 = 180.
    const int frameButtons = g::titleButtons * (titleLineHeight + s(g::titleButtonGap));
    clientWidth = std::max(clientWidth, captionWidth + s(g::captionExtra) + frameButtons);

    // QRect::bottom() is the last row inside; the design's bottom is the first row below.
    const QRect &above = texts.line3.isEmpty() ? layout.lines[1] : layout.lines[2];
    // With those lines OK starts at 54 + 15 + 16 = 85, or at 35 + 15 + 16 = 66 when the third line
    // is empty.
    const int okTop = above.y() + above.height() + s(g::margin);
    const QSize ok(s(g::okWidth), s(g::okHeight));
    if (snoozeCaption.isEmpty()) {
        layout.ok = QRect(QPoint((clientWidth - ok.width()) / 2, okTop), ok);
    } else {
        const QSize snooze(std::max(ok.width(), width(shownCaption(snoozeCaption)) + s(g::buttonPadding)), ok.height());
        const int buttons = ok.width() + s(g::buttonGap) + snooze.width();
        // Widened before left is computed, or the pair would be centred in the old width. Two
        // buttons of 75 take 158, so a client of 240 puts OK at 41 and Snooze at 124.
        clientWidth = std::max(clientWidth, buttons + 2 * s(g::margin));
        const int left = (clientWidth - buttons) / 2;
        layout.ok = QRect(QPoint(left, okTop), ok);
        layout.snooze = QRect(QPoint(left + ok.width() + s(g::buttonGap), okTop), snooze);
    }
    layout.client = QSize(clientWidth, okTop + ok.height() + s(g::bottomMargin));
    return layout;
}

QPoint messagePosition(QSize window, int messagePos, const QRect &mainWindow, const QRect &workArea)
{
    const QRect &around = messagePos == 1 ? mainWindow : workArea;
    const QPoint centred(around.x() + (around.width() - window.width()) / 2,
                         around.y() + (around.height() - window.height()) / 2);
    // Without a known work area there is nothing to keep the window inside.
    if (workArea.isEmpty())
        return centred;
    // A window bigger than the work area keeps its top-left corner, and so its title, visible.
    const QPoint inside = keepInside(centred, window, workArea);
    return QPoint(std::max(inside.x(), workArea.x()), std::max(inside.y(), workArea.y()));
}

} // namespace hv
