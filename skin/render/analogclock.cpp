/*
 * Draws the analog clocks of a skin onto a frame from the time in an AnalogInput. The time becomes
 * one direction per hand, and the style strings then place needles, centres, chips and pictures
 * relative to the centre of the clock's box. Positions along a hand are fractions of the box's
 * half width and half height, so tips trace an ellipse, while widths are plain pixels. One
 * KeyedPictures is shared by the clocks of a frame. A damaged used group stops its clock and, in
 * drawAnalogClocks, the clocks after it; what was drawn before stays.
 */
#include "skin/render/analogclock.h"

#include "skin/model/handstyle.h"
#include "skin/render/blit.h"
#include "skin/render/convexoutline.h"
#include "skin/render/reach.h"

#include <QByteArrayView>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPoint>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace hv {

namespace {

constexpr double pi = std::numbers::pi;

// --- geometry ----------------------------------------------------------------------------------

struct Hand
{
    // Radians clockwise from the top; may exceed a full turn, as at 15:30.
    double alpha = 0;
    int quarter = -1; // 0..3: the tip lies exactly on the axis (top, right, bottom, left); -1: not
};

std::array<Hand, handCount> handDirections(const AnalogInput &input)
{
    const ClockReading &r = input.reading;
    const bool smooth = input.handsSmooth;
    std::array<Hand, handCount> hands;
    // 720 minutes make one turn: 3:30 is 210 / 720, or 105 degrees. Seconds do not move this hand,
    // smooth or not.
    hands[0].alpha = (r.clockHour * 60 + r.clockMinute) / 720.0 * 2 * pi;
    // Smooth adds the next smaller unit: 15 minutes 30 seconds is 93 degrees instead of 90.
    hands[1].alpha = smooth ? (r.clockMinute / 60.0 + r.clockSecond / 3600.0) * 2 * pi
                            : r.clockMinute / 60.0 * 2 * pi;
    hands[2].alpha = smooth ? (r.clockSecond / 60.0 + r.clockMillisecond / 60000.0) * 2 * pi
                            : r.clockSecond / 60.0 * 2 * pi;
    if (smooth)
        return hands;
    // Sine and cosine miss the axes by a rounding error, which truncated polygon corners turn
    // into a whole pixel. The afternoon hours are on the same axes as the morning ones.
    const int hour = r.clockHour % 12;
    // 15:00 gives hour 3 and quarter 1, to the right. The test for hour >= 0 is needed because %
    // keeps the sign of a negative value.
    if (r.clockMinute == 0 && hour >= 0 && hour % 3 == 0)
        hands[0].quarter = hour / 3;
    for (int hand = 1; hand < handCount; ++hand) {
        const int value = hand == 1 ? r.clockMinute : r.clockSecond;
        // 45 gives quarter 3, to the left. A value of 60 would give quarter 4, so values outside 0
        // to 59 keep to the angle.
        if (value >= 0 && value < 60 && value % 15 == 0)
            hands[size_t(hand)].quarter = value / 15;
    }
    return hands;
}

struct Box
{
    QPointF centre;
    double width = 0;
    double height = 0;

    // The point at direction alpha whose reach is `length` of the half width and half height.
    QPointF pointAt(double alpha, StyleLength length) const
    {
        // Multiplying the double first keeps the division out of integers. A 170 by 85 box with
        // reach 1/2 gives 42.5 and 21.25.
        const double rx = width * 0.5 * length.numerator / length.denominator;
        const double ry = height * 0.5 * length.numerator / length.denominator;
        return {centre.x() + rx * std::sin(alpha), centre.y() - ry * std::cos(alpha)};
    }

    // Same reach as pointAt, but the coordinate across the axis is the centre's own, with no
    // rounding error from sine or cosine. A quarter outside 0 to 2 is taken as left.
    QPointF onAxis(int quarter, StyleLength length) const
    {
        const double rx = width * 0.5 * length.numerator / length.denominator;
        const double ry = height * 0.5 * length.numerator / length.denominator;
        switch (quarter) {
        case 0: return {centre.x(), centre.y() - ry};
        case 1: return {centre.x() + rx, centre.y()};
        case 2: return {centre.x(), centre.y() + ry};
        default: return {centre.x() - rx, centre.y()};
        }
    }
};

// P moved by `distance` at direction beta, the same in both axes.
QPointF offset(QPointF p, double distance, double beta)
{
    // Unlike pointAt, this does not scale with the box, so a needle keeps its width in a flat box.
    return {p.x() + distance * std::sin(beta), p.y() - distance * std::cos(beta)};
}

// Truncation towards zero; damaged sizes far outside any window are held where the rasteriser
// still works in fixed point.
int truncated(double value)
{
    // Clamped before the cast, since converting a double outside int's range is undefined.
    constexpr double limit = 1 << 22;
    return int(std::clamp(value, -limit, limit));
}

QPoint corner(QPointF p)
{
    return {truncated(p.x()), truncated(p.y())};
}

QColor opaque(QRgb colour)
{
    return QColor(qRed(colour), qGreen(colour), qBlue(colour));
}

// --- elements ----------------------------------------------------------------------------------

// Hand pictures with their bottom-left colour made transparent, made once per frame on first use.
class KeyedPictures
{
public:
    explicit KeyedPictures(const SkinModel &skin) : m_skin(skin) {}

    const QImage &picture(int index)
    {
        // The optional tells a picture not yet made from one that was made and is null. The index
        // must lie in 0 to 2; drawPicture checks it.
        std::optional<QImage> &keyed = m_keyed[size_t(index)];
        if (!keyed) {
            const QImage &source = m_skin.handImage[size_t(index)];
            keyed = keyColourTransparent(source, cellKeyColour(source, source.rect()));
        }
        return *keyed;
    }

private:
    const SkinModel &m_skin;
    std::array<std::optional<QImage>, handImageCount> m_keyed;
};

class ClockDrawer
{
public:
    ClockDrawer(QPainter &painter, const SkinModel &skin, int clock, const AnalogInput &input,
                KeyedPictures &pictures)
        : m_painter(painter), m_skin(skin), m_clock(size_t(clock)), m_pictures(pictures),
          m_hands(handDirections(input)),
          m_shown(rectWithinReach(skin.analogPos[m_clock].x(), skin.analogPos[m_clock].y(), skin.analogWidth[m_clock],
                                  skin.analogHeight[m_clock]).has_value())
    {
        const QPoint pos = skin.analogPos[m_clock];
        m_box.width = skin.analogWidth[m_clock];
        m_box.height = skin.analogHeight[m_clock];
        m_box.centre = QPointF(pos.x() + m_box.width * 0.5, pos.y() + m_box.height * 0.5);
    }

    // Elements in drawing order; the first damaged used group ends the clock. A clock whose box
    // reaches far beyond any face draws nothing, but its styles are read all the same.
    bool draw()
    {
        // Needles, centres, chips, pictures: each kind is painted over the ones before it.
        const QByteArrayView needles(m_skin.needleStyle[m_clock]);
        // Groups come in pairs per hand: g = 3 is hand 1 with root true, the minute root.
        for (int g = 0; g < needleGroupCount; ++g) {
            if (!groupUsed(needles, g * needleGroupStep))
                continue;
            const auto style = parseNeedle(needles, g * needleGroupStep);
            if (!style)
                return false;
            if (m_shown)
                drawNeedle(g / 2, g % 2 == 1, *style);
        }
        const QByteArrayView centres(m_skin.centreStyle[m_clock]);
        for (int hand = 0; hand < handCount; ++hand) {
            if (!groupUsed(centres, hand * centreGroupStep))
                continue;
            const auto style = parseCentre(centres, hand * centreGroupStep);
            if (!style)
                return false;
            if (m_shown)
                drawCentre(hand, *style);
        }
        const QByteArrayView chips(m_skin.chipStyle[m_clock]);
        for (int hand = 0; hand < handCount; ++hand) {
            if (!groupUsed(chips, hand * chipGroupStep))
                continue;
            const auto style = parseChip(chips, hand * chipGroupStep);
            if (!style)
                return false;
            if (m_shown)
                drawChip(hand, *style);
        }
        const QByteArrayView pictures(m_skin.pictureStyle[m_clock]);
        for (int hand = 0; hand < handCount; ++hand) {
            if (!groupUsed(pictures, hand * pictureGroupStep))
                continue;
            const auto style = parsePicture(pictures, hand * pictureGroupStep);
            if (!style)
                return false;
            if (m_shown)
                drawPicture(hand, *style);
        }
        return true;
    }

private:
    QColor colour(const HandColourTable &table, int hand) const
    {
        return opaque(handColour(table, int(m_clock), hand));
    }

    void drawNeedle(int hand, bool root, const NeedleStyle &style)
    {
        const Hand &h = m_hands[size_t(hand)];
        const QPointF c = m_box.centre;
        // A root points the opposite way: half a turn, or two quarters, so quarter 3 becomes 1.
        const QPointF tip = h.quarter >= 0
            ? m_box.onAxis(root ? (h.quarter + 2) % 4 : h.quarter, style.length)
            : m_box.pointAt(root ? h.alpha + pi : h.alpha, style.length);
        const QColor pen = colour(m_skin.needlePen, hand);
        // The extra half pixel makes 1 into 1.5 and keeps a stored 0 from becoming Qt's zero-width
        // cosmetic pen.
        const double penWidth = style.lineWidth + 0.5;
        // A plain line uses neither overallWidth nor the brush table.
        if (style.shape == '1') {
            drawRoundCappedLine(c, tip, pen, penWidth);
            return;
        }
        // Sides always follow the hand's own direction, for the root as well.
        const double left = h.alpha + pi / 2;
        const double right = h.alpha + 3 * pi / 2;
        // Applied on each side, so an overall width of 3 spans 6 pixels before truncation.
        const double w = style.overallWidth;
        QPoint corners[4];
        int count = 0;
        switch (style.shape) {
        case '2':
            corners[count++] = corner(tip);
            corners[count++] = corner(offset(c, w, left));
            corners[count++] = corner(offset(c, w, right));
            break;
        case '3':
            corners[count++] = corner(c);
            corners[count++] = corner(offset(tip, w, left));
            corners[count++] = corner(offset(tip, w, right));
            break;
        case '4':
        case '5': {
            // With the tip 40 pixels out, the widest place is 20 pixels from the centre for '4'
            // and 10 for '5'. The corners go centre, left, tip, right, so the outline does not
            // cross itself.
            const double share = style.shape == '4' ? 0.5 : 0.25;
            const QPointF m = c + (tip - c) * share;
            corners[count++] = corner(c);
            corners[count++] = corner(offset(m, w, left));
            corners[count++] = corner(tip);
            corners[count++] = corner(offset(m, w, right));
            break;
        }
        // An unknown shape draws nothing but is not damage; draw() goes on to the next group.
        default:
            return;
        }
        const std::optional<QColor> fill =
            style.design == '2' ? std::nullopt : std::optional(colour(m_skin.needleBrush, hand));
        drawOutlinedPolygon(corners, count, pen, penWidth, fill);
    }

    // A round-capped line as a flat-capped one and two discs: QPainter draws flat-capped lines
    // on a fast path and round caps through the general stroker, several times slower.
    void drawRoundCappedLine(QPointF from, QPointF to, const QColor &pen, double width)
    {
        if (from != to) {
            m_painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::FlatCap));
            m_painter.drawLine(QLineF(from, to));
        }
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(pen);
        m_painter.drawEllipse(from, width / 2, width / 2);
        // A second disc on the same point would blend its antialiased edge twice.
        if (from != to)
            m_painter.drawEllipse(to, width / 2, width / 2);
    }

    // Fill, then outline: drawn as fills of the outline's outer and inner edges, which costs
    // QPainter a fraction of stroking. Polygons that are not convex are stroked the usual way.
    void drawOutlinedPolygon(const QPoint *corners, int count, const QColor &pen, double penWidth,
                             const std::optional<QColor> &fill)
    {
        QPointF points[4];
        std::copy(corners, corners + count, points);
        // Half the pen lies on each side of the polygon's edge, as it would when stroked.
        const std::optional<ConvexOutline> outline = convexOutline(points, count, penWidth / 2);
        if (!outline) {
            m_painter.setPen(QPen(pen, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            m_painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
            m_painter.drawPolygon(corners, count, Qt::OddEvenFill);
            return;
        }
        m_painter.setPen(Qt::NoPen);
        if (fill) {
            // The whole outer shape gets the pen colour and the fill then covers its inside. If
            // both colours are equal, or the inner polygon is empty, the first step is enough.
            m_painter.setBrush(pen);
            m_painter.drawPolygon(outline->outer);
            if (*fill != pen && !outline->inner.isEmpty()) {
                m_painter.setBrush(*fill);
                m_painter.drawPolygon(outline->inner);
            }
            return;
        }
        // Without a fill only the band between the two edges is painted, so what lies beneath
        // shows through the middle.
        m_painter.fillPath(outline->ring(), pen);
    }

    void drawCentre(int hand, const CentreStyle &style)
    {
        // The width is the diameter: 5 gives a radius of 2.5, and the one-pixel pen adds half a
        // pixel around it.
        const double r = style.width / 2.0;
        m_painter.setPen(QPen(colour(m_skin.centrePen, hand), 1.0));
        setFill(style.design, m_skin.centreBrush, hand);
        m_painter.drawEllipse(m_box.centre, r, r);
    }

    // Reverse "1" puts the chip on the opposite side; any other value on the hand's own side.
    void drawChip(int hand, const ChipStyle &style)
    {
        const double alpha = m_hands[size_t(hand)].alpha;
        const QPointF p = m_box.pointAt(style.reverse == '1' ? alpha + pi : alpha, style.length);
        // Also the distance from the chip's centre to a corner: width 10 gives a square with sides
        // of about 7 pixels.
        const double r = style.width / 2.0;
        m_painter.setPen(QPen(colour(m_skin.chipPen, hand), 1.0));
        setFill(style.design, m_skin.chipBrush, hand);
        if (style.shape == '1') {
            m_painter.drawEllipse(p, r, r);
            return;
        }
        // Corner offsets from the hand's own direction, in sixths and eighths of a turn.
        static constexpr double triangle[] = {0, 2 * pi / 3, 4 * pi / 3};
        // One corner lies half a turn from alpha, the reverse of the triangle above.
        static constexpr double inverted[] = {pi / 3, pi, 5 * pi / 3};
        static constexpr double square[] = {pi / 4, 3 * pi / 4, 5 * pi / 4, 7 * pi / 4};
        static constexpr double diamond[] = {0, pi / 2, pi, 3 * pi / 2};
        const double *offsets = nullptr;
        int count = 0;
        switch (style.shape) {
        case '2': offsets = triangle; count = 3; break;
        case '3': offsets = inverted; count = 3; break;
        case '4': offsets = square; count = 4; break;
        case '5': offsets = diamond; count = 4; break;
        default: return;
        }
        QPoint corners[4];
        for (int i = 0; i < count; ++i)
            corners[i] = corner(offset(p, r, alpha + offsets[i]));
        m_painter.drawPolygon(corners, count, Qt::OddEvenFill);
    }

    // Reverse "0" along the hand; any other value opposite.
    void drawPicture(int hand, const PictureStyle &style)
    {
        // The character becomes an index below, so anything but '1' to '3' must stop here.
        if (style.picture < '1' || style.picture > '3')
            return;
        const QImage &picture = m_pictures.picture(style.picture - '1');
        if (picture.isNull())
            return;
        const double alpha = m_hands[size_t(hand)].alpha;
        const QPointF p = m_box.pointAt(style.reverse == '0' ? alpha : alpha + pi, style.length);
        // Centres the picture on p without turning it: a picture 15 pixels wide at x 50 starts at
        // 42.5, truncated to 42.
        const QPoint topLeft(truncated(p.x() - picture.width() * 0.5),
                             truncated(p.y() - picture.height() * 0.5));
        m_painter.drawImage(topLeft, picture);
    }

    // Design "2" only outlines; every other value fills first.
    void setFill(char design, const HandColourTable &brushes, int hand)
    {
        if (design == '2')
            m_painter.setBrush(Qt::NoBrush);
        else
            m_painter.setBrush(colour(brushes, hand));
    }

    QPainter &m_painter;
    const SkinModel &m_skin;
    // Must be declared before m_shown, whose initialiser indexes the skin with it; members are
    // initialised in declaration order.
    const size_t m_clock;
    KeyedPictures &m_pictures;
    const std::array<Hand, handCount> m_hands;
    const bool m_shown;
    Box m_box;
};

bool validClock(int clock)
{
    return clock >= 0 && clock < analogClockCount;
}

} // namespace

// A clock number out of range or an unknown mode counts as hidden. Opaque and transparent modes
// are treated alike here.
bool analogClockShown(const SkinModel &skin, int clock, bool countdownActive)
{
    if (!validClock(clock))
        return false;
    const int mode = skin.analogMode[size_t(clock)];
    if (mode == DisplayOpaque || mode == DisplayTransparent)
        return true;
    if (mode == DisplayOpaqueNoCountdown || mode == DisplayTransparentNoCountdown)
        return !countdownActive;
    return false;
}

bool drawAnalogClock(QPainter &painter, const SkinModel &skin, int clock, const AnalogInput &input)
{
    // Hidden is not a failure. The styles of a hidden clock are not read, so true says nothing
    // about them.
    if (!analogClockShown(skin, clock, input.countdownActive))
        return true;
    KeyedPictures pictures(skin);
    return ClockDrawer(painter, skin, clock, input, pictures).draw();
}

void drawAnalogClocks(QImage &frame, const SkinModel &skin, const AnalogInput &input)
{
    if (frame.isNull())
        return;
    // Opened for the first clock shown, so a frame without clocks is not touched; painting would
    // detach an image that shares its pixels. Painting ends when the function returns.
    std::optional<QPainter> painter;
    KeyedPictures pictures(skin);
    for (int clock = 0; clock < analogClockCount; ++clock) {
        if (!analogClockShown(skin, clock, input.countdownActive))
            continue;
        if (!painter) {
            painter.emplace(&frame);
            painter->setRenderHint(QPainter::Antialiasing);
        }
        if (!ClockDrawer(*painter, skin, clock, input, pictures).draw())
            return;
    }
}

} // namespace hv
