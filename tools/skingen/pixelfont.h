#pragma once

#include <QPainter>
#include <QStringView>

#include <vector>

namespace hv::skingen {

// Hand-set bitmap fonts: the pictures must not depend on the fonts of the machine.
enum class PixelFont {
    Text5x7, // weekdays and marks on the LCD
    Narrow4x7, // where three characters must fit in 16 pixels
    Label3x5, // the name printed on the face
};

int pixelFontHeight(PixelFont font);
int textWidth(QStringView text, PixelFont font, int spacing = 1);
// Draws with the top left corner of the first glyph at (x, y); returns the width drawn.
int drawPixelText(QPainter &p, int x, int y, QStringView text, QRgb colour, PixelFont font,
                  int spacing = 1);

// Plots every '#' of the rows (one string per row) in the colour.
void drawPixelRows(QPainter &p, int x, int y, const std::vector<const char *> &rows, QRgb colour);

} // namespace hv::skingen
