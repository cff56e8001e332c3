#include "widgets/clampededit.h"

#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

using namespace Qt::StringLiterals;
using hv::ClampedEdit;

class TestClampedEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedKeyByKey_data();
    void typedKeyByKey();
};

void TestClampedEdit::typedKeyByKey_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QTestEventList>("keys"); // typed over the selected start value
    QTest::addColumn<QString>("typed");       // the text once the keys are in
    QTest::addColumn<QString>("finished");    // the text once Enter ends the editing
    QTest::addColumn<QList<int>>("settled");  // the values listeners were told, in order

    const auto keys = [](const QString &text) {
        QTestEventList events;
        events.addKeyClicks(text);
        return events;
    };
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);

    // A desktop whose area starts left of the primary monitor.
    QTest::newRow("minus then a digit") << -1920 << 0 << keys(u"-5"_s) << u"-5"_s << u"-5"_s << QList<int>{-5};
    QTest::newRow("lone minus waits, then is the minimum")
        << -1920 << 0 << keys(u"-"_s) << u"-"_s << u"-1920"_s << QList<int>{-1920};
    QTest::newRow("digit over the maximum") << -1920 << 0 << keys(u"7"_s) << u"0"_s << u"0"_s << QList<int>{0};
    QTest::newRow("emptied is the minimum") << -1920 << 0 << backspace << u"-1920"_s << u"-1920"_s << QList<int>{-1920};
    // "-1" and "-19" lie above the maximum: more digits still bring them into the range.
    QTest::newRow("minus and digits above a negative maximum")
        << -1920 << -100 << keys(u"-1920"_s) << u"-1920"_s << u"-1920"_s << QList<int>{-192, -1920};
    QTest::newRow("entry still above the maximum when editing ends")
        << -1920 << -100 << keys(u"-19"_s) << u"-19"_s << u"-100"_s << QList<int>{-100};
    QTest::newRow("past the minimum at once")
        << -1920 << -100 << keys(u"-19205"_s) << u"-1920"_s << u"-1920"_s << QList<int>{-192, -1920, -1920};
    QTest::newRow("no negatives: the minus is the minimum at once")
        << 1 << 100 << keys(u"-"_s) << u"1"_s << u"1"_s << QList<int>{1};
    QTest::newRow("leading zero dropped") << 0 << 995 << keys(u"045"_s) << u"45"_s << u"45"_s << QList<int>{0, 4, 45};
}

void TestClampedEdit::typedKeyByKey()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, finished);
    QFETCH(QList<int>, settled);

    ClampedEdit edit(minimum, maximum, nullptr);
    edit.setValue(minimum / 2 + maximum / 2); // a start value that no row expects
    QSignalSpy told(&edit, &ClampedEdit::valueSettled);
    edit.selectAll();
    keys.simulate(&edit);
    QCOMPARE(edit.text(), typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), finished);

    QList<int> values;
    for (const QList<QVariant> &signal : told)
        values << signal.first().toInt();
    QCOMPARE(values, settled);
}

QTEST_MAIN(TestClampedEdit)
#include "tst_clampededit.moc"
