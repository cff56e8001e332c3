#include "demo.h"

#include "canvas.h"
#include "palette.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

// The round clock's geometry; its work file places the hands, the date and the buttons to match.
constexpr int dialSize = 208;
constexpr double centre = dialSize / 2.0;
constexpr double bezelOuter = 103.5;
constexpr double faceRadius = 84.0;

QPointF onDial(double turns, double radius)
{
    const double a = turns * 2 * M_PI;
    return {centre + radius * std::sin(a), centre - radius * std::cos(a)};
}

QPainterPath radialLine(double turns, double inner, double outer)
{
    QPainterPath line(onDial(turns, inner));
    line.lineTo(onDial(turns, outer));
    return line;
}

void drawBezel(Canvas &canvas)
{
    // A brushed ring lit from the top left, with a dark groove at each edge.
    canvas.fill(circlePath(centre, centre, bezelOuter), palette::frameEdge);
    canvas.fill(circlePath(centre, centre, bezelOuter - 1.5),
                verticalShade(0, palette::frameLight, dialSize, palette::frameShade));
    canvas.fill(circlePath(centre, centre, bezelOuter - 3.5),
                verticalShade(0, palette::faceTop, dialSize, palette::faceBottom));
    canvas.fill(circlePath(centre, centre, faceRadius + 1.5),
                verticalShade(0, palette::frameShade, dialSize, palette::recessLight));
}

void drawFace(Canvas &canvas)
{
    canvas.fill(circlePath(centre, centre, faceRadius),
                radialShade(centre, centre - 24, faceRadius * 1.3, 0xff353a42, 0xff1b1d21));
    constexpr QRgb hourTick = 0xffdfe4ea;
    constexpr QRgb minuteTick = 0xff7d8591;
    for (int minute = 0; minute < 60; ++minute) {
        const double turns = minute / 60.0;
        if (minute % 15 == 0)
            canvas.stroke(radialLine(turns, 62, 78), 4.0, hourTick, Qt::FlatCap);
        else if (minute % 5 == 0)
            canvas.stroke(radialLine(turns, 66, 78), 2.5, hourTick, Qt::FlatCap);
        else
            canvas.stroke(radialLine(turns, 74, 78), 1.0, minuteTick, Qt::FlatCap);
    }
    // The date window: a recess the lit digits sit in.
    const QRectF window(centre - 24, centre + 28, 48, 20);
    canvas.fill(roundRectPath(window.x() - 1, window.y() - 1, window.width() + 2, window.height() + 2, 4),
                verticalShade(window.top(), palette::recessShade, window.bottom(), palette::recessLight));
    canvas.fill(roundRectPath(window.x(), window.y(), window.width(), window.height(), 3), 0xff050607);
}

} // namespace

std::vector<Picture> analogDemoPictures()
{
    Canvas dial(dialSize, dialSize);
    drawBezel(dial);
    drawFace(dial);
    // The date digits and the buttons are the built-in ones, which share the graphite and ice look.
    return {
        {u"analog-dial"_s, dial.keyed(palette::chipKey)},
        {u"analog-digits"_s, drawCount2()},
        {u"analog-end"_s, drawSkinButton(ButtonIcon::End)},
        {u"analog-lock-off"_s, drawSkinButton(ButtonIcon::LockOff)},
        {u"analog-lock-on"_s, drawSkinButton(ButtonIcon::LockOn)},
        {u"analog-minimum"_s, drawSkinButton(ButtonIcon::Minimum)},
        {u"analog-options"_s, drawSkinButton(ButtonIcon::Options)},
    };
}

std::vector<DemoSkin> demoSkins()
{
    return {{u"analog"_s, analogDemoPictures()},
            {u"digital"_s, digitalDemoPictures()},
            {u"daynight"_s, daynightDemoPictures()}};
}

} // namespace hv::skingen
