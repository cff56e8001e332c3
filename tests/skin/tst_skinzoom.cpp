#include "skin/render/skinzoom.h"
#include "skin/render/windowshape.h"
#include "skin/render/zoomedpicture.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb key = 0xFFFF00FF;
constexpr QRgb red = 0xFFFF0000;

// A picture of varied colours, so that a pixel taken from the wrong place shows.
QImage noise(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xFF000000 | random.bounded(0x1000000u));
    }
    return image;
}

// A red ring on the key colour: the shaped window of mode 2.
QImage ring()
{
    QImage image(QSize(13, 11), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int d = (x - 6) * (x - 6) + (y - 5) * (y - 5);
            image.setPixel(x, y, d >= 6 && d <= 25 ? red : key);
        }
    }
    return image;
}

void addPercents()
{
    QTest::addColumn<int>("percent");
    for (const int percent : hv::SkinZoom::percents)
        QTest::addRow("%d %%", percent) << percent;
}

// Screen pixel s shows skin pixel s * 100 / percent, cut toward zero: the definition written out.
int ownerOf(int screen, int percent)
{
    return screen * 100 / percent;
}

} // namespace

class TestSkinZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheChoicesAreTaken_data();
    void onlyTheChoicesAreTaken();
    void mappingsAgreeOnEveryPixel_data();
    void mappingsAgreeOnEveryPixel();
    void wholeFactorsRepeatPixels_data();
    void wholeFactorsRepeatPixels();
    void smoothZoomBlendsNeighbours();
    void shapeIsTheEnlargedShape_data();
    void shapeIsTheEnlargedShape();
    void keyColourStaysOutOfTheFace();
    void partialUpdatesMatchTheWholePicture_data();
    void partialUpdatesMatchTheWholePicture();
};

void TestSkinZoom::onlyTheChoicesAreTaken_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("percent");
    QTest::newRow("150") << 150 << 150;
    QTest::newRow("400") << 400 << 400;
    QTest::newRow("between choices") << 250 << 100;
    QTest::newRow("zero") << 0 << 100;
    QTest::newRow("negative") << -200 << 100;
    QTest::newRow("too large") << 800 << 100;
}

void TestSkinZoom::onlyTheChoicesAreTaken()
{
    QFETCH(int, value);
    QFETCH(int, percent);
    QCOMPARE(hv::SkinZoom(value).percent(), percent);
}

void TestSkinZoom::mappingsAgreeOnEveryPixel_data()
{
    addPercents();
}

void TestSkinZoom::mappingsAgreeOnEveryPixel()
{
    // Every screen pixel of the window belongs to one skin pixel, and a skin rectangle on the
    // screen is exactly the pixels that belong to it: a button is hit where it is drawn.
    QFETCH(int, percent);
    const hv::SkinZoom zoom(percent);
    const QSize skin(17, 9);
    const QSize screen = zoom.toScreen(skin);
    QCOMPARE(screen, QSize((17 * percent + 99) / 100, (9 * percent + 99) / 100));
    const QRect button(3, 2, 5, 4);
    const QRect onScreen = zoom.toScreen(button);
    for (int y = -3; y < screen.height() + 3; ++y) {
        for (int x = -3; x < screen.width() + 3; ++x) {
            const QPoint owner = zoom.toSkin(QPoint(x, y));
            if (x >= 0 && y >= 0)
                QCOMPARE(owner, QPoint(ownerOf(x, percent), ownerOf(y, percent)));
            else
                QVERIFY(owner.x() < 0 || owner.y() < 0); // the pointer outside stays outside
            QCOMPARE(onScreen.contains(x, y), button.contains(owner));
        }
    }
}

void TestSkinZoom::wholeFactorsRepeatPixels_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {200, 300, 400})
        QTest::addRow("%d %%", percent) << percent;
}

void TestSkinZoom::wholeFactorsRepeatPixels()
{
    QFETCH(int, percent);
    const QImage skin = noise(QSize(23, 14), 7);
    const QImage enlarged = hv::SkinZoom(percent).enlarged(skin);
    // Qt's own nearest-neighbour scaling is the second route.
    const int factor = percent / 100;
    QCOMPARE(enlarged, skin.scaled(skin.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestSkinZoom::smoothZoomBlendsNeighbours()
{
    // At 150 % every third screen pixel lies on a skin pixel, the two between are blends of the
    // pixels around them, by a third and two thirds.
    const QImage skin = noise(QSize(10, 6), 11);
    const QImage enlarged = hv::SkinZoom(150).enlarged(skin);
    QCOMPARE(enlarged.size(), QSize(15, 9));
    const auto mix = [](QRgb a, QRgb b, int thirdsOfB) {
        const auto channel = [&](int shift) {
            return (int((a >> shift) & 0xFF) * (3 - thirdsOfB) + int((b >> shift) & 0xFF) * thirdsOfB) / 3.0;
        };
        return std::array<double, 3>{channel(16), channel(8), channel(0)};
    };
    for (int y = 0; y < skin.height(); y += 2) {
        for (int x = 0; x + 2 < skin.width(); x += 2) {
            const QPoint at(3 * x / 2, 3 * y / 2);
            QCOMPARE(enlarged.pixel(at), skin.pixel(x, y));
            const QRgb a = skin.pixel(x, y), b = skin.pixel(x + 1, y), c = skin.pixel(x + 2, y);
            const std::array<double, 3> first = mix(a, b, 2), second = mix(b, c, 1);
            const QRgb got1 = enlarged.pixel(at + QPoint(1, 0)), got2 = enlarged.pixel(at + QPoint(2, 0));
            for (int i = 0; i < 3; ++i) {
                const int shift = 16 - 8 * i;
                QVERIFY(std::abs(int((got1 >> shift) & 0xFF) - first[size_t(i)]) <= 0.5);
                QVERIFY(std::abs(int((got2 >> shift) & 0xFF) - second[size_t(i)]) <= 0.5);
            }
        }
    }
}

void TestSkinZoom::shapeIsTheEnlargedShape_data()
{
    addPercents();
}

void TestSkinZoom::shapeIsTheEnlargedShape()
{
    // The window's region at the zoom holds exactly the screen pixels whose skin pixel is kept.
    QFETCH(int, percent);
    const QImage skin = ring();
    const hv::SkinZoom zoom(percent);
    const QRegion shape = zoom.toScreen(hv::windowShapeRegion(skin, 2));
    const QSize screen = zoom.toScreen(skin.size());
    QRegion expected;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (skin.pixel(ownerOf(x, percent), ownerOf(y, percent)) != key)
                expected += QRect(x, y, 1, 1);
        }
    }
    // Compared as pixel sets: equal regions may be cut into rectangles differently.
    QVERIFY((shape ^ expected).isEmpty());
    QVERIFY(!expected.isEmpty());
}

void TestSkinZoom::keyColourStaysOutOfTheFace()
{
    // A smooth edge blended with the key colour would show a rim of it around a shaped window.
    const QImage skin = ring();
    const hv::SkinZoom zoom(150);
    const QImage enlarged = zoom.enlarged(skin, hv::shapeKeyColour(skin, 2));
    const QRegion shape = zoom.toScreen(hv::windowShapeRegion(skin, 2));
    for (const QRect &rect : shape) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                QCOMPARE(enlarged.pixel(x, y), red);
        }
    }
    // Without the key the same edge does blend: the case above is not empty.
    QVERIFY(zoom.enlarged(skin) != enlarged);
}

void TestSkinZoom::partialUpdatesMatchTheWholePicture_data()
{
    addPercents();
}

void TestSkinZoom::partialUpdatesMatchTheWholePicture()
{
    // The window enlarges only what changed between frames; after any run of changes its
    // picture must be the whole frame enlarged, and the rectangle it repaints must hold every
    // pixel that changed.
    QFETCH(int, percent);
    const hv::SkinZoom zoom(percent);
    hv::ZoomedPicture picture;
    picture.setZoom(zoom, std::nullopt);
    QImage frame = noise(QSize(21, 12), 1);
    QVERIFY(picture.needsWhole(frame.size()));
    QCOMPARE(picture.show(frame, QRect(2, 2, 1, 1)), QRect(QPoint(0, 0), zoom.toScreen(frame.size())));
    QCOMPARE(picture.picture(frame), zoom.isIdentity() ? frame : zoom.enlarged(frame));

    const QRect changes[] = {QRect(0, 0, 1, 1), QRect(20, 11, 1, 1), QRect(5, 3, 4, 2), QRect(9, 0, 3, 12)};
    quint32 seed = 2;
    for (const QRect &changed : changes) {
        QVERIFY(!picture.needsWhole(frame.size()));
        const QImage before = picture.picture(frame).copy();
        const QImage patch = noise(changed.size(), seed++);
        for (int y = 0; y < changed.height(); ++y) {
            for (int x = 0; x < changed.width(); ++x)
                frame.setPixel(changed.topLeft() + QPoint(x, y), patch.pixel(x, y));
        }
        const QRect repainted = picture.show(frame, changed);
        const QImage whole = zoom.enlarged(frame);
        QCOMPARE(picture.picture(frame), whole);
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x)
                QVERIFY(repainted.contains(x, y) || before.pixel(x, y) == whole.pixel(x, y));
        }
    }
    // Another size is taken whole.
    const QImage larger = noise(QSize(30, 12), 9);
    QVERIFY(picture.needsWhole(larger.size()));
    QCOMPARE(picture.show(larger, QRect(1, 1, 1, 1)), QRect(QPoint(0, 0), zoom.toScreen(larger.size())));
    QCOMPARE(picture.picture(larger), zoom.isIdentity() ? larger : zoom.enlarged(larger));
}

QTEST_GUILESS_MAIN(TestSkinZoom)
#include "tst_skinzoom.moc"
