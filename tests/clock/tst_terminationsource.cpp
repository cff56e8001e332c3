#include "clock/platform/systemterminationsource.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

// A real signal to this process arrives as a request on the event loop, not as the end.
class TestTerminationSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalBecomesRequest_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signalBecomesRequest()
    {
        QFETCH(int, signal);
        hv::SystemTerminationSource source;
        QSignalSpy requests(&source, &hv::TerminationSource::terminationRequested);
        QCOMPARE(std::raise(signal), 0);
        QVERIFY(requests.wait(5000));
        QCOMPARE(requests.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSource)
#include "tst_terminationsource.moc"
