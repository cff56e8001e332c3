#include "clock/platform/systemwallpaper.h"

#include <QTemporaryDir>
#include <QTest>

class TestSystemWallpaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A path must stay one string in Plasma's script, whatever it holds.
    void javaScriptLiteral_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain") << u"file:///home/ann/sky.png"_qs << u"\"file:///home/ann/sky.png\""_qs;
        QTest::newRow("quotes") << u"a\"b'c"_qs << u"\"a\\\"b'c\""_qs;
        QTest::newRow("backslash at the end") << u"a\\"_qs << u"\"a\\\\\""_qs;
        QTest::newRow("line ends") << u"a\nb\rc"_qs << u"\"a\\nb\\rc\""_qs;
        QTest::newRow("other controls") << QStringLiteral("a\x01" "b\x1f") << u"\"a\\u0001b\\u001f\""_qs;
        QTest::newRow("line separators") << u"a\u2028b\u2029"_qs << u"\"a\\u2028b\\u2029\""_qs;
        QTest::newRow("non-ASCII kept") << u"写真 ü"_qs << u"\"写真 ü\""_qs;
        QTest::newRow("empty") << QString() << u"\"\""_qs;
    }
    void javaScriptLiteral()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(hv::javaScriptStringLiteral(text), literal);
    }

    void pictureStaysOneStringInTheScript()
    {
        const QString script = hv::plasmaWallpaperScript(u"file:///a%22b.png\");evil();\""_qs);
        QVERIFY(script.contains(u"writeConfig(\"Image\", \"file:///a%22b.png\\\");evil();\\\"\");"_qs));
        QVERIFY(script.contains(u"\"org.kde.image\""_qs));
    }

    // Without any of the desktops there is nobody to ask, and the call comes back.
    void withoutDesktopsNobodyIsAsked()
    {
        QTemporaryDir emptyPath;
        QVERIFY(emptyPath.isValid());
        qputenv("PATH", emptyPath.path().toUtf8());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY"); // no bus started on the fly for an X session either
        hv::SystemWallpaper wallpaper;
        QVERIFY(!wallpaper.setWallpaper(emptyPath.filePath(u"sky.png"_qs)));
        QVERIFY(!wallpaper.setWallpaper(QString()));
    }
};

QTEST_GUILESS_MAIN(TestSystemWallpaper)
#include "tst_systemwallpaper.moc"
