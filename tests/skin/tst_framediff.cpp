#include "skin/render/framediff.h"

#include <QTest>

class TestFrameDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changedRect_data();
    void changedRect();
};

void TestFrameDiff::changedRect_data()
{
    QTest::addColumn<QList<QPoint>>("changed");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("same frame") << QList<QPoint>{} << QRect();
    QTest::newRow("one pixel") << QList<QPoint>{{7, 3}} << QRect(7, 3, 1, 1);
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
    for (const QPoint &p : changed)
        now.setPixel(p, qRgb(200, 20, 30));
    QCOMPARE(hv::changedRect(now, shown), rect);
}

QTEST_GUILESS_MAIN(TestFrameDiff)
#include "tst_framediff.moc"
