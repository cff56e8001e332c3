/*
 * Checks secondHalfCanDiffer() against frames that are really drawn. Each row names a change to
 * the default skin and says whether ticks 0 and 5 of one second should look different. The drawn
 * frames and the prediction are both compared with that expectation, so a wrong row fails as
 * surely as a wrong prediction.
 */
#include "skin/model/defaultskin.h"
#include "skin/render/framediff.h"
#include "skin/render/halfsecond.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The idle clock sleeps through a half second only when its face cannot change then. The oracle
// is the composer itself: the frames of ticks 0 and 5 are drawn and compared.
class TestHalfSecond : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesComposedFrames_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("differs"); // what the composed frames show
        QTest::newRow("blinking colon") << u"blink"_s << 2 << true;
        QTest::newRow("steady colon") << u""_s << 2 << false;
        QTest::newRow("blinking colon, display off") << u"blink, display off"_s << 2 << false;
        QTest::newRow("blinking, colon not on a token") << u"blink, colon at odd place"_s << 2 << false;
        QTest::newRow("schedule turns every half second") << u"spans 1 1"_s << 2 << true;
        // Second 3 covers half seconds 6 and 7, places 2 and 3 in a cycle of 4, both in the second
        // slot.
        QTest::newRow("schedule turns on whole seconds") << u"spans 2 2"_s << 3 << false;
        // Second 1 covers half seconds 2 and 3; with spans of 3 the slot changes exactly between
        // them.
        QTest::newRow("schedule turns at this half second") << u"spans 3 3"_s << 1 << true;
    }
    void matchesComposedFrames()
    {
        QFETCH(QString, change);
        QFETCH(int, second);
        QFETCH(bool, differs);
        hv::SkinModel skin = *hv::buildDefaultSkin();
        hv::FrameInput input;
        input.reading.clockHour = 9;
        input.reading.clockMinute = 5;
        input.reading.clockSecond = second;
        input.colonFrash = change.contains(u"blink") ? 1 : 0;
        if (change.contains(u"display off"))
            skin.digitMode[0] = 0;
        if (change.contains(u"odd place"))
            skin.digitFormat[0] = u"H::Mi"_s;
        if (change.startsWith(u"spans")) {
            // The last character is the span, so a row can only use one digit. 09:05:00 is half
            // second 65400, a multiple of the cycles 2, 4 and 6, so the row's second alone sets
            // the place in the cycle.
            const int span = change.back().digitValue();
            skin.backSpan = {span, span};
            skin.backNumber = {0, 1};
            skin.background[1] = skin.background[0];
            skin.background[1].fill(Qt::red);
            skin.backgroundTinted = skin.background;
        }
        hv::Frame first;
        hv::Frame second5;
        hv::composeFrame(skin, input, first);
        input.tickInSecond = 5;
        hv::composeFrame(skin, input, second5);
        QCOMPARE(!hv::changedRect(first.image, second5.image).isEmpty(), differs);
        // Composing left the tick at 5; the prediction is asked for from the start of the second.
        input.tickInSecond = 0;
        QCOMPARE(hv::secondHalfCanDiffer(skin, input), differs);
    }
};

QTEST_GUILESS_MAIN(TestHalfSecond)
#include "tst_halfsecond.moc"
