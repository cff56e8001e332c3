/*
 * Checks the skin tint code against colours worked out beforehand and against a plain second copy
 * of the same rules. A pixel goes from RGB to hue, lightness and saturation, the adjustment shifts
 * hue and saturation, and the result goes back to RGB. The tests take the conversion alone, then a
 * whole image, then the skin model, where loaded pictures are the input and their tinted copies
 * the output.
 */
#include "skin/render/colourtint.h"
#include "skinfixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using hv::ColourAdjustment;

namespace reference {

// The colour rules written out plainly, branch by branch, as the fast code must still compute
// them to the last bit.
QRgb tint(QRgb rgb, const ColourAdjustment &a)
{
    const double r = qRed(rgb) / 255.0, g = qGreen(rgb) / 255.0, b = qBlue(rgb) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double L = (mx + mn) / 2 * 100;
    double S = 0, H = 0;
    // Grey is decided on the integer channels and must skip the block below: mx equals mn there,
    // so the divisions by d would be 0 / 0. Hue and saturation stay 0.
    const bool grey = qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb);
    if (!grey) {
        const double d = mx - mn;
        if (L <= 50)
            S = d / (mx + mn) * 100;
        else
            S = d / (2 - mx - mn) * 100;
        if (r == mx)
            H = (g - b) / d;
        else if (g == mx)
            H = (b - r) / d + 2;
        else
            H = (r - g) / d + 4;
        H = H * 60;
        // Reds that lean towards blue come out negative: for (255, 0, 128) H is -30.12 here and
        // becomes 329.88.
        if (H < 0)
            H += 360;
        if (H >= 360)
            H -= 360;
    }
    H += a.hue;
    if (H >= 360)
        H -= 360;
    // A positive adjustment closes that percentage of the gap to 100, a negative one takes that
    // percentage off: S 60 becomes 80 at +50 and 30 at -50. A kept grey stays at S 0, so the hue
    // added above has no effect on it.
    if (!grey || a.keepGrey != 1)
        S = a.saturation >= 0 ? S + (100 - S) * a.saturation / 100 : S + a.saturation * S / 100;

    const double l = std::clamp(L / 100, 0.0, 1.0), s = std::clamp(S / 100, 0.0, 1.0);
    double h = std::fmod(H, 360.0);
    if (h < 0)
        h += 360;
    // m2 is the highest channel level and m1 the lowest. Grey 128 at hue 200 and s 0.5 has l
    // 0.502, so m2 = 0.751 and m1 = 0.253; the channels are then value(320) = 64, value(200) = 149
    // and value(80) = 191.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    const auto value = [&](double x) {
        x = std::fmod(x, 360.0);
        if (x < 0)
            x += 360;
        double v;
        if (x < 60)
            v = m1 + (m2 - m1) * x / 60;
        else if (x < 180)
            v = m2;
        else if (x < 240)
            v = m1 + (m2 - m1) * (240 - x) / 60;
        else
            v = m1;
        // The cast truncates, and that is part of the rule: 191.5 gives 191, not 192. Rounding
        // here would move some expected colours by one step.
        return std::clamp(int(v * 255), 0, 255);
    };
    return qRgb(value(h + 120), value(h), value(h - 120));
}

} // namespace reference

class TestColourTint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rgbToHls_data();
    void rgbToHls();
    void roundTrip();
    void matchesPlainRules();
    void tint_data();
    void tint();
    void backgroundTintKeepsGreyOnRequest();
    void characterTintHasNoGreyException();
    void inactiveAdjustmentLeavesCopies();
};

void TestColourTint::rgbToHls_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("s");
    QTest::newRow("red") << qRgb(255, 0, 0) << 0.0 << 50.0 << 100.0;
    QTest::newRow("green") << qRgb(0, 255, 0) << 120.0 << 50.0 << 100.0;
    QTest::newRow("blue") << qRgb(0, 0, 255) << 240.0 << 50.0 << 100.0;
    QTest::newRow("magenta wraps below 360") << qRgb(255, 0, 128) << 329.88235294117646 << 50.0 << 100.0;
    QTest::newRow("grey") << qRgb(128, 128, 128) << 0.0 << 50.19607843137255 << 0.0;
    QTest::newRow("dark teal, L under 50") << qRgb(0, 64, 64) << 180.0 << 12.549019607843137 << 100.0;
    QTest::newRow("pale, L over 50") << qRgb(255, 200, 200) << 0.0 << 89.2156862745098 << 100.0;
}

void TestColourTint::rgbToHls()
{
    QFETCH(QRgb, rgb);
    QFETCH(double, h);
    QFETCH(double, l);
    QFETCH(double, s);
    const hv::Hls hls = hv::rgbToHls(rgb);
    QCOMPARE(hls.h, h);
    QCOMPARE(hls.l, l);
    QCOMPARE(hls.s, s);
}

void TestColourTint::roundTrip()
{
    // Truncation may lose one step per channel, never more.
    int worst = 0;
    // Steps of 5, 7 and 11 give 52 x 37 x 24 = 46,176 colours, a broad sample without the cost of
    // the full cube.
    for (int r = 0; r < 256; r += 5) {
        for (int g = 0; g < 256; g += 7) {
            for (int b = 0; b < 256; b += 11) {
                const QRgb back = hv::hlsToRgb(hv::rgbToHls(qRgb(r, g, b)));
                worst = std::max({worst, std::abs(qRed(back) - r), std::abs(qGreen(back) - g), std::abs(qBlue(back) - b)});
            }
        }
    }
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
}

void TestColourTint::matchesPlainRules()
{
    // Every 97th colour of the cube, through adjustments that reach each branch and wrap.
    QImage image(1024, 173, QImage::Format_RGB32);
    quint32 colour = 0;
    // 1024 x 173 pixels in steps of 97 run just past 2^24, so the mask wraps the last 4,191 of
    // them round to start again from colour 1. With fewer than 172,961 pixels the top of the cube
    // would go untested.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, colour += 97)
            image.setPixel(x, y, colour & 0xFFFFFF);
    }
    for (const ColourAdjustment &a : {ColourAdjustment{1, 0, -100, 0}, ColourAdjustment{1, 200, 50, 1},
                                      ColourAdjustment{1, 320, 100, 0}, ColourAdjustment{1, 37, -13, 0}}) {
        const QImage out = hv::tintedImage(image, a);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = reference::tint(image.pixel(x, y), a) & 0xFFFFFF;
                if ((out.pixel(x, y) & 0xFFFFFF) != expected)
                    QFAIL(qPrintable(QStringLiteral("colour %1 with hue %2, saturation %3: %4, not %5")
                                         .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                         .arg(a.hue)
                                         .arg(a.saturation)
                                         .arg(out.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                         .arg(expected, 6, 16, QLatin1Char('0'))));
            }
        }
    }
}

void TestColourTint::tint_data()
{
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("keepGrey");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("red +120 is green") << qRgb(255, 0, 0) << 120 << 0 << 0 << qRgb(0, 255, 0);
    QTest::newRow("red +240 is blue") << qRgb(255, 0, 0) << 240 << 0 << 0 << qRgb(0, 0, 255);
    // 120 + 320 = 440 wraps to 80, where green is full, blue is 0 and red is value(200), 40 / 60
    // of 255 = 170.
    QTest::newRow("green +320 wraps") << qRgb(0, 255, 0) << 320 << 0 << 0 << qRgb(170, 255, 0);
    // Lightness is 240 / 510, which would be 120 exactly, but the doubles land just below it and
    // truncation gives 119.
    QTest::newRow("-100 makes grey") << qRgb(200, 40, 90) << 0 << -100 << 0 << qRgb(119, 119, 119);
    QTest::newRow("black stays black") << qRgb(0, 0, 0) << 200 << 100 << 0 << qRgb(0, 0, 0);
    QTest::newRow("white stays white") << qRgb(255, 255, 255) << 200 << 100 << 0 << qRgb(255, 255, 255);
    QTest::newRow("grey takes hue 200 at 50") << qRgb(128, 128, 128) << 200 << 50 << 0 << qRgb(64, 149, 191);
    QTest::newRow("grey kept grey") << qRgb(128, 128, 128) << 200 << 50 << 1 << qRgb(128, 128, 128);
}

void TestColourTint::tint()
{
    QFETCH(QRgb, pixel);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, keepGrey);
    QFETCH(QRgb, expected);
    const QImage image = fixture::solid(3, 2, pixel);
    const QImage out = hv::tintedImage(image, ColourAdjustment{1, hue, saturation, keepGrey});
    QCOMPARE(out.pixel(2, 1) & 0xFFFFFF, expected & 0xFFFFFF);
}

void TestColourTint::backgroundTintKeepsGreyOnRequest()
{
    hv::SkinModel skin = fixture::skin();
    skin.background[0] = fixture::solid(4, 4, qRgb(128, 128, 128));
    skin.background[0].setPixel(1, 1, qRgb(255, 0, 0));
    skin.backgroundTinted = skin.background;
    hv::applyBackgroundTint(skin, ColourAdjustment{1, 120, 50, 1});
    QCOMPARE(skin.backgroundTinted[0].pixel(0, 0) & 0xFFFFFF, qRgb(128, 128, 128) & 0xFFFFFF);
    QCOMPARE(skin.backgroundTinted[0].pixel(1, 1) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    // Button pictures are tinted with the background; the loaded pictures stay untouched.
    QVERIFY(skin.buttonImageTinted[0] != skin.buttonImage[0]);
    QCOMPARE(skin.background[0].pixel(1, 1) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

void TestColourTint::characterTintHasNoGreyException()
{
    hv::SkinModel skin;
    skin.digitImage[0] = fixture::solid(2, 2, qRgb(128, 128, 128));
    skin.stringImage[2] = fixture::solid(2, 2, qRgb(255, 0, 0));
    skin.digitImageTinted = skin.digitImage;
    skin.stringImageTinted = skin.stringImage;
    // keepGrey is 1 here too, yet the grey digits must take the hue: character pictures ignore
    // that flag. Red at +200 gives value(320) = 0, value(200) = 170 and value(80) = 255.
    hv::applyCharacterTint(skin, ColourAdjustment{1, 200, 50, 1});
    QCOMPARE(skin.digitImageTinted[0].pixel(0, 0) & 0xFFFFFF, qRgb(64, 149, 191) & 0xFFFFFF);
    QCOMPARE(skin.stringImageTinted[2].pixel(0, 0) & 0xFFFFFF, qRgb(0, 170, 255) & 0xFFFFFF);
    QVERIFY(skin.digitImageTinted[1].isNull()); // an empty set stays empty
}

void TestColourTint::inactiveAdjustmentLeavesCopies()
{
    // Two ways to be off: the leading switch at 0 with real amounts set, and the switch at 1 with
    // hue and saturation both 0.
    for (const ColourAdjustment &off : {ColourAdjustment{0, 120, 50, 0}, ColourAdjustment{1, 0, 0, 0}}) {
        hv::SkinModel skin = fixture::skin();
        const QImage before = skin.backgroundTinted[3];
        hv::applyBackgroundTint(skin, off);
        hv::applyCharacterTint(skin, off);
        QCOMPARE(skin.backgroundTinted[3], before);
    }
}

QTEST_GUILESS_MAIN(TestColourTint)
#include "tst_colourtint.moc"
