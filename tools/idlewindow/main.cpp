// The floor for the idle clock: a bare Qt Widgets window of the built-in face's size whose 6 x 6
// square changes on every half second, pushed with update(rect) from a prepared picture, as the
// clock pushes its blinking colon. `make measure` runs it beside hv and xclock.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

class BlinkingSquare : public QWidget
{
public:
    BlinkingSquare()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(170, 85);
        for (int i = 0; i < 2; ++i) {
            m_frames[i] = QImage(size(), QImage::Format_RGB32);
            m_frames[i].fill(Qt::black);
            QPainter(&m_frames[i]).fillRect(square, i == 0 ? Qt::darkGray : Qt::cyan);
        }
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_on = 1 - m_on;
            update(square);
            armForNextHalfSecond();
        });
        armForNextHalfSecond();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_frames[m_on]); }

private:
    static constexpr QRect square{60, 20, 6, 6};

    void armForNextHalfSecond() { m_timer.start(500 - QTime::currentTime().msec() % 500 + 2); }

    QImage m_frames[2];
    int m_on = 0;
    QTimer m_timer;
};

} // namespace

int main(int argc, char *argv[])
{
    // As the clock does: plain image requests rather than shared memory for small pushes.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    BlinkingSquare window;
    window.show();
    return app.exec();
}
