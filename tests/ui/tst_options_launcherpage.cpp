/*
 * Drives a LauncherPage with mouse, key and drop events and checks that its entries, visible rows,
 * edit, position label and icon preview stay in step. Each test builds its own LauncherFixture,
 * which loads entries, shows the page and waits for the window, because clicks are aimed at
 * laid-out rows. Results are read from page.entries(), from the widgets and from the fake
 * services, which collect notices and file chooser calls and supply the chosen file. Controls are
 * looked up by object name, so renaming one in the page breaks the tests that use it.
 */
#include "clock/ui/options/launcherpage.h"
#include "fakeoptionsservices.h"

#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::LauncherPage;

namespace {

// The stem must contain %1. Counting starts at 0, so an entry's number is also its starting row:
// numbered(3) gives e0, e1, e2, and a count of 0 gives an empty list.
QStringList numbered(int count, const QString &stem = u"e%1"_s)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(stem.arg(i));
    return entries;
}

// Reads the widget's rows, not page.entries(), so that comparing the two shows when the view and
// the stored list drift apart.
QStringList shownEntries(const QListWidget &list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries.append(list.item(row)->text());
    return entries;
}

// The page shown on its own, as the dialog shows it.
struct LauncherFixture
{
    // A window that never appears ends the whole run through qFatal, since later clicks would have
    // no laid-out rows to hit.
    explicit LauncherFixture(const QStringList &entries = {})
    {
        page.resize(480, 360);
        page.load(entries);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("the page was not shown");
    }

    // Matches both the object name and the widget type. A miss aborts the run, so callers can use
    // the result without a null check.
    template<typename Widget>
    Widget *control(const QString &name) const
    {
        auto *widget = page.findChild<Widget *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QListWidget *list() const { return control<QListWidget>(u"laun_list"_s); }
    QLineEdit *edit() const { return control<QLineEdit>(u"laun_edtFile"_s); }
    QString count() const { return control<QLabel>(u"laun_lblCount"_s)->text(); }
    QPixmap preview() const { return control<QLabel>(u"laun_imgIcon"_s)->pixmap(); }
    void press(const QString &button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // The point is in viewport coordinates, so events using it must go to list()->viewport(), not
    // to the list. The row must exist, as item() returns null otherwise.
    QPoint rowCentre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }

    // Files from the desktop arriving on the list, as the platform delivers them.
    bool drop(const QList<QUrl> &urls) const
    {
        // Returns true when both the enter and the drop event are accepted. A refused enter ends
        // the drag there, as a platform would send no drop after it. An empty list has no row to
        // aim at, hence the fixed point.
        QMimeData data;
        data.setUrls(urls);
        QWidget *target = list()->viewport();
        const QPointF at = list()->count() > 0 ? QPointF(rowCentre(0)) : QPointF(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // Must stay above page: members are built in declaration order and destroyed in reverse, so
    // the services exist before the page that uses them and outlive it.
    FakeOptionsServices services;
    LauncherPage page{services};
};

QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace

class TestOptionsLauncherPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names checked here are the ones the other tests and the fixture rely on.
    void controlsByName()
    {
        LauncherFixture f;
        QCOMPARE(f.page.objectName(), u"tab_launcher"_s);
        for (const QString &name : {u"laun_lblTitle"_s, u"laun_lblCount"_s, u"laun_lblIcon"_s, u"laun_imgIcon"_s})
            QVERIFY2(f.page.findChild<QLabel *>(name), qPrintable(name));
        for (const QString &name : {u"laun_input"_s, u"laun_clear"_s, u"laun_btnAdd"_s, u"laun_btnDel"_s,
                                    u"laun_btnAll"_s, u"laun_btnUp"_s, u"laun_btnDown"_s}) {
            auto *button = f.page.findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            // Tests the TabFocus bit, so a stronger policy such as Qt::StrongFocus passes too.
            QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(name));
        }
        QVERIFY(f.list());
        QVERIFY(f.edit());
        // The colour is taken from the palette's WindowText role, not from drawn pixels.
        QCOMPARE(f.control<QFrame>(u"laun_shpFrame1"_s)->palette().color(QPalette::WindowText), QColor(96, 96, 96));
        QCOMPARE(f.control<QFrame>(u"laun_shpFrame2"_s)->palette().color(QPalette::WindowText),
                 QColor(224, 224, 224));
        QCOMPARE(f.control<QLabel>(u"laun_imgIcon"_s)->size(), QSize(32, 32));
    }

    void add_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("notice"); // caption, lines 1 to 3; empty: none
        QTest::addColumn<QString>("countLabel");

        QTest::newRow("added") << 3 << u"/bin/sh"_s << QStringList() << u"4"_s;
        // The list holds 100 entries at most. The label gives the selected position, not the
        // number of entries, so a refused add leaves it at 0 even with 100 rows.
        QTest::newRow("full list") << 100 << u"/bin/sh"_s
                                   << QStringList{u"full C"_s, u"full 1"_s, u"full 2"_s, u"full 3"_s} << u"0"_s;
        QTest::newRow("empty entry") << 3 << QString()
                                     << QStringList{u"empty C"_s, u"empty 1"_s, u"empty 2"_s, u"empty 3"_s} << u"0"_s;
    }

    void add()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(QStringList, notice);
        QFETCH(QString, countLabel);

        LauncherFixture f(numbered(count));
        f.edit()->setText(text);
        f.press(u"laun_btnAdd"_s);

        if (notice.isEmpty()) {
            QVERIFY(f.services.notices.isEmpty());
            QCOMPARE(f.page.entries(), numbered(count) << text);
            // Rows count from 0, so with 3 entries the new one is row 3, and the label shows its
            // one-based position, 4.
            QCOMPARE(f.list()->currentRow(), count);
        } else {
            QCOMPARE(f.services.notices.size(), 1);
            const hv::Notice &shown = f.services.notices.first();
            QCOMPARE(shown.texts, (hv::MessageTexts{notice[0], notice[1], notice[2], notice[3]}));
            QCOMPARE(shown.icon, 1);
            // A refused add must leave the entries as they were, with exactly one notice shown.
            QCOMPARE(f.page.entries(), numbered(count));
        }
        QCOMPARE(shownEntries(*f.list()), f.page.entries());
        QCOMPARE(f.count(), countLabel);
    }

    // The list, its highlight and the count label follow the buttons and the Delete key.
    void buttonsMoveTheSelection()
    {
        LauncherFixture f(numbered(4));
        // Clicking row 1 shows 2 in the label, the one-based position.
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowCentre(1));
        QCOMPARE(f.edit()->text(), u"e1"_s);
        QCOMPARE(f.count(), u"2"_s);

        // Down swaps e1 with e2 and the highlight travels with e1, from row 1 to row 2.
        f.press(u"laun_btnDown"_s);
        QCOMPARE(shownEntries(*f.list()), (QStringList{u"e0"_s, u"e2"_s, u"e1"_s, u"e3"_s}));
        QCOMPARE(f.list()->currentRow(), 2);
        QCOMPARE(f.count(), u"3"_s);

        // Two presses bring e1 from row 2 to row 0; the third must neither wrap round nor change
        // the order.
        f.press(u"laun_btnUp"_s);
        f.press(u"laun_btnUp"_s);
        f.press(u"laun_btnUp"_s); // already at the top
        QCOMPARE(shownEntries(*f.list()), (QStringList{u"e1"_s, u"e0"_s, u"e2"_s, u"e3"_s}));
        QCOMPARE(f.list()->currentRow(), 0);
        QCOMPARE(f.count(), u"1"_s);

        // Deleting shows the index itself; deleting the last leaves nothing highlighted, and the
        // next delete takes the new last entry.
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Delete);
        QCOMPARE(shownEntries(*f.list()), (QStringList{u"e0"_s, u"e2"_s, u"e3"_s}));
        QCOMPARE(f.list()->currentRow(), 0);
        QCOMPARE(f.count(), u"0"_s);

        // Removing e3 at row 2 leaves no row in its place, so the highlight goes, while the label
        // keeps the deleted index, 2.
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowCentre(2));
        f.press(u"laun_btnDel"_s);
        QCOMPARE(shownEntries(*f.list()), (QStringList{u"e0"_s, u"e2"_s}));
        QCOMPARE(f.list()->currentRow(), -1);
        QCOMPARE(f.count(), u"2"_s);
        // Down has nothing to move here and must not reorder the rows. The delete then takes e2 at
        // index 1, and the label shows that 1.
        f.press(u"laun_btnDown"_s);
        f.press(u"laun_btnDel"_s);
        QCOMPARE(shownEntries(*f.list()), QStringList{u"e0"_s});
        QCOMPARE(f.count(), u"1"_s);

        f.press(u"laun_btnAll"_s);
        QCOMPARE(f.list()->count(), 0);
        QCOMPARE(f.count(), u"0"_s);
        QVERIFY(f.page.entries().isEmpty());
    }

    // The entry the arrow keys highlight is the one the edit shows and the Delete button removes.
    void keysMoveTheEntryDeleteRemoves()
    {
        // The click selects e0 and the key moves on to e1. If the page followed clicks alone,
        // Delete would remove e0 instead.
        LauncherFixture f(numbered(3));
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowCentre(0));
        QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(f.edit()->text(), u"e1"_s);
        f.press(u"laun_btnDel"_s);
        QCOMPARE(f.page.entries(), (QStringList{u"e0"_s, u"e2"_s}));
    }

    void dragInsideTheListReorders()
    {
        LauncherFixture f(numbered(5));
        QWidget *viewport = f.list()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, f.rowCentre(1));
        // The drag passes through row 2 on its way, so e1 is carried past e2 and then e3.
        QTest::mouseMove(viewport, f.rowCentre(2));
        QTest::mouseMove(viewport, f.rowCentre(3));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.rowCentre(3));

        const QStringList reordered{u"e0"_s, u"e2"_s, u"e3"_s, u"e1"_s, u"e4"_s};
        QCOMPARE(f.page.entries(), reordered);
        QCOMPARE(shownEntries(*f.list()), reordered);
        // The dragged entry stays selected.
        QCOMPARE(f.list()->currentRow(), 3);
        QCOMPARE(f.edit()->text(), u"e1"_s);
        QCOMPARE(f.count(), u"4"_s);

        // Once released, moving the mouse moves nothing.
        QTest::mouseMove(viewport, f.rowCentre(0));
        QCOMPARE(f.page.entries(), reordered);
    }

    void dropFilesFromTheDesktop_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<bool>("added");

        // 99 + 2 would exceed the limit of 100, and a batch is taken whole or not at all; 99 + 1
        // just fits.
        QTest::newRow("two on 99: neither") << 99 << 2 << false;
        QTest::newRow("one on 99") << 99 << 1 << true;
        QTest::newRow("three on an empty list") << 0 << 3 << true;
    }

    void dropFilesFromTheDesktop()
    {
        QFETCH(int, count);
        QFETCH(int, dropped);
        QFETCH(bool, added);

        LauncherFixture f(numbered(count));
        const QStringList paths = numbered(dropped, u"/tmp/dropped %1.txt"_s);
        // The drop counts as accepted even when the list lacks room; the refusal comes as a
        // notice.
        QVERIFY(f.drop(localUrls(paths)));

        if (added) {
            QVERIFY(f.services.notices.isEmpty());
            QCOMPARE(f.page.entries(), numbered(count) + paths);
            // The last dropped file becomes current: three on an empty list select row 2, and the
            // label reads 3.
            QCOMPARE(f.list()->currentRow(), count + dropped - 1);
            QCOMPARE(f.count(), QString::number(count + dropped));
        } else {
            QCOMPARE(f.services.notices.size(), 1);
            QCOMPARE(f.services.notices.first().texts.caption, u"full C"_s);
            QCOMPARE(f.page.entries(), numbered(count));
        }
    }

    // Only local files are taken: web links dragged from a browser are refused.
    void dropTakesLocalFilesOnly()
    {
        LauncherFixture f(numbered(2));
        // A drag with no local file is turned away, but in a mixed one the web link is skipped and
        // the file is kept.
        QVERIFY(!f.drop({QUrl(u"https://example.org/"_s)}));
        QVERIFY(f.drop({QUrl(u"https://example.org/"_s), QUrl::fromLocalFile(u"/tmp/a.txt"_s)}));
        QCOMPARE(f.page.entries(), numbered(2) << u"/tmp/a.txt"_s);
    }

    void previewFollowsTheEdit()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"notes.txt"_s);
        QFile(file).open(QIODevice::WriteOnly);
        LauncherFixture f(QStringList{file});
        // Loading entries fills the list but puts nothing in the edit, so there is no picture yet.
        QVERIFY(f.preview().isNull());

        // Samples the middle pixel, which tells the fake's desktop icon from other pictures by its
        // colour.
        const auto centre = [&f] {
            const QImage image = f.preview().toImage();
            return image.pixel(image.width() / 2, image.height() / 2);
        };
        f.edit()->setText(file);
        QCOMPARE(f.preview().size(), QSize(32, 32));
        QCOMPARE(centre(), FakeOptionsServices::desktopColour);

        // A web address gets a picture as well, but not the desktop icon.
        f.edit()->setText(u"http://example.org"_s);
        QVERIFY(!f.preview().isNull());
        QVERIFY(centre() != FakeOptionsServices::desktopColour);

        f.press(u"laun_clear"_s);
        QVERIFY(f.edit()->text().isEmpty());
        QVERIFY(f.preview().isNull());

        // A click shows the entry and its picture; deleting it takes the picture away.
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowCentre(0));
        QCOMPARE(f.edit()->text(), file);
        QCOMPARE(centre(), FakeOptionsServices::desktopColour);
        f.press(u"laun_btnDel"_s);
        QVERIFY(f.preview().isNull());
    }

    void inputPutsTheChosenFileIntoTheEdit()
    {
        LauncherFixture f;
        f.edit()->setText(u"before"_s);
        // With no file chosen in the fake, the chooser acts as cancelled and the edit must keep
        // its text.
        f.press(u"laun_input"_s); // cancelled
        QCOMPARE(f.edit()->text(), u"before"_s);

        f.services.chosen = u"/usr/bin/app.exe"_s;
        f.press(u"laun_input"_s);
        QCOMPARE(f.edit()->text(), u"/usr/bin/app.exe"_s);
        // The cancelled call is recorded too, hence two.
        QCOMPARE(f.services.chooserCalls.size(), 2);
        QCOMPARE(f.services.chooserCalls.last().purpose, hv::FilePurpose::Launcher);
        QCOMPARE(f.services.chooserCalls.last().filter, u"All File (*.*)|*.*|Exe File (*.exe)|*.exe"_s);
    }

    // Each opening shows a fresh copy with the selection at the top.
    void loadStartsAfresh()
    {
        LauncherFixture f(numbered(3));
        QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowCentre(2));
        // Row 2 is selected before the load, and the new list has rows 0 and 1 alone, so a kept
        // selection would point past the end.
        f.page.load(numbered(2, u"n%1"_s));
        QCOMPARE(shownEntries(*f.list()), numbered(2, u"n%1"_s));
        // No row has been clicked since the load, so n0 moving below n1 shows that the selection
        // started at row 0.
        f.press(u"laun_btnDown"_s);
        QCOMPARE(f.page.entries(), (QStringList{u"n1"_s, u"n0"_s}));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestOptionsLauncherPage)
#include "tst_options_launcherpage.moc"
