/*
 * Starts the clock window from a settings file with skinZoom set and checks that its size, the
 * picture it shows and the places where the mouse finds a button follow the zoom. showClock()
 * writes the settings, then builds and shows the window; the tests go on to call its tick handler,
 * send mouse events or work its context menu. Expected pictures and points are worked out here
 * from the unzoomed frame and the skin's own rectangles.
 */
#include "../common/filebytes.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "clock/ui/tfrm_main.h"
#include "skin/render/skinbuttons.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using hv::SkinButton;
using hv::Tfrm_main;

Q_DECLARE_METATYPE(hv::SkinButton)

namespace {

// FastTransformation picks the nearest pixel without blending: at factor 2 one frame pixel becomes
// a 2 by 2 block of the same colour. The factor is whole, so 150 percent cannot be checked this
// way.
QImage enlargedByQt(const QImage &frame, int factor)
{
    return frame.scaled(frame.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// The clock window with its skin zoomed: the size, the picture and the pointer.
class TestFrmMainZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes.screens.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The window shows the composed frame with each pixel repeated, also after the partial
    // updates of later ticks, and paints exactly that.
    void windowShowsTheEnlargedFrame()
    {
        std::unique_ptr<Tfrm_main> window = showClock("skinZoom=200\r\n");
        const QSize skin = window->session().skin().background[0].size();
        QCOMPARE(window->size(), skin * 2);
        // Seven steps of 500 ms carry the fake time 3.5 seconds on, with the tick handler called
        // by hand after each.
        for (int i = 0; i < 7; ++i) { // the colon blinks, the seconds move on
            m_fakes.time.advance(500);
            window->timer1_Timer();
        }
        QCOMPARE(window->shownPicture(), enlargedByQt(window->shownFrame(), 2));
        QCOMPARE(window->grab().toImage().convertToFormat(QImage::Format_RGB32), window->shownPicture());
    }

    // The built-in skin's buttons are hit and hovered over their enlarged areas, and only there.
    void buttonsAtTheZoom_data()
    {
        QTest::addColumn<SkinButton>("button");
        QTest::addColumn<bool>("bottomRight"); // else the top-left corner
        QTest::addColumn<QPoint>("step");      // from that corner's pixel
        QTest::addColumn<bool>("hit");
        // Three buttons with four points give twelve rows. One window pixel beyond a corner must
        // miss, which catches an area enlarged a pixel too wide.
        for (const auto &[button, name] : {std::pair{SkinButton::Minimum, "Minimum"}, std::pair{SkinButton::Lock, "Lock"},
                                           std::pair{SkinButton::End, "End"}}) {
            QTest::addRow("%s, top-left pixel", name) << button << false << QPoint(0, 0) << true;
            QTest::addRow("%s, bottom-right pixel", name) << button << true << QPoint(0, 0) << true;
            QTest::addRow("%s, left of it", name) << button << false << QPoint(-1, 0) << false;
            QTest::addRow("%s, right of it", name) << button << true << QPoint(1, 0) << false;
        }
    }
    void buttonsAtTheZoom()
    {
        QFETCH(SkinButton, button);
        QFETCH(bool, bottomRight);
        QFETCH(QPoint, step);
        QFETCH(bool, hit);
        std::unique_ptr<Tfrm_main> window = showClock("skinZoom=200\r\nfrmMoveCheck=0\r\n");
        // QRect::right() is the last column inside. An area from column 10 to 14 covers window
        // columns 20 to 29 when doubled: 2 * 14 + 1 = 29 still hits and 30 misses, just as 20 hits
        // and 19 misses.
        const QRect area = hv::buttonArea(window->session().skin(), button);
        QVERIFY(!area.isEmpty());
        // Worked out here from the skin's own rectangle: two window pixels per skin pixel.
        const QPoint at = (bottomRight ? QPoint(2 * area.right() + 1, 2 * area.bottom() + 1) : 2 * area.topLeft()) + step;
        QSignalSpy ended(window.get(), &Tfrm_main::terminateRequested);
        // One text for the three things a click here may change, so the same comparison serves
        // whichever button the row names.
        const auto state = [&] {
            return u"%1 %2 %3"_s.arg(int(window->displayState())).arg(window->session().settings().frmMoveCheck).arg(ended.count());
        };
        QTest::mouseMove(window.get(), QPoint(10, 10)); // over the face, away from every button
        const QImage normal = window->composedFrame();
        const QString before = state();

        QTest::mouseMove(window.get(), at);
        QCOMPARE(window->composedFrame() != normal, hit); // hovered
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
        QCOMPARE(state() != before, hit);
    }

    // The Size submenu comes after Minimum, ticks the zoom in use, and changes the window's size.
    void sizeMenuChangesTheWindow()
    {
        std::unique_ptr<Tfrm_main> window = showClock("skinZoom=150\r\n");
        const QSize skin = window->session().skin().background[0].size();
        // Half pixels round up: a skin 201 wide gives (603 + 1) / 2 = 302, while one 200 wide
        // gives 601 / 2 = 300.
        QCOMPARE(window->size(), QSize((skin.width() * 3 + 1) / 2, (skin.height() * 3 + 1) / 2));

        QStringList before;
        QStringList ticked;
        // Queued before the press, since opening the menu may hold the caller in an event loop of
        // its own; the lambda runs there, or else in processEvents() below. A failed QVERIFY in
        // here leaves just the lambda.
        QTimer::singleShot(0, qApp, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QAction *action : menu->actions())
                before.append(action->objectName());
            auto *size = menu->findChild<QMenu *>(u"popupSize"_s);
            QVERIFY(size);
            QAction *to300 = nullptr;
            for (QAction *action : size->actions()) {
                // Collected before to300 is triggered, so the tick is that of the starting zoom.
                if (action->isChecked())
                    ticked.append(action->objectName());
                if (action->objectName() == u"popupSize300"_s)
                    to300 = action;
            }
            QVERIFY(to300);
            to300->trigger();
            // trigger() does not close a menu as a mouse click would, so the popups are closed
            // here one by one until none is active.
            while (QWidget *still = QApplication::activePopupWidget())
                still->close();
        });
        QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(10, 10));
        QCoreApplication::processEvents();
        QCOMPARE(before.indexOf(u"popupSize"_s), before.indexOf(u"popupMini"_s) + 1);
        QCOMPARE(ticked, QStringList{u"popupSize150"_s});
        QCOMPARE(window->session().settings().skinZoom, 300);
        QCOMPARE(window->size(), skin * 3);
        QCOMPARE(window->shownPicture(), enlargedByQt(window->shownFrame(), 3));
        QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(10, 10));
    }

private:
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<Tfrm_main> showClock(const QByteArray &settings)
    {
        writeBytes(path(u"s003All.dat"_s), "[data]\r\n" + settings);
        auto window = std::make_unique<Tfrm_main>(m_dir->path(), m_fakes.platform());
        window->move(300, 200);
        window->show();
        // QVERIFY returns without a value, which a function with a return type does not allow; a
        // warning is logged and the window handed back all the same.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the clock window was not exposed");
        return window;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClockPlatform m_fakes;
};

QTEST_MAIN(TestFrmMainZoom)
#include "tst_frm_main_zoom.moc"
