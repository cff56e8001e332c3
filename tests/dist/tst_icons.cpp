/*
 * Tests icon images by their pixels, and the program that draws them by running it as a child
 * process. One test reads the finished PNG files, a row for each id and size. The others write a
 * small SVG and pass render the drawing, an output folder, an icon name and one or more sizes,
 * then look at the exit code and at <size>x<size>/apps/<name>.png below that folder.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The PNG icons the build renders from the SVG drawings, and the renderer's own rules.
class TestIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renderedIcons_data();
    void renderedIcons();
    void wideDrawingIsCentred();
    void refusals_data();
    void refusals();

private:
    static int render(const QStringList &arguments);
};

namespace {

const QStringList ids{u"org.horvane.Clock"_s, u"org.horvane.SkinEditor"_s, u"org.horvane.SkinSetup"_s,
                      u"org.horvane.SkinCompress"_s};
// Combined with the four ids these eight sizes give 32 rows, each needing its own file.
const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};

// The smallest rectangle holding every pixel that is not fully transparent.
QRect drawnArea(const QImage &image)
{
    // Starts as a null rectangle, which a union ignores, so the first visible pixel sets the area.
    // A fully transparent image returns it unchanged, with width and height 0.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

// Returns the exit code, or -1 if the program did not start, crashed or ran past 30 seconds. Tests
// expect 0 or 1, so -1 fails either way.
int TestIcons::render(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HV_ICONRENDER_PATH), arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void TestIcons::renderedIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const QString &id : ids) {
        for (const int size : sizes) {
            // One arg call fills both places marked %2, so size 48 gives
            // 48x48/apps/org.horvane.Clock.png.
            const QString path = u"%1/%2x%2/apps/%3.png"_s.arg(QStringLiteral(HV_ICON_DIR)).arg(size).arg(id);
            QTest::addRow("%s %d", qPrintable(id), size) << path << size;
        }
    }
}

// Each size drawn at that size: on a transparent ground, spanning its square in one direction
// at least (a drawing left at its own size would not).
void TestIcons::renderedIcons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    const QRect area = drawnArea(icon);
    // Integer arithmetic: at size 16 the longer side must reach 144 / 10 = 14 pixels and the
    // shorter 32 / 3 = 10. The slack allows for drawings with a margin or not quite square.
    QVERIFY2(qMax(area.width(), area.height()) >= size * 9 / 10 && qMin(area.width(), area.height()) >= size * 2 / 3,
             qPrintable(u"drawn in %1x%2 of %3"_s.arg(area.width()).arg(area.height()).arg(size)));
}

void TestIcons::wideDrawingIsCentred()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile svg(dir.filePath(u"wide.svg"_s));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
              R"(<rect width="20" height="10" fill="#2f6fd6"/></svg>)");
    svg.close();
    QCOMPARE(render({svg.fileName(), dir.path(), u"wide"_s, u"16"_s}), 0);
    const QImage icon(dir.filePath(u"16x16/apps/wide.png"_s));
    QCOMPARE(icon.size(), QSize(16, 16));
    // The 20 by 10 view box shrinks by 0.8 to fill the width of 16, which makes it 8 high. The 8
    // rows left over are split evenly, so the drawing starts at y = 4.
    QCOMPARE(drawnArea(icon), QRect(0, 4, 16, 8));
}

void TestIcons::refusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("size");
    // A valid drawing, so the rows using it can fail only because of their size.
    const QByteArray square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)";
    QTest::newRow("not SVG") << QByteArray("\x89PNG\r\n\x1a\n") << u"16"_s;
    QTest::newRow("unclosed SVG") << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect)")
                                  << u"16"_s;
    QTest::newRow("empty view box") << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 0"/>)")
                                    << u"16"_s;
    QTest::newRow("size 0") << square << u"0"_s;
    // A number followed by other text must be refused, not read as 16.
    QTest::newRow("size not a number") << square << u"16px"_s;
}

// A drawing or a size the renderer cannot honour fails the build step and leaves no icon.
void TestIcons::refusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile svg(dir.filePath(u"icon.svg"_s));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(content);
    svg.close();
    const QString out = dir.filePath(u"out"_s);
    // The valid size 32 stands before the row's own size. A bad later size must still leave no
    // 32x32 icon, so writing each icon as its size is read would fail here.
    QCOMPARE(render({svg.fileName(), out, u"icon"_s, u"32"_s, size}), 1);
    QVERIFY(!QFileInfo::exists(out + u"/32x32/apps/icon.png"_s));
}

QTEST_GUILESS_MAIN(TestIcons)
#include "tst_icons.moc"
