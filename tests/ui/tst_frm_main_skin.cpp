/*
 * Checks how the main window takes on a skin, both at its start from the path in the settings and
 * later through reloadSkin(). The tests write small one-coloured skins to a temporary folder, then
 * look at the window's size, position, mask and composed picture and at the stored path. Screens
 * and settings are prepared before the window is built, since it starts from them. A file that is
 * refused must give the built-in skin of 170 by 85.
 */
#include "../common/filebytes.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "skin/model/defaultskin.h"
#include "../skin/tst_skinfile_fixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::Tfrm_main;
namespace fx = skinfile_fixture;

namespace {

const QRgb skinColour = qRgb(0, 128, 255);
// A spot of the face that no display or button covers.
const QPoint bareFace(2, 2);

// The extra lines land in the same [data] section, so each has to be a complete "name=value" line
// with its own line end.
void writeSettings(const QString &dir, const QString &skinFile, const QByteArray &more = {})
{
    writeBytes(QDir(dir).filePath(u"s003All.dat"_s), "[data]\r\nskinFileMain=" + skinFile.toUtf8() + "\r\n" + more);
}

// A skin whose background 0 is the skin colour with a key-coloured border of 10 pixels.
hv::SkinModel framedSkin(QSize size)
{
    hv::SkinModel skin = fx::colouredSkin(qRgb(255, 0, 255), size);
    QImage background = skin.background[0];
    // Leaves 10 pixels on each side: at 100 by 80, x runs from 10 to 89 and y from 10 to 69. Point
    // (5, 5) is therefore border and (20, 55) is inside.
    for (int y = 10; y < size.height() - 10; ++y) {
        for (int x = 10; x < size.width() - 10; ++x)
            background.setPixel(x, y, skinColour);
    }
    skin.background[0] = background;
    skin.transparencyMode = 2;
    return skin;
}

} // namespace

class TestFrmMainSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The usable area is 40 pixels shorter than the monitor, so a test can tell which of the
        // two the window is held to.
        m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
    }

    void startsWithTheSkinFile()
    {
        const QString path = fx::write(*m_dir, u"blue.hm1"_s, fx::stored(fx::colouredSkin(skinColour, {120, 60})));
        writeSettings(m_dir->path(), path);
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        QCOMPARE(window.size(), QSize(120, 60));
        QCOMPARE(window.composedFrame().pixel(bareFace), skinColour);
        QCOMPARE(window.session().settings().skinFileMain, path);
    }

    void refusedSkinFileStartsWithBuiltinSkin_data()
    {
        QTest::addColumn<QByteArray>("stored"); // empty: no file at all
        const QByteArray good = fx::stored(fx::colouredSkin(skinColour, {120, 60}));
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << good.left(good.size() / 2);
        hv::SkinFileRecord record = *hv::parseSkinFile(good);
        // One flipped bit in an otherwise complete file: its length is right, so only a check of
        // the markers can refuse it.
        record.laterMarkers[2] ^= 1;
        QTest::newRow("marker copy changed") << hv::serializeSkinFile(record);
    }
    void refusedSkinFileStartsWithBuiltinSkin()
    {
        QFETCH(QByteArray, stored);
        const QString path = stored.isEmpty() ? m_dir->filePath(u"gone.hm1"_s) : fx::write(*m_dir, u"bad.hm1"_s, stored);
        writeSettings(m_dir->path(), path);
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        QCOMPARE(window.size(), QSize(170, 85));
        QCOMPARE(window.session().skin().background[0], hv::builtinPicture(u"base_main"));
        // The user's choice is kept: the file may come back.
        QCOMPARE(window.session().settings().skinFileMain, path);
    }

    void reloadKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<int>("monitors");
        QTest::addColumn<QPoint>("expected");
        // The window at (1700, 950) would reach 2000 by 1150, so it is pushed back to (1620, 880).
        // The full height of 1080 counts here, not the usable 1040.
        QTest::newRow("one monitor") << 1 << QPoint(1920 - 300, 1080 - 200);
        // With a second monitor the position stays as it was, even though the bottom edge at 1150
        // lies below both screens.
        QTest::newRow("two monitors") << 2 << QPoint(1700, 950);
    }
    void reloadKeepsTheWindowOnTheScreen()
    {
        QFETCH(int, monitors);
        QFETCH(QPoint, expected);
        if (monitors == 2)
            m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                  {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}});
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        window.move(1700, 950);
        window.reloadSkin(fx::write(*m_dir, u"big.hm1"_s, fx::stored(fx::colouredSkin(skinColour, {300, 200}))));
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(window.pos(), expected);
    }

    void reloadShapesTintsAndDraws()
    {
        writeSettings(m_dir->path(), {}, "baseColorCheck=1\r\nbaseColorHLS_S=-100\r\n"); // backgrounds grey
        Tfrm_main window(m_dir->path(), m_fakes.platform());
        const QString path = fx::write(*m_dir, u"framed.hm1"_s, fx::stored(framedSkin({100, 80})));
        window.reloadSkin(path);
        QCOMPARE(window.session().settings().skinFileMain, path);
        QCOMPARE(window.size(), QSize(100, 80));
        QVERIFY(!window.mask().contains(QPoint(5, 5)));  // the key-coloured border is cut out
        QVERIFY(window.mask().contains(QPoint(20, 55)));
        const QRgb drawn = window.composedFrame().pixel(20, 55); // below the time, above the date
        // The skin colour (0, 128, 255) has three different parts, so equal ones can only come
        // from the tint. The next check rules out black, which would pass here as well.
        QVERIFY2(qRed(drawn) == qGreen(drawn) && qGreen(drawn) == qBlue(drawn), "the tint made it grey");
        QVERIFY(qGray(drawn) != 0);

        window.reloadSkin({});
        QCOMPARE(window.session().settings().skinFileMain, QString());
        QCOMPARE(window.size(), QSize(170, 85));
        // The built-in skin has no cut-out, and a mask left from the framed skin would go on
        // clipping the larger window.
        QVERIFY(window.mask().isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClockPlatform m_fakes;
};

QTEST_MAIN(TestFrmMainSkin)
#include "tst_frm_main_skin.moc"
