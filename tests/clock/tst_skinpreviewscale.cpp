#include "clock/core/options/skinpreviewscale.h"

#include <QTest>

#include <initializer_list>

namespace {

// A picture from rows of colours, top to bottom.
QImage picture(std::initializer_list<std::initializer_list<QRgb>> rows)
{
    QImage image(int(rows.begin()->size()), int(rows.size()), QImage::Format_RGB32);
    int y = 0;
    for (const auto &row : rows) {
        int x = 0;
        for (QRgb colour : row)
            image.setPixel(x++, y, colour);
        ++y;
    }
    return image;
}

QRgb red(int r)
{
    return qRgb(r, 0, 100);
}

} // namespace

class TestSkinPreviewScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void targetKeepsTheAspect_data();
    void targetKeepsTheAspect();
    void samplesBilinearly();
    void transparentNeighboursTakeTheBackground();
    void transparentColourByMode_data();
    void transparentColourByMode();
    void panelCentresThePicture();
};

void TestSkinPreviewScale::targetKeepsTheAspect_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("target");

    // w = 200 * 120 / 100 = 240 > 160: full width, h = 100 * 160 / 200 = 80.
    QTest::newRow("wide") << QSize(200, 100) << QSize(160, 120) << QSize(160, 80);
    // w = 100 * 120 / 200 = 60, h = 320: full height.
    QTest::newRow("tall") << QSize(100, 200) << QSize(160, 120) << QSize(60, 120);
    QTest::newRow("small picture grows") << QSize(10, 5) << QSize(160, 120) << QSize(160, 80);
    QTest::newRow("same aspect") << QSize(320, 240) << QSize(160, 120) << QSize(160, 120);
    // w = 9 / 2 = 4 and h = 10 / 3 = 3 both fit after the cut: the whole panel, aspect or not.
    QTest::newRow("both fit after the cut") << QSize(3, 2) << QSize(5, 3) << QSize(5, 3);
    // h = 1 * 160 / 1000 = 0.
    QTest::newRow("a line") << QSize(1000, 1) << QSize(160, 120) << QSize(160, 0);
    QTest::newRow("empty source") << QSize(0, 10) << QSize(160, 120) << QSize();
    QTest::newRow("empty panel") << QSize(10, 10) << QSize(0, 120) << QSize();
    // 30000 * 30000 does not fit an int.
    QTest::newRow("large") << QSize(30000, 20000) << QSize(30000, 30000) << QSize(30000, 20000);
}

void TestSkinPreviewScale::targetKeepsTheAspect()
{
    QFETCH(QSize, source);
    QFETCH(QSize, panel);
    QFETCH(QSize, target);
    QCOMPARE(hv::skinPreviewTargetSize(source, panel), target);
}

void TestSkinPreviewScale::samplesBilinearly()
{
    // Columns sample at 0, 4/3 and 8/3, rows at 0, 2/3 and 4/3. Row 2 reads below the picture:
    // those neighbours are the pixel (x0, 1) itself, the lower right one too.
    const QImage source = picture({{red(0), red(30), red(60), red(90)}, {red(120), red(150), red(180), red(210)}});
    const QImage scaled = hv::sampleSkinPreview(source, QSize(3, 3), std::nullopt, qRgb(0, 0, 0));
    QCOMPARE(scaled.size(), QSize(3, 3));
    // (1, 1): top 30 * 2/3 + 60 / 3 = 40, bottom 150 * 2/3 + 180 / 3 = 160; 40 / 3 + 160 * 2/3.
    // (1, 2): 150 * (4 + 2 + 1) / 9 + 180 * 2/9 = 156.67. (2, 2): 180 * 5/9 + 210 * 4/9 = 193.33.
    const int expected[3][3] = {{0, 40, 80}, {80, 120, 160}, {120, 157, 193}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            QCOMPARE(scaled.pixel(x, y), red(expected[y][x]));
    }
}

void TestSkinPreviewScale::transparentNeighboursTakeTheBackground()
{
    // Magenta is transparent (top-left, mode 2); twice the size samples at halves, which go up.
    const QRgb clear = qRgb(255, 0, 255);
    const QRgb bg = qRgb(41, 80, 120);
    const QImage source = picture({{clear, qRgb(100, 100, 100)}, {qRgb(200, 200, 200), clear}});
    const std::optional<QRgb> transparent = hv::skinTransparentColour(source, 2);
    QCOMPARE(transparent, std::optional<QRgb>(clear));
    const QImage scaled = hv::sampleSkinPreview(source, QSize(4, 4), transparent, bg);

    const QRgb expected[4][4] = {
        // (1, 0): (41 + 100) / 2 = 70.5.
        {bg, qRgb(71, 90, 110), qRgb(100, 100, 100), qRgb(100, 100, 100)},
        // (1, 1): (41 + 100 + 200 + 41) / 4 = 95.5. (3, 1): three times 100 (two past the right
        // edge) and the background: 85.25.
        {qRgb(121, 140, 160), qRgb(96, 115, 135), qRgb(71, 90, 110), qRgb(85, 95, 105)},
        // (3, 2): past the right edge is the transparent pixel itself.
        {qRgb(200, 200, 200), qRgb(121, 140, 160), bg, bg},
        // (1, 3): three times 200 (two past the bottom edge) and the background: 160.25.
        {qRgb(200, 200, 200), qRgb(160, 170, 180), bg, bg},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            QCOMPARE(scaled.pixel(x, y), expected[y][x]);
    }
}

void TestSkinPreviewScale::transparentColourByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::optional<QRgb>>("colour");

    QTest::newRow("none") << 1 << std::optional<QRgb>();
    QTest::newRow("top left") << 2 << std::optional<QRgb>(qRgb(1, 2, 3));
    QTest::newRow("bottom left") << 3 << std::optional<QRgb>(qRgb(7, 8, 9));
    QTest::newRow("no such mode") << 4 << std::optional<QRgb>();
    QTest::newRow("zero") << 0 << std::optional<QRgb>();
}

void TestSkinPreviewScale::transparentColourByMode()
{
    QFETCH(int, mode);
    QFETCH(std::optional<QRgb>, colour);
    const QImage source = picture({{qRgb(1, 2, 3), qRgb(4, 5, 6)}, {qRgb(9, 9, 9), qRgb(0, 0, 0)},
                                   {qRgb(7, 8, 9), qRgb(0, 0, 0)}});
    QCOMPARE(hv::skinTransparentColour(source, mode), colour);
}

void TestSkinPreviewScale::panelCentresThePicture()
{
    // 4 x 2 into 6 x 6: 6 x 3 at (0, 1), so rows 0, 4 and 5 show the background.
    const QRgb bg = qRgb(0, 0, 255);
    const QRgb fg = qRgb(255, 0, 0);
    const QImage source = picture({{fg, fg, fg, fg}, {fg, fg, fg, fg}});
    const QImage panel = hv::skinPreviewImage(source, 1, QSize(6, 6), bg);
    QCOMPARE(panel.size(), QSize(6, 6));
    for (int y = 0; y < 6; ++y) {
        const QRgb row = y >= 1 && y <= 3 ? fg : bg;
        QCOMPARE(panel.pixel(0, y), row);
        QCOMPARE(panel.pixel(5, y), row);
    }
}

QTEST_GUILESS_MAIN(TestSkinPreviewScale)
#include "tst_skinpreviewscale.moc"
