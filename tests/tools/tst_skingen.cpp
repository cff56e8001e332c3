/*
 * Checks the skin pictures stored in the built-in folder, without regenerating them, along with
 * the keying step that gives drawn shapes hard edges. Picture tests load a bitmap by name, cut its
 * strip into cells and look for the palette's colours, so the cell widths and positions written
 * here must agree with the layout of the strips. Separate tests compare button states, look at the
 * clock face where fields are painted, and confirm that the pictures compiled in as resources
 * equal the files on disk.
 */
#include "canvas.h"
#include "palette.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// The colour expected in a picture's bottom-left pixel; None means that the corner is not checked.
enum class Key { None, Black, Magenta };

QString committedPath(const QString &name)
{
    return QString::fromUtf8(HV_BUILTIN_DIR) + u'/' + name + u".bmp"_s;
}

QImage committed(const QString &name)
{
    // RGB32 gives the pixels one layout for the helpers below. A file that cannot be loaded ends
    // up as a null image, which the size comparison in committedPictures() catches.
    return QImage(committedPath(name)).convertToFormat(QImage::Format_RGB32);
}

// Does no range check; the caller has to make sure that two bytes exist at the offset.
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

QImage cell(const QImage &strip, int x, int width)
{
    return strip.copy(x, 0, width, strip.height());
}

// Ignores the alpha byte, so palette values match whether or not they carry one. An empty image
// contains nothing.
bool contains(const QImage &img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return true;
    return false;
}

// True for an empty image, since no pixel contradicts it; a picture that failed to load would
// therefore pass.
bool onlyColour(const QImage &img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != (colour & 0xffffff))
                return false;
    return true;
}

} // namespace

class TestSkingen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyedEdges();
    void committedPictures_data();
    void committedPictures();
    void glyphCells_data();
    void glyphCells();
    void faceUnderFields();
    void buttonFramesDiffer();
    void chipCellsDrawn();
    void resourcesLinkedIntoPrograms();
};

void TestSkingen::keyedEdges()
{
    using hv::skingen::Canvas;
    const QRgb key = hv::skingen::palette::chipKey;
    Canvas c(4, 1);
    c.fill(hv::skingen::rectPath(0, 0, 1, 1), key); // drawn in the key colour itself
    // Coverage of one half already counts as drawn, and the pixel takes the full colour. The
    // quarter below falls short and becomes the key, so no mixed edge colour can appear.
    c.fill(hv::skingen::rectPath(1, 0, 0.5, 1), 0xff102030); // exactly half a pixel
    c.fill(hv::skingen::rectPath(2, 0, 0.25, 1), 0xff102030); // a quarter
    const QImage out = c.keyed(key);
    // A shape drawn in the key colour would vanish when the key is made transparent, so keyed()
    // has to alter it. The mask stops a mere alpha difference from satisfying this.
    QVERIFY((out.pixel(0, 0) & 0xffffff) != (key & 0xffffff));
    QCOMPARE(out.pixel(1, 0), 0xff102030u); // no blend with the key
    QCOMPARE(out.pixel(2, 0), key);
    QCOMPARE(out.pixel(3, 0), key);
}

void TestSkingen::committedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Key>("key");

    const auto row = [](const QString &name, int w, int h, Key key) {
        QTest::newRow(qPrintable(name)) << name << QSize(w, h) << key;
    };
    row(u"base_main"_s, 170, 85, Key::None);
    // Widths are sums of cells: ten of 30 and three of 12 make 336. Likewise string1 is 7 × 28 + 3
    // × 16 = 244, and chip_mark is 13 × 32 = 416.
    row(u"count1"_s, 336, 42, Key::Black);
    row(u"count2"_s, 104, 14, Key::Black);
    row(u"string1"_s, 244, 12, Key::Black);
    for (const auto &name : {u"short_mini"_s, u"short_lock_on"_s, u"short_lock_of"_s, u"short_opt"_s, u"short_end"_s})
        row(name, 48, 12, Key::None);
    row(u"blank1"_s, 40, 40, Key::Black);
    row(u"blank2"_s, 24, 24, Key::Black);
    row(u"chip_mark"_s, 416, 32, Key::Magenta);
    row(u"chip_test_on"_s, 16, 16, Key::Magenta);
    row(u"chip_test_of"_s, 16, 16, Key::Magenta);
    for (const auto &name : {u"chip_icon_nl"_s, u"chip_exe_nl"_s, u"chip_Http_nl"_s, u"chip_Mail_nl"_s})
        row(name, 32, 32, Key::Magenta);
    // Numbers are padded to two digits, giving menu00, menu01 and so on, up to the count the
    // generator uses.
    for (int n = 0; n < hv::skingen::menuImageCount; ++n)
        row(u"menu%1"_s.arg(n, 2, 10, QLatin1Char('0')), 16, 16, Key::Magenta);
}

void TestSkingen::committedPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(Key, key);

    QFile file(committedPath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    // A BMP file header and the common info header take 14 + 40 = 54 bytes, so this also keeps the
    // read at offset 28 in range.
    QVERIFY(bytes.size() > 54);
    // Offset 28 holds the bits per pixel. It is read from the raw file because committed()
    // converts the format and would hide a wrong depth.
    QCOMPARE(le16(bytes, 28), quint16(24));

    const QImage image = committed(name);
    // Has to precede the corner lookup, which uses the expected height.
    QCOMPARE(image.size(), size);
    const QRgb bottomLeft = image.pixel(0, size.height() - 1) & 0xffffff;
    switch (key) {
    case Key::Black:
        QCOMPARE(bottomLeft, 0u);
        break;
    case Key::Magenta:
        QCOMPARE(bottomLeft, hv::skingen::palette::chipKey & 0xffffff);
        break;
    case Key::None:
        break;
    }
}

// Every glyph the clock can show must be drawn, and told apart from the others.
void TestSkingen::glyphCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("unlitCell"); // the "colon off" cell, -1 if none

    // Parentheses matter: (10, 30) is ten cells of width 30, while braces would give a list of the
    // two numbers.
    QList<int> large(10, 30), small(10, 8), week(7, 28);
    large << 12 << 12 << 12;
    small << 8 << 8 << 8;
    week << 16 << 16 << 16;
    QTest::newRow("count1") << u"count1"_s << large << 12;
    QTest::newRow("count2") << u"count2"_s << small << 12;
    // No cell has index -1, so every cell in this strip must be lit.
    QTest::newRow("string1") << u"string1"_s << week << -1;
}

void TestSkingen::glyphCells()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, widths);
    QFETCH(int, unlitCell);

    const QImage strip = committed(name);
    int x = 0;
    std::set<QByteArray> seen;
    for (int n = 0; n < widths.size(); ++n) {
        const QImage glyph = cell(strip, x, widths[n]);
        x += widths[n];
        const bool lit = contains(glyph, hv::skingen::palette::lcdLit);
        // Fails both ways: a glyph without lit pixels is wrong, and so is a lit pixel in the
        // "colon off" cell.
        QVERIFY2(lit == (n != unlitCell), qPrintable(u"cell %1"_s.arg(n)));
        if (lit)
            QVERIFY2(seen.insert(QByteArray(reinterpret_cast<const char *>(glyph.constBits()), glyph.sizeInBytes())).second,
                     qPrintable(u"cell %1 repeats an earlier one"_s.arg(n)));
    }
    // The cells must use up the strip exactly; otherwise the widths, and with them the cell
    // positions, are wrong.
    QCOMPARE(x, strip.width());
}

// The clock paints its fields opaque; they must land in the black windows, and nothing
// outside the windows may be black (a transparent key elsewhere would punch holes).
void TestSkingen::faceUnderFields()
{
    const QImage face = committed(u"base_main"_s);
    const QRect fields[] = {
        {9, 9, 132, 42}, // HH:MM
        {11, 62, 16, 12}, // AM/PM
        {37, 61, 40, 14}, // MM/DD
        {88, 62, 28, 12}, // weekday
        {149, 6, 16, 48}, // buttons
    };
    for (const QRect &f : fields)
        QVERIFY2(onlyColour(face.copy(f), 0), qPrintable(u"field at %1,%2"_s.arg(f.x()).arg(f.y())));
    // Samples the outer three rows at the top and bottom, 0 to 2 and 82 to 84 of 85, which none of
    // the fields above reaches.
    for (int x = 0; x < face.width(); ++x)
        for (int y : {0, 1, 2, face.height() - 3, face.height() - 2, face.height() - 1})
            QVERIFY(face.pixel(x, y) & 0xffffff);
}

void TestSkingen::buttonFramesDiffer()
{
    for (const auto &name : {u"short_mini"_s, u"short_lock_on"_s, u"short_lock_of"_s, u"short_opt"_s, u"short_end"_s}) {
        const QImage strip = committed(name);
        const QImage normal = cell(strip, 0, 16), hover = cell(strip, 16, 16), pressed = cell(strip, 32, 16);
        // All three pairs are compared, because two inequalities would still let normal and
        // pressed be the same.
        QVERIFY2(normal != hover && hover != pressed && normal != pressed, qPrintable(name));
    }
    QVERIFY(committed(u"short_lock_on"_s) != committed(u"short_lock_of"_s));
}

// A misplaced icon would leave a cell empty or spill into its neighbour's corners.
void TestSkingen::chipCellsDrawn()
{
    const QImage strip = committed(u"chip_mark"_s);
    const QRgb key = hv::skingen::palette::chipKey;
    for (int n = 0; n < 13; ++n) {
        const QImage icon = cell(strip, n * 32, 32);
        QVERIFY2(!onlyColour(icon, key), qPrintable(u"cell %1 is empty"_s.arg(n)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(icon.pixel(corner), key);
    }
    // This picture is meant to be blank, the opposite of the cells above: nothing but the key
    // colour.
    QVERIFY(onlyColour(committed(u"chip_icon_nl"_s), key));
}

void TestSkingen::resourcesLinkedIntoPrograms()
{
    // No init call on purpose: linking hv_resources alone must be enough.
    const QStringList files = QDir(QString::fromUtf8(HV_BUILTIN_DIR)).entryList({u"*.bmp"_s}, QDir::Files, QDir::Name);
    // Without this, an empty folder and an absent resource would compare as equal lists.
    QVERIFY(!files.isEmpty());
    // Both lists are sorted by name, so order cannot cause a mismatch. The resource side has no
    // *.bmp filter, so any other file placed there fails too.
    QCOMPARE(QDir(u":/builtin"_s).entryList(QDir::Files, QDir::Name), files);
    for (const QString &f : files) {
        QFile disk(QString::fromUtf8(HV_BUILTIN_DIR) + u'/' + f), resource(u":/builtin/"_s + f);
        QVERIFY(disk.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
        QVERIFY2(disk.readAll() == resource.readAll(), qPrintable(f));
    }
}

QTEST_MAIN(TestSkingen)
#include "tst_skingen.moc"
