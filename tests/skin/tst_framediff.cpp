/*
 * Checks that finding the changed part of a frame, and reusing old frames while composing, give
 * the same result as the slow and simple way. The first test marks pixels in a plain image and
 * compares the bounding rectangle. The second feeds pseudo-random inputs to two frames that swap
 * roles after each step, and holds every result against a newly composed frame and a comparison of
 * the full images. What a frame remembers from its earlier use is the state under test, so the
 * frames must live across the steps.
 */
#include "skin/model/defaultskin.h"
#include "skin/render/framediff.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFrameDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changedRect_data();
    void changedRect();
    void framesTakingTurnsMatchFreshOnes_data();
    void framesTakingTurnsMatchFreshOnes();
};

void TestFrameDiff::changedRect_data()
{
    QTest::addColumn<QList<QPoint>>("changed");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("same frame") << QList<QPoint>{} << QRect();
    QTest::newRow("one pixel") << QList<QPoint>{{7, 3}} << QRect(7, 3, 1, 1);
    // QRect counts both end pixels, so x 0 to 169 is a width of 170 and y 0 to 84 a height of 85.
    QTest::newRow("corners") << QList<QPoint>{{0, 0}, {169, 84}} << QRect(0, 0, 170, 85);
    // A later row further left widens the rectangle found on an earlier row.
    QTest::newRow("two apart") << QList<QPoint>{{50, 10}, {20, 40}, {90, 41}} << QRect(20, 10, 71, 32);
}

void TestFrameDiff::changedRect()
{
    QFETCH(QList<QPoint>, changed);
    QFETCH(QRect, rect);
    QImage shown(170, 85, QImage::Format_RGB32);
    shown.fill(qRgb(10, 20, 30));
    QImage now = shown.copy();
    // The marked pixels differ from the fill in red alone. In the last row x runs from 20 to 90
    // and y from 10 to 41, which gives 71 by 32.
    for (const QPoint &p : changed)
        now.setPixel(p, qRgb(200, 20, 30));
    QCOMPARE(hv::changedRect(now, shown), rect);
}

void TestFrameDiff::framesTakingTurnsMatchFreshOnes_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("built-in") << u"built-in"_s;
    QTest::newRow("background schedule") << u"schedule"_s;
    QTest::newRow("analog clock") << u"analog"_s;
    QTest::newRow("countdown hides a display") << u"countdown"_s;
    QTest::newRow("keyed glyphs overlap, a stretched button") << u"overlap"_s;
}

// The clock composes into two frames in turn, restoring and comparing only what was drawn over
// the background. The oracle is a frame composed afresh and the whole-image comparison.
void TestFrameDiff::framesTakingTurnsMatchFreshOnes()
{
    QFETCH(QString, skin);
    hv::SkinModel model = *hv::buildDefaultSkin();
    if (skin == u"schedule") {
        model.background[1] = model.background[0].copy();
        model.background[1].fill(qRgb(40, 80, 120));
        // Assigned after the fill, so both sets hold the same two pictures.
        model.backgroundTinted = model.background;
        model.backNumber = {0, 1};
        // The cycle lasts five half seconds. A minute is 120 of them, a multiple of five, so
        // second and tick alone decide: second 1 with tick 5 is half second 3, which shows
        // background 1.
        model.backSpan = {3, 2};
    }
    if (skin == u"analog")
        model.analogMode[0] = 1;
    if (skin == u"countdown") {
        model.countdownMode = 1;
        model.countdownFormat = u"Mi::Se"_s;
        model.countdownSet = 1;
        model.countdownPos = QPoint(10, 40);
    }
    if (skin == u"overlap") {
        // A transparent display over another: a glyph redrawn in one must not wipe the other.
        model.digitMode[1] = hv::DisplayTransparent;
        model.digitFormat[1] = u"Se::Mi"_s;
        model.digitPos[1] = model.digitPos[0] + QPoint(5, 3);
        // The Pause picture larger than the Start button's area: drawn stretched.
        const auto pause = size_t(hv::ButtonImage::Pause);
        model.buttonImageTinted[pause] = model.buttonImageTinted[pause].scaled(
            model.buttonImageTinted[pause].size() * 2);
    }
    // The fixed seed repeats the inputs on each run, so a failing step can be reproduced.
    QRandomGenerator random(4242);
    std::array<hv::Frame, 2> frames;
    int front = 0;
    for (int step = 0; step < 120; ++step) {
        hv::FrameInput input;
        input.reading.clockHour = random.bounded(24);
        // Small ranges for minute and second let neighbouring steps share digits, so unchanged
        // parts occur as well as changed ones.
        input.reading.clockMinute = random.bounded(3);
        input.reading.clockSecond = random.bounded(4);
        input.reading.clockMonth = 1 + random.bounded(12);
        input.reading.clockDay = 1 + random.bounded(31);
        input.reading.clockWeekday = 1 + random.bounded(7);
        input.tickInSecond = random.bounded(10);
        input.colonFrash = random.bounded(2);
        // About one step in three has the cursor outside the image; otherwise it lies in x 140 to
        // 169.
        input.cursor = random.bounded(3) == 0 ? QPoint(-1, -1) : QPoint(140 + random.bounded(30), random.bounded(85));
        input.pressed[size_t(random.bounded(hv::skinButtonCount))] = random.bounded(2);
        input.buttons.countdownState = hv::CountdownState(random.bounded(5));
        input.countdownSeconds = random.bounded(600);

        // This frame still holds what was composed two steps ago, not the frame shown last;
        // restoring has to start from its own content.
        hv::Frame &next = frames[size_t(1 - front)];
        hv::composeFrame(model, input, next);
        hv::Frame fresh;
        hv::composeFrame(model, input, fresh);
        QVERIFY2(next.image == fresh.image, qPrintable(u"step %1"_s.arg(step)));
        const hv::Frame &shown = frames[size_t(front)];
        // Only step 0 is skipped here: its shown frame has not been composed into yet.
        if (!shown.image.isNull())
            QCOMPARE(hv::changedRect(next, shown), hv::changedRect(next.image, shown.image));
        // Swapped last, because the comparison above needs the old front as the shown frame.
        front = 1 - front;
    }
}

QTEST_GUILESS_MAIN(TestFrameDiff)
#include "tst_framediff.moc"
