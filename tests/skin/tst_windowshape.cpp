/*
 * Checks hv::windowShapeRegion() against a region built one pixel at a time from the same text
 * drawing. picture() turns rows of characters into an image and pixelsOf() turns the same rows
 * into the expected region, so a case needs only rows, a mode and the character to be cut out. The
 * two regions are compared by their symmetric difference, which is empty only when they cover the
 * same pixels.
 */
#include "skin/render/windowshape.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// '#' a kept colour, '.' the key colour of the top-left pixel, 'o' the key of the bottom-left
// pixel, 'x' another kept colour.
QImage picture(const QStringList &rows)
{
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            image.setPixel(x, y, c == u'.' ? qRgb(255, 0, 255) : c == u'o' ? qRgb(0, 0, 0)
                                 : c == u'#' ? qRgb(40, 40, 40) : qRgb(200, 10, 10));
        }
    }
    return image;
}

QRegion pixelsOf(const QStringList &rows, QChar key)
{
    QRegion region;
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            // A key that occurs nowhere, such as '?', keeps every pixel and so yields the full
            // rectangle expected of modes 0 and 1.
            if (rows[y][x] != key)
                region += QRect(x, y, 1, 1);
        }
    }
    return region;
}

} // namespace

class TestWindowShape : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void region_data();
    void region();
    void largeRegionIsExact();
};

void TestWindowShape::region_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QChar>("key");
    const QStringList holes{
        u"..####.."_s,
        u".##..##."_s,
        u".##..##."_s,
        u"#x####x#"_s,
        u"o######o"_s,
    };
    QTest::newRow("mode 2, top-left key, holes inside") << holes << 2 << QChar(u'.');
    QTest::newRow("mode 3, bottom-left key") << holes << 3 << QChar(u'o');
    QTest::newRow("mode 1 keeps the rectangle") << holes << 1 << QChar(u'?');
    QTest::newRow("mode 0 keeps the rectangle") << holes << 0 << QChar(u'?');
    // The kept pixels reach the right edge here, so no key pixel ends the run.
    QTest::newRow("run open at the row end") << QStringList{u".##"_s, u"..#"_s, u"###"_s} << 2 << QChar(u'.');
    QTest::newRow("all key colour") << QStringList{u"..."_s, u"..."_s} << 2 << QChar(u'.');
}

void TestWindowShape::region()
{
    QFETCH(QStringList, rows);
    QFETCH(int, mode);
    QFETCH(QChar, key);
    const QRegion region = hv::windowShapeRegion(picture(rows), mode);
    QVERIFY(region.xored(pixelsOf(rows, key)).isEmpty());
}

void TestWindowShape::largeRegionIsExact()
{
    // Repeating and changing rows, so bands are merged and split.
    QStringList rows;
    for (int y = 0; y < 60; ++y) {
        QString row;
        // Stripes three pixels wide swap places every four rows: in rows 0 to 3 x = 3 to 5 is
        // kept, in rows 4 to 7 x = 1 to 2, as column 0 is always key.
        for (int x = 0; x < 50; ++x)
            row += ((x / 3 + (y / 4) % 2) % 2 == 0 || x == 0) ? u'.' : u'#';
        rows += row;
    }
    const QRegion region = hv::windowShapeRegion(picture(rows), 2);
    QVERIFY(region.xored(pixelsOf(rows, u'.')).isEmpty());
    // The 15 bands hold 8 or 9 runs each, 127 rectangles in all; with nothing merged between rows
    // there would be 508.
    QVERIFY(region.rectCount() < 200); // equal rows share their rectangles
}

QTEST_GUILESS_MAIN(TestWindowShape)
#include "tst_windowshape.moc"
