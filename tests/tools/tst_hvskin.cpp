#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the hvskin program as a user would and reads the pictures it writes.
class TestHvskin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void refusedArguments_data();
    void refusedArguments();
    void rendersTheBuiltInSkin();
    void pressedButtonUnderCursor();
    void tintSettingsChangeTheFrame();

private:
    struct Result
    {
        int exitCode = -1;
        QByteArray errors;
    };
    Result run(const QStringList &arguments);
    QImage render(const QStringList &extra);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHvskin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

TestHvskin::Result TestHvskin::run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), arguments);
    if (!process.waitForFinished(60'000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QImage TestHvskin::render(const QStringList &extra)
{
    const QString out = m_dir->filePath(QStringLiteral("frame%1.png").arg(qHash(extra.join(u' '))));
    const Result result = run(QStringList{QStringLiteral("render"), QStringLiteral("--at"),
                                          QStringLiteral("2021-03-07 09:05:02.700"), QStringLiteral("-o"), out}
                              + extra);
    if (result.exitCode != 0)
        qWarning() << result.errors;
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

void TestHvskin::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    const QStringList base{QStringLiteral("render"), QStringLiteral("--at"), QStringLiteral("2021-03-07 09:05:02"),
                           QStringLiteral("-o"), QStringLiteral("x.png")};
    QTest::newRow("skin file") << QStringList(base) + QStringList{QStringLiteral("my.hm1")} << QByteArray("skin files");
    QTest::newRow("no time") << QStringList{QStringLiteral("render"), QStringLiteral("-o"), QStringLiteral("x.png")}
                             << QByteArray("--at");
    QTest::newRow("bad time") << QStringList{QStringLiteral("render"), QStringLiteral("--at"), QStringLiteral("noon"),
                                             QStringLiteral("-o"), QStringLiteral("x.png")}
                              << QByteArray("--at");
    QTest::newRow("unknown key") << QStringList(base) + QStringList{QStringLiteral("--set"), QStringLiteral("colour=1")}
                                 << QByteArray("unknown settings key");
    QTest::newRow("button 10") << QStringList(base) + QStringList{QStringLiteral("--pressed"), QStringLiteral("10")}
                               << QByteArray("--pressed");
    QTest::newRow("countdown state 5") << QStringList(base) + QStringList{QStringLiteral("--countdown"), QStringLiteral("5:10")}
                                       << QByteArray("--countdown");
    QTest::newRow("unknown verb") << QStringList{QStringLiteral("paint")} << QByteArray("unknown command");
}

void TestHvskin::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errors.contains(message), result.errors.constData());
}

void TestHvskin::rendersTheBuiltInSkin()
{
    const QImage frame = render({});
    QCOMPARE(frame.size(), QSize(170, 85));
    // Same arguments, same pixels.
    QCOMPARE(render({QStringLiteral("--cursor"), QStringLiteral("-1,-1")}), frame);
}

void TestHvskin::pressedButtonUnderCursor()
{
    // End is the ninth button, at (149, 6).
    const QImage normal = render({});
    const QImage hover = render({QStringLiteral("--cursor"), QStringLiteral("150,7")});
    const QImage pressed = render({QStringLiteral("--cursor"), QStringLiteral("150,7"), QStringLiteral("--pressed"),
                                   QStringLiteral("9")});
    const QRect end(149, 6, 16, 12);
    QVERIFY(hover.copy(end) != normal.copy(end));
    QVERIFY(pressed.copy(end) != hover.copy(end));
    QCOMPARE(pressed.copy(0, 0, 149, 85), normal.copy(0, 0, 149, 85));
    // Pressed but the cursor elsewhere: the normal frame.
    QCOMPARE(render({QStringLiteral("--pressed"), QStringLiteral("9")}), normal);
}

void TestHvskin::tintSettingsChangeTheFrame()
{
    const QImage plain = render({});
    const QImage tinted = render({QStringLiteral("--set"), QStringLiteral("baseColorCheck=1"), QStringLiteral("--set"),
                                  QStringLiteral("baseColorHLS_H=120"), QStringLiteral("--set"),
                                  QStringLiteral("baseColorHLS_S=50")});
    QVERIFY(tinted != plain);
    QCOMPARE(tinted.size(), plain.size());
    // Switched off, the hue does nothing.
    QCOMPARE(render({QStringLiteral("--set"), QStringLiteral("baseColorHLS_H=120")}), plain);
}

QTEST_GUILESS_MAIN(TestHvskin)
#include "tst_hvskin.moc"
