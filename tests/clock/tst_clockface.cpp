/*
 * Checks how a clock face gets its skin and how the data for one frame is put together. The skin
 * tests load through loadFaceSkin, from a temporary folder or with no file at all, and compare
 * background pictures. The last test fills a reading, settings and a state by hand and expects
 * faceInput to pass their values on. Each test builds its own objects, so the slots do not depend
 * on their order.
 */
#include "../skin/tst_skinfile_fixture.h"
#include "clock/core/face/clockface.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The face the clock window and hvskin both draw: which skin, tinted how, fed with what.
class TestClockFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skinWithFallback_data()
    {
        QTest::addColumn<QString>("file"); // in a temporary folder; empty: none named
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QRgb>("corner"); // of background 0
        QTest::addColumn<QString>("refusal");

        // Read from the default skin itself, so these rows keep holding if its picture changes.
        const QRgb builtin = hv::buildDefaultSkin()->background[0].pixel(0, 0);
        const QByteArray blue = skinfile_fixture::stored(skinfile_fixture::colouredSkin(qRgb(0, 0, 255)));
        QTest::newRow("none named") << QString() << QByteArray() << builtin << QString();
        QTest::newRow("a skin file") << u"blue.hm1"_s << blue << qRgb(0, 0, 255) << QString();
        QTest::newRow("missing file") << u"gone.hm1"_s << QByteArray() << builtin << u"does not exist"_s;
        QTest::newRow("damaged file") << u"cut.hm1"_s << blue.left(500) << builtin << u"past the end"_s;
    }
    void skinWithFallback()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, stored);
        QFETCH(QRgb, corner);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        QString path = file.isEmpty() ? QString() : dir.filePath(file);
        // The missing-file row has a name but no bytes: nothing is written, and the path leads to
        // a file that is not there.
        if (!stored.isEmpty())
            QVERIFY(!skinfile_fixture::write(dir, file, stored).isEmpty());
        const std::optional<hv::FaceSkin> face = hv::loadFaceSkin(path, hv::Settings{});
        // A face is expected in each row, even for a missing or damaged file; the failure shows
        // only in refusal.
        QVERIFY(face);
        QCOMPARE(face->skin.background[0].pixel(0, 0), corner);
        // Needed beside the next check: contains() accepts an empty string, so alone it would let
        // an unexpected refusal through.
        QCOMPARE(face->refusal.isEmpty(), refusal.isEmpty());
        QVERIFY2(face->refusal.contains(refusal), qPrintable(face->refusal));
    }

    void tintedBySettings()
    {
        hv::Settings settings;
        const std::optional<hv::FaceSkin> plain = hv::loadFaceSkin({}, settings);
        // Only settings differ between the two loads, so a changed backgroundTinted comes from
        // these three values.
        settings.baseColorCheck = 1;
        settings.baseColorHLS_H = 120;
        settings.baseColorHLS_S = 50;
        const std::optional<hv::FaceSkin> tinted = hv::loadFaceSkin({}, settings);
        QVERIFY(plain && tinted);
        QCOMPARE(tinted->skin.background[0], plain->skin.background[0]); // the picture as loaded
        QVERIFY(tinted->skin.backgroundTinted[0] != plain->skin.backgroundTinted[0]);
    }

    void inputCarriesSettingsAndState()
    {
        hv::Settings settings;
        settings.frmTopCheck = 1;
        settings.frmMoveCheck = 0;
        settings.hourHalf = 1;
        settings.colonFrash = 1;
        settings.countDrawPos = 2;
        settings.handsSmooth = 1;
        hv::FaceState state;
        state.countdownState = hv::CountdownState::Paused;
        state.countdownSeconds = 75;
        state.cursor = QPoint(3, 4);
        // One button in the middle is marked, so a copy that shifts or drops entries shows when
        // the whole arrays are compared.
        state.pressed[2] = 1;
        hv::ClockReading reading;
        reading.clockHour = 9;
        const hv::FrameInput input = hv::faceInput(reading, 7, settings, state);
        QCOMPARE(input.reading.clockHour, 9);
        QCOMPARE(input.tickInSecond, 7);
        QCOMPARE(input.buttons.frmTopCheck, 1);
        QCOMPARE(input.buttons.frmMoveCheck, 0);
        QCOMPARE(input.buttons.countdownState, hv::CountdownState::Paused);
        QCOMPARE(input.countdownSeconds, 75);
        QCOMPARE(input.hourHalf, 1);
        QCOMPARE(input.colonFrash, 1);
        QCOMPARE(input.countDrawPos, 2);
        QCOMPARE(input.handsSmooth, 1);
        QCOMPARE(input.cursor, QPoint(3, 4));
        QCOMPARE(input.pressed, state.pressed);
    }
};

QTEST_GUILESS_MAIN(TestClockFace)
#include "tst_clockface.moc"
