/*
 * Tests the clipboard history from the bottom up: reading the system clipboard, the watcher that
 * records copies and puts them back, the picture submenu, and finally the whole clock window with
 * its files. Copies enter through the real clipboard or a fake one, and the tests then compare
 * menu items, clipboard content and the files in a temporary folder. That folder and the system
 * clipboard are shared state, so both are renewed before each test. Menu choices are passed on as
 * MenuItem values or by triggering the actions.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakealarmplatform.h"
#include "clock/platform/fake/fakeclipboard.h"
#include "clock/platform/fake/fakemediaplayer.h"
#include "clock/platform/fake/fakenotifier.h"
#include "clock/platform/fake/fakepointersource.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "clock/platform/fake/faketimesource.h"
#include "clock/platform/fake/fakewindowmanagerhints.h"
#include "clock/platform/systemclipboard.h"
#include "clock/core/clipboard/clipboardwatcher.h"
#include "clock/ui/clippicturemenu.h"
#include "clock/ui/tfrm_main.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "../common/filesizelimit.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using hv::MenuCommand;
using hv::MenuItem;

namespace {

// RGB32 matters to the comparisons: QImage's equality also looks at the format, so a picture read
// back is converted to RGB32 before it is compared with one of these.
QImage filled(QRgb colour, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Another program copying: the clipboard gets data this program did not write.
void copyElsewhere(const QString &text, const QList<std::pair<QString, QByteArray>> &formats)
{
    // setMimeData takes ownership of the object, so it is not deleted here.
    auto *mime = new QMimeData;
    // A null text leaves the text format out altogether, while an empty but non-null one would
    // still be set.
    if (!text.isNull())
        mime->setText(text);
    for (const auto &[format, data] : formats)
        mime->setData(format, data);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// Builds the item a menu would deliver. The index is the entry's rank, 0 for the newest, and stays
// -1 for commands that concern no single entry.
MenuItem command(MenuCommand what, int index = -1)
{
    MenuItem item;
    item.command = what;
    item.index = index;
    return item;
}

QStringList captionsOf(const std::vector<MenuItem> &items)
{
    QStringList captions;
    for (const MenuItem &item : items)
        captions << item.caption;
    return captions;
}

using Formats = QList<std::pair<QString, QByteArray>>;

const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void systemClipboardReads_data();
    void systemClipboardReads();
    void watcherOnTheSystemClipboard();
    void watcherCommandsAndFiles();
    void pictureMenuPaintsTheColumn();
    void clockWindowKeepsItsHistory();
    void historyNotSavedAtExitIsWarned();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function and each data row. Replacing the pointer deletes the previous
// folder with its files, and clearing the clipboard keeps one test's copy from being read by the
// next.
void TestClipboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QGuiApplication::clipboard()->clear();
}

void TestClipboard::systemClipboardReads_data()
{
    QTest::addColumn<Formats>("formats");
    QTest::addColumn<qint64>("maxPixels");
    QTest::addColumn<bool>("secret");
    QTest::addColumn<QSize>("pictureSize");

    // 30 x 20 makes 600 pixels, so the limit of 600 just admits this picture and 599 just refuses
    // it.
    const QByteArray picture = png(filled(green, {30, 20}));
    // The hint's value decides, not its presence: "secret" marks the content, "other" does not.
    QTest::newRow("a password manager's secret") << Formats{{u"x-kde-passwordManagerHint"_s, "secret"}} << qint64(0)
                                                 << true << QSize(0, 0);
    QTest::newRow("another hint") << Formats{{u"x-kde-passwordManagerHint"_s, "other"}} << qint64(0) << false
                                  << QSize(0, 0);
    QTest::newRow("an encoded picture") << Formats{{u"image/png"_s, picture}} << qint64(600) << false << QSize(30, 20);
    QTest::newRow("an encoded picture too large") << Formats{{u"image/png"_s, picture}} << qint64(599) << false
                                                  << QSize(0, 0);
    // Reading must go on past a PNG cut off after 30 bytes and an empty BMP. The whole 30 x 20
    // picture under the unknown format would fit the limit but must not be taken, so the expected
    // size is the 3 x 3 of the last entry, whose PNG bytes are read although it is called a JPEG.
    QTest::newRow("a damaged one, then a good one")
        << Formats{{u"image/png"_s, picture.first(30)}, {u"image/bmp"_s, QByteArray()},
                   {u"image/x-unknown"_s, picture}, {u"image/jpeg"_s, png(filled(red, {3, 3}))}}
        << qint64(600) << false << QSize(3, 3);
}

void TestClipboard::systemClipboardReads()
{
    QFETCH(Formats, formats);
    QFETCH(qint64, maxPixels);
    const hv::SystemClipboard clipboard;
    // The text accompanies every row, so an unreadable picture or a secret hint must not disturb
    // text().
    copyElsewhere(u"text"_s, formats);
    QCOMPARE(clipboard.text(), u"text"_s);
    QTEST(clipboard.holdsSecret(), "secret");
    QTEST(clipboard.picture(maxPixels).size(), "pictureSize");
}

// Follows copies through the real clipboard. The order counts: each put-back changes the ranks
// that the next check expects.
void TestClipboard::watcherOnTheSystemClipboard()
{
    hv::SystemClipboard clipboard;
    const hv::Settings settings;
    hv::ClipboardWatcher watcher(clipboard, settings, m_dir->path());
    QSignalSpy changes(&clipboard, &hv::Clipboard::changed);

    copyElsewhere(u"first"_s, {});
    copyElsewhere(u"second"_s, {{u"image/png"_s, png(filled(blue))}});
    // The hinted copy must leave no entry, so only "second" and "first" are listed below.
    copyElsewhere(u"password"_s, {{u"x-kde-passwordManagerHint"_s, "secret"}});
    QCOMPARE(captionsOf(watcher.textItems()), (QStringList{u"0. second"_s, u"1. first"_s}));
    QCOMPARE(watcher.pictureItems().size(), std::size_t(1));

    // The put-back writes the system clipboard, which tells of it once; that change is not news.
    const qsizetype before = changes.size();
    // Rank 1 is "first". Putting it back moves it to rank 0 instead of adding a third entry.
    watcher.menuCommand(command(MenuCommand::ClipEntry, 1));
    QCOMPARE(changes.size(), before + 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"first"_s);
    QCOMPARE(captionsOf(watcher.textItems()), (QStringList{u"0. first"_s, u"1. second"_s}));

    // The picture goes through the same round trip, and the count of one shows that the watcher
    // did not record its own write as a new picture.
    watcher.menuCommand(command(MenuCommand::ClipPicture, 0));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), filled(blue));
    QCOMPARE(watcher.pictureItems().size(), std::size_t(1));

    // A foreign copy after the put-backs is recorded again, so ignoring its own writes must not
    // outlast them.
    copyElsewhere(u"third"_s, {});
    QCOMPARE(captionsOf(watcher.textItems()), (QStringList{u"0. third"_s, u"1. first"_s, u"2. second"_s}));
}

// Takes one history through clear, save, compact and delete. Each step relies on the entries or
// files that the step before has left.
void TestClipboard::watcherCommandsAndFiles()
{
    hv::FakeClipboard clipboard;
    hv::Settings settings;
    hv::ClipboardWatcher watcher(clipboard, settings, m_dir->path());
    clipboard.copy(u"A"_s, filled(red));
    clipboard.copy(u"B"_s, filled(green));

    // Clear empties the clipboard, not the history.
    watcher.menuCommand(command(MenuCommand::ClipClear));
    QCOMPARE(clipboard.text(), QString());
    QVERIFY(clipboard.currentPicture().isNull());
    QCOMPARE(watcher.textItems().size(), std::size_t(2));

    // An empty result goes with a complete save: two pictures and two texts give four files, which
    // entryList returns sorted by name.
    QVERIFY(watcher.save().empty());
    const QDir dir(m_dir->path());
    QCOMPARE(dir.entryList(QDir::Files), (QStringList{u"bmp0001.dat"_s, u"bmp0002.dat"_s, u"txt0001.dat"_s,
                                                      u"txt0002.dat"_s}));

    // The options dialog's OK with a count of 1 and 24-pixel thumbnails.
    watcher.compact(1, 24);
    settings.clipRecCount = 1;
    QCOMPARE(captionsOf(watcher.textItems()), QStringList{u"0. B"_s});
    // The copied pictures are 40 x 30, yet the thumbnail is a 24 x 24 square.
    QCOMPARE(watcher.history().thumbnailsByRank(1).front().size(), QSize(24, 24));

    // Its Delete: at once, files included, whatever the dialog does next.
    watcher.clearHistory();
    QVERIFY(watcher.textItems().empty() && watcher.pictureItems().empty());
    QCOMPARE(dir.entryList(QDir::Files), QStringList());
    // A second watcher on the same folder knows only what is on disk, so its empty list shows that
    // the deleted entries cannot return at the next start.
    hv::ClipboardWatcher restarted(clipboard, settings, m_dir->path());
    restarted.load();
    QVERIFY(restarted.textItems().empty());
}

void TestClipboard::pictureMenuPaintsTheColumn()
{
    hv::FakeClipboard clipboard;
    hv::Settings settings;
    settings.clipRecSize = 24;
    hv::ClipboardWatcher watcher(clipboard, settings, m_dir->path());
    const hv::LanguageTable language;
    const QStringList launcher;
    const hv::ParsedList<hv::CountdownRecord> countdown(QStringList{});
    QMenu menu;
    std::vector<MenuItem> chosenItems;
    // The callback only collects the chosen items. The test hands them to the watcher itself,
    // further down.
    hv::PopupMenuFiller filler(menu, [&](const MenuItem &item) { chosenItems.push_back(item); });
    // Must be set before the first fill, since the submenus are created while filling.
    filler.setSubmenuFactory(hv::clipPictureMenuFactory(watcher));
    // Rebuilds the menu from the watcher's present items and looks the submenu up anew. A pointer
    // from an earlier fill should not be used after the next one.
    const auto fill = [&] {
        filler.fill(hv::buildPopupMenu1({settings, hv::CountdownState::Stopped, countdown, launcher, language,
                                         watcher.textItems(), watcher.pictureItems()}));
        return menu.findChild<QMenu *>(u"popupClipBmp"_s);
    };

    // Without pictures a plain menu says "[none]".
    QMenu *bitmaps = fill();
    QVERIFY(bitmaps && !qobject_cast<hv::ClipPictureMenu *>(bitmaps));
    QCOMPARE(bitmaps->actions().size(), 1);
    QCOMPARE(bitmaps->actions().front()->text(), u"[none]"_s);

    // The null text makes these copies of a picture alone. At 300 x 10 they are far from square.
    for (const QRgb colour : {red, green, blue})
        clipboard.copy(QString(), filled(colour, {300, 10}));
    bitmaps = fill();
    QVERIFY(qobject_cast<hv::ClipPictureMenu *>(bitmaps));
    const QList<QAction *> items = bitmaps->actions();
    QCOMPARE(items.size(), 3);
    // The menu is never popped up, so it needs its size before the item places and the grabbed
    // image can be relied on.
    bitmaps->resize(bitmaps->sizeHint());
    bitmaps->setActiveAction(items.at(1));
    const QImage shown = bitmaps->grab().toImage();
    const QRgb newestFirst[] = {blue, green, red};
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect place = bitmaps->actionGeometry(items.at(i));
        QCOMPARE(place.size(), QSize(24, 24));
        if (i > 0)
            QCOMPARE(place.top(), bitmaps->actionGeometry(items.at(i - 1)).bottom() + 1);
        QCOMPARE(shown.pixel(place.center()), newestFirst[i]);
        // Three pixels in from the corner the picture must already show. Fitted whole into 24
        // pixels, a 300 x 10 picture would be less than one pixel high and leave this spot bare.
        QCOMPARE(shown.pixel(place.left() + 3, place.top() + 3), newestFirst[i]);
    }
    // The chosen item is framed, its thumbnail still seen inside.
    const QRect chosen = bitmaps->actionGeometry(items.at(1));
    QCOMPARE(shown.pixel(chosen.topLeft()), bitmaps->palette().color(QPalette::Highlight).rgb());

    // Choosing item 2 puts the oldest picture back.
    items.at(2)->trigger();
    QCOMPARE(chosenItems.size(), std::size_t(1));
    watcher.menuCommand(chosenItems.front());
    QCOMPARE(clipboard.currentPicture().pixel(0, 0), red);
}

// Runs the history through a complete window: loaded at the start, used from the menu, written at
// closing.
void TestClipboard::clockWindowKeepsItsHistory()
{
    {
        // The inner block closes the file, and so flushes it, before the window is constructed and
        // reads the folder.
        QFile saved(QDir(m_dir->path()).filePath(u"txt0001.dat"_s));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write("from last time\r\n");
    }
    FakeClockPlatform fakes;
    hv::Tfrm_main window(m_dir->path(), fakes.platform());
    fakes.clipboard.copy(u"new"_s);

    QMenu &menu = window.popupMenus().popupMenu1();
    // Emitting the signal has the menu filled without opening it, which would need a user to close
    // it.
    Q_EMIT menu.aboutToShow();
    const auto *texts = menu.findChild<QMenu *>(u"popupClipTxt"_s);
    QVERIFY(texts);
    QStringList captions;
    for (const QAction *action : texts->actions())
        captions << action->text();
    QCOMPARE(captions, (QStringList{u"0. new"_s, u"1. from last time"_s}));

    // The caption above lacks the line break, but the clipboard must receive the text with its
    // "\r\n" unchanged.
    texts->actions().at(1)->trigger();
    QCOMPARE(fakes.clipboard.text(), u"from last time\r\n"_s);
    QCOMPARE(window.session().clipboardHistory().textItems().size(), std::size_t(2));
    Q_EMIT menu.aboutToShow();
    menu.findChild<QAction *>(u"popupClipClear"_s)->trigger();
    QCOMPARE(fakes.clipboard.text(), QString());

    window.close(); // saves the settings, and the history after them
    // The put-back entry had moved to the front, so it is now in file 1 and "new" in file 2.
    // Clearing the clipboard has removed neither.
    QFile newest(QDir(m_dir->path()).filePath(u"txt0001.dat"_s));
    QVERIFY(newest.open(QIODevice::ReadOnly));
    QCOMPARE(newest.readAll(), QByteArray("from last time\r\n"));
    QVERIFY(QFile::exists(QDir(m_dir->path()).filePath(u"txt0002.dat"_s)));
}

// A picture that cannot be written must cost neither the settings nor the text, and leave no
// partial file behind.
void TestClipboard::historyNotSavedAtExitIsWarned()
{
    FakeClockPlatform fakes;
    hv::Tfrm_main window(m_dir->path(), fakes.platform());
    fakes.clipboard.copy(u"kept"_s, filled(red, {200, 200}));

    // Must be announced before the window closes. The test also fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"bmp0001\\.dat could not be saved: .+"_s));
    {
        // Room for the settings and the text, not for the picture's 120 kB.
        const FileSizeLimit fullDisk(32 * 1024);
        // Closing saves while the limit is in force. The limit ends with this block, before the
        // checks.
        window.close();
    }
    // The failure is only logged; the notifier is not told.
    QCOMPARE(fakes.notifier.failures, QStringList());
    const QDir dir(m_dir->path());
    QVERIFY(dir.exists(u"s003All.dat"_s) && dir.exists(u"txt0001.dat"_s) && !dir.exists(u"bmp0001.dat"_s));
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
