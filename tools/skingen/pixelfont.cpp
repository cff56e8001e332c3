/*
 * Draws text from small glyph tables in which every glyph is a string of '#' and '.' rows. A font
 * value picks the table, and a linear search finds the character in it. Measuring and drawing
 * share that lookup and the same width rule, so callers can centre text with textWidth and then
 * draw it with drawPixelText.
 */
#include "pixelfont.h"

#include <QtGlobal>

namespace hv::skingen {

namespace {

// The width is not stored but taken from the first row, so all rows of a glyph must be equally
// long.
struct Glyph
{
    char ch;
    const char *rows; // rows separated by '|', '#' is ink
};

// Classic 5x7 capitals with round O, S and D.
constexpr Glyph text5x7[] = {
    {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"},
    {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."},
    {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"},
    {'D', "####.|#...#|#...#|#...#|#...#|#...#|####."},
    {'E', "#####|#....|#....|####.|#....|#....|#####"},
    {'F', "#####|#....|#....|####.|#....|#....|#...."},
    {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
    {'I', "###|.#.|.#.|.#.|.#.|.#.|###"},
    {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
    {'N', "#...#|##..#|##..#|#.#.#|#..##|#..##|#...#"},
    {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."},
    {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
    {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
    {'S', ".###.|#...#|#....|.###.|....#|#...#|.###."},
    {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {'W', "#...#|#...#|#...#|#.#.#|#.#.#|##.##|#...#"},
};

// With one-pixel gaps "24H" takes 14 pixels here and fits a 16-pixel cell; in the 5x7 table it
// would take 17.
constexpr Glyph narrow4x7[] = {
    {'2', ".##.|#..#|...#|..#.|.#..|#...|####"},
    {'4', "..#.|.##.|#.#.|#.#.|####|..#.|..#."},
    {'H', "#..#|#..#|#..#|####|#..#|#..#|#..#"},
};

// N is four pixels wide, the others three, so widths must be measured per glyph.
constexpr Glyph label3x5[] = {
    {'A', ".#.|#.#|###|#.#|#.#"},
    {'E', "###|#..|##.|#..|###"},
    {'H', "#.#|#.#|###|#.#|#.#"},
    {'N', "#..#|##.#|#.##|#..#|#..#"},
    {'O', ".#.|#.#|#.#|#.#|.#."},
    {'R', "##.|#.#|##.|#.#|#.#"},
    {'V', "#.#|#.#|#.#|#.#|.#."},
};

// A character without a glyph ends the program through qFatal, so new text may need new table
// entries first.
template<size_t N>
const Glyph &find(const Glyph (&table)[N], QChar ch)
{
    for (const Glyph &g : table)
        if (QLatin1Char(g.ch) == ch)
            return g;
    qFatal("skingen: no pixel glyph for U+%04x", unsigned(ch.unicode()));
}

const Glyph &glyphFor(PixelFont font, QChar ch)
{
    switch (font) {
    case PixelFont::Text5x7:
        return find(text5x7, ch);
    case PixelFont::Narrow4x7:
        return find(narrow4x7, ch);
    case PixelFont::Label3x5:
        return find(label3x5, ch);
    }
    Q_UNREACHABLE();
}

int glyphWidth(const Glyph &g)
{
    int w = 0;
    while (g.rows[w] != '|' && g.rows[w] != '\0')
        ++w;
    return w;
}

// Paints only the '#' pixels and leaves the background alone, which lets a label be drawn over its
// own shade.
int drawGlyph(QPainter &p, int x, int y, const Glyph &g, QRgb colour)
{
    int col = 0;
    int row = 0;
    for (const char *c = g.rows; *c; ++c) {
        if (*c == '|') {
            ++row;
            col = 0;
            continue;
        }
        if (*c == '#')
            p.fillRect(x + col, y + row, 1, 1, QColor::fromRgb(colour));
        ++col;
    }
    return glyphWidth(g);
}

} // namespace

// Must agree with the number of rows in the tables.
int pixelFontHeight(PixelFont font)
{
    return font == PixelFont::Label3x5 ? 5 : 7;
}

// Each glyph adds its width plus spacing, and the last gap is taken off again: "AM" at spacing 1
// is 6 + 6 - 1 = 11. Empty text would otherwise come out negative.
int textWidth(QStringView text, PixelFont font, int spacing)
{
    int w = 0;
    for (QChar ch : text)
        w += glyphWidth(glyphFor(font, ch)) + spacing;
    return text.isEmpty() ? 0 : w - spacing;
}

int drawPixelText(QPainter &p, int x, int y, QStringView text, QRgb colour, PixelFont font,
                  int spacing)
{
    const int start = x;
    for (QChar ch : text)
        x += drawGlyph(p, x, y, glyphFor(font, ch), colour) + spacing;
    return text.isEmpty() ? 0 : x - start - spacing;
}

// Here each row is its own string, with no '|' separators.
void drawPixelRows(QPainter &p, int x, int y, const std::vector<const char *> &rows, QRgb colour)
{
    int row = 0;
    for (const char *line : rows) {
        for (int col = 0; line[col]; ++col)
            if (line[col] == '#')
                p.fillRect(x + col, y + row, 1, 1, QColor::fromRgb(colour));
        ++row;
    }
}

} // namespace hv::skingen
