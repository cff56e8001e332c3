/*
 * Checks the two functions behind a number field: one turns its text into a value within a range,
 * the other tells whether a negative number is still half typed. Each check is a pair of slots:
 * the one ending in _data fills a table, and its partner runs once per row, sharing nothing
 * between rows.
 */
#include "common/editclamp.h"

#include <QTest>

class TestEditClamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clamp_data();
    void clamp();
    void awaitsDigits_data();
    void awaitsDigits();
};

void TestEditClamp::clamp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << "30" << 1 << 9999 << 30;
    QTest::newRow("above") << "12000" << 1 << 9999 << 9999;
    QTest::newRow("below") << "0" << 1 << 9999 << 1;
    QTest::newRow("negative range") << "-120" << -100 << 100 << -100;
    // Text without a number gives the minimum, not 0, which would lie outside 16 to 255.
    QTest::newRow("empty is minimum") << "" << 16 << 255 << 16;
    QTest::newRow("letters are minimum") << "abc" << -23 << 23 << -23;
    QTest::newRow("lone minus is minimum") << "-" << -59 << 59 << -59;
    // Too big for an int, so a plain conversion would fail and look like the letters above.
    QTest::newRow("many digits clamp high") << "99999999999" << 0 << 9999 << 9999;
}

void TestEditClamp::clamp()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(hv::clampEditValue(text, minimum, maximum), expected);
}

void TestEditClamp::awaitsDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("waits");
    QTest::newRow("lone minus, desktop left of 0") << "-" << -1920 << 0 << true;
    // -5 is above -100, but one more digit can make it -500, which is in range.
    QTest::newRow("minus and a digit above a negative maximum") << "-5" << -1920 << -100 << true;
    QTest::newRow("already in range") << "-5" << -1920 << 0 << false;
    QTest::newRow("below the minimum: done") << "-2000" << -1920 << -100 << false;
    QTest::newRow("no negatives allowed") << "-" << 0 << 1920 << false;
    QTest::newRow("minus and letters") << "-a" << -1920 << 0 << false;
}

void TestEditClamp::awaitsDigits()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, waits);
    QCOMPARE(hv::editAwaitsDigits(text, minimum, maximum), waits);
}

QTEST_GUILESS_MAIN(TestEditClamp)
#include "tst_editclamp.moc"
