#include "palette.h"
#include "pictures.h"
#include "pixelfont.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace hv::skingen {

namespace {

void plot(QPainter &p, int x, int y, QRgb colour)
{
    p.fillRect(x, y, 1, 1, QColor::fromRgb(colour));
}

void hline(QPainter &p, int x0, int x1, int y, QRgb colour)
{
    p.fillRect(x0, y, x1 - x0 + 1, 1, QColor::fromRgb(colour));
}

void vline(QPainter &p, int x, int y0, int y1, QRgb colour)
{
    p.fillRect(x, y0, 1, y1 - y0 + 1, QColor::fromRgb(colour));
}

QRgb rowShade(QRgb top, QRgb bottom, int y, int y0, int y1)
{
    const auto channel = [&](int a, int b) { return a + ((b - a) * (y - y0) * 2 + (y1 - y0)) / (2 * (y1 - y0)); };
    return qRgb(channel(qRed(top), qRed(bottom)), channel(qGreen(top), qGreen(bottom)),
                channel(qBlue(top), qBlue(bottom)));
}

QRgb midpoint(QRgb a, QRgb b)
{
    return qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

// A black window sunk into the face: shadow above and left, light below and right.
// `inner` is the black area, the bevel lies one pixel outside it.
void recessedWindow(QPainter &p, const QRect &inner)
{
    p.fillRect(inner, QColor::fromRgb(palette::glyphKey));
    const int l = inner.left() - 1, t = inner.top() - 1, r = inner.right() + 1, b = inner.bottom() + 1;
    hline(p, l, r, t, palette::recessShade);
    vline(p, l, t, b, palette::recessShade);
    hline(p, l + 1, r, b, palette::recessLight);
    vline(p, r, t + 1, b, palette::recessLight);
    const QRgb corner = midpoint(palette::recessShade, palette::recessLight);
    plot(p, r, t, corner);
    plot(p, l, b, corner);
}

// Where the clock draws its fields; each must lie in a window.
constexpr QRect timeWindow(6, 6, 138, 48); // x 6..143, y 6..53; digits at 9..140 x 9..50
constexpr QRect buttonWindow(149, 6, 16, 48); // the four buttons exactly
constexpr QRect rowWindow(6, 59, 111, 18); // x 6..116, y 59..76; fields from x 11 to 115

} // namespace

QImage drawBaseMain()
{
    constexpr int w = 170, h = 85;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);

    for (int y = 0; y < h; ++y)
        hline(p, 0, w - 1, y, rowShade(palette::faceTop, palette::faceBottom, y, 2, h - 3));

    // Frame: a dark rim and a one-pixel bevel.
    hline(p, 0, w - 1, 0, palette::frameEdge);
    hline(p, 0, w - 1, h - 1, palette::frameEdge);
    vline(p, 0, 0, h - 1, palette::frameEdge);
    vline(p, w - 1, 0, h - 1, palette::frameEdge);
    hline(p, 1, w - 2, 1, palette::frameLight);
    vline(p, 1, 1, h - 2, palette::frameLight);
    hline(p, 2, w - 2, h - 2, palette::frameShade);
    vline(p, w - 2, 2, h - 2, palette::frameShade);
    const QRgb corner = midpoint(palette::frameLight, palette::frameShade);
    plot(p, w - 2, 1, corner);
    plot(p, 1, h - 2, corner);

    recessedWindow(p, timeWindow);
    recessedWindow(p, buttonWindow);
    recessedWindow(p, rowWindow);

    // Faint dotted dividers between the mark, the date and the weekday.
    for (int x : {31, 83})
        for (int y = rowWindow.top() + 2; y <= rowWindow.bottom() - 2; y += 2)
            plot(p, x, y, palette::lcdDivider);

    // The name, printed on the face beside the lower window.
    const QString name = u"HORVANE"_s;
    const int areaLeft = rowWindow.right() + 2, areaRight = w - 3;
    const int nameX = areaLeft + (areaRight - areaLeft + 1 - textWidth(name, PixelFont::Label3x5, 2)) / 2;
    const int nameY = rowWindow.top() + (rowWindow.height() - pixelFontHeight(PixelFont::Label3x5)) / 2;
    drawPixelText(p, nameX, nameY + 1, name, palette::labelShade, PixelFont::Label3x5, 2);
    drawPixelText(p, nameX, nameY, name, palette::label, PixelFont::Label3x5, 2);
    return img;
}

namespace {

struct ButtonLook
{
    QRgb light, faceTop, faceBottom, shade, icon;
};

// Icons sit in the 14 x 10 inside of a 16 x 12 key, centred.
std::vector<const char *> buttonIconRows(ButtonIcon icon)
{
    switch (icon) {
    case ButtonIcon::Minimum:
        return {"........", "........", "........", "........", "........", "########", "########", "........"};
    case ButtonIcon::LockOn:
        return {"..####..", ".#....#.", ".#....#.", ".#....#.", "########", "###..###", "###..###", "########"};
    case ButtonIcon::LockOff:
        return {"..####..", ".#....#.", ".#......", ".#......", "########", "###..###", "###..###", "########"};
    case ButtonIcon::Options:
        return {"##..##..##", "##..##..##"};
    case ButtonIcon::End:
        return {"##....##", ".##..##.", "..####..", "..####..", ".##..##.", "##....##"};
    }
    Q_UNREACHABLE();
}

void drawKey(QPainter &p, int ox, const ButtonLook &look, bool pressed, ButtonIcon icon)
{
    constexpr int w = 16, h = 12;
    for (int y = 1; y < h - 1; ++y)
        hline(p, ox + 1, ox + w - 2, y, rowShade(look.faceTop, look.faceBottom, y, 1, h - 2));
    hline(p, ox, ox + w - 1, 0, look.light);
    vline(p, ox, 0, h - 1, look.light);
    hline(p, ox + 1, ox + w - 1, h - 1, look.shade);
    vline(p, ox + w - 1, 1, h - 1, look.shade);
    const QRgb corner = midpoint(look.light, look.shade);
    plot(p, ox + w - 1, 0, corner);
    plot(p, ox, h - 1, corner);

    const auto rows = buttonIconRows(icon);
    const int iw = int(qstrlen(rows.front()));
    const int ih = int(rows.size());
    const int shift = pressed ? 1 : 0; // the icon sinks with the key
    drawPixelRows(p, ox + 1 + (14 - iw) / 2 + shift, 1 + (10 - ih) / 2 + shift, rows, look.icon);
}

} // namespace

QImage drawSkinButton(ButtonIcon icon)
{
    QImage img(48, 12, QImage::Format_RGB32);
    QPainter p(&img);
    const bool end = icon == ButtonIcon::End;
    const ButtonLook normal{0xff79808b, 0xff4e545d, 0xff3a3f46, 0xff17191c, 0xffc8cfd8};
    const ButtonLook hover = end ? ButtonLook{0xffd07a72, 0xffa8433c, 0xff84302b, 0xff2a0e0c, 0xffffffff}
                                 : ButtonLook{0xff9aa3ae, 0xff626a75, 0xff4a5059, 0xff17191c, palette::lcdLit};
    // Pressed: the bevel turns round and the key goes dark, as if pushed in.
    const ButtonLook pressed = end ? ButtonLook{0xff2a0e0c, 0xff6a221e, 0xff7c2b26, 0xff9a4a44, 0xfff0d8d6}
                                   : ButtonLook{0xff121417, 0xff25292e, 0xff2f333a, 0xff5d646e, 0xff5fbfdc};
    drawKey(p, 0, normal, false, icon);
    drawKey(p, 16, hover, false, icon);
    drawKey(p, 32, pressed, true, icon);
    return img;
}

QImage drawBlank(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(palette::glyphKey);
    return img;
}

} // namespace hv::skingen
