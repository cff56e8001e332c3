/*
 * Checks how a launcher entry, a plain string, becomes an icon and how the popup menus show and
 * launch it. Web and mail addresses get a built-in picture, existing files and folders get the
 * desktop's icon, and other entries fall back to the missing-file picture. A fake icon source
 * records the paths it is asked for, so a test can check both the picture and whether the desktop
 * was consulted. Built-in pictures are compared with a reference worked out here pixel by pixel,
 * and the last test swaps the fake for the real desktop icons.
 */
#include "clock/core/language/languagetable.h"
#include "clock/core/launcher/launching.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/fake/fakefileicons.h"
#include "clock/platform/fake/fakeshell.h"
#include "clock/ui/clockpopupmenus.h"
#include "clock/platform/shellfileicons.h"
#include "clock/ui/launchericons.h"
#include "skin/model/defaultskin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using hv::FakeFileIcons;
constexpr QRgb desktopColour = FakeFileIcons::desktopColour;

// The files stay empty, because the tests rely only on their names and on their being there.
// QTemporaryDir deletes the directory when it is destroyed, so a Folder has to live until the last
// picture has been asked for.
struct Folder
{
    QTemporaryDir dir;

    Folder()
    {
        for (const QString &name : {u"notes.txt"_s, u"APP.EXE"_s, u"a@bc"_s}) {
            QFile file(path(name));
            // Opening for writing creates the file. A failure ends the whole run here, since a
            // file that is not there would otherwise show up later as a wrong icon.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(name));
        }
        if (!QDir(dir.path()).mkdir(u"photos"_s))
            qFatal("cannot make the folder");
    }
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
};

// A null image has no rows and so counts as blank too, which lets one check rule out both cases.
bool blank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The built-in picture halved by averaging each 2 × 2 block, its key-coloured pixels counting as
// transparent: what a 16 × 16 chip should look like, computed without the code under test.
QImage halvedReference(QStringView name)
{
    const QImage picture = hv::builtinPicture(name);
    // The bottom-left pixel names the key colour. The mask drops alpha, so only red, green and
    // blue decide what is transparent.
    const QRgb key = picture.pixel(0, picture.height() - 1) & RGB_MASK;
    QImage out(picture.width() / 2, picture.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = picture.pixel(2 * x + d.x(), 2 * y + d.y());
                if ((p & RGB_MASK) == key)
                    continue;
                r += qRed(p), g += qGreen(p), b += qBlue(p), a += 255;
            }
            // Dividing by 4 even when key pixels were skipped gives premultiplied values, as the
            // format of the image requires. Three white pixels and one key pixel sum to 765, so
            // each channel, alpha included, becomes 191.
            out.setPixel(x, y, qRgba(r / 4, g / 4, b / 4, a / 4));
        }
    }
    return out;
}

// Returns the largest gap in a single channel of a single pixel. The loops follow the size of the
// first image, so the second must be at least as large; callers check the size beforehand.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    }
    return largest;
}

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Makes the enum known to the meta-type system so that it can be a test data column. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(FakeFileIcons::Answer)

class TestLauncherIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each picture is the built-in one halved, its magenta key gone: scaling before keying would
    // leave pink fringes, keying after a smooth scale would leave key-tinted pixels opaque.
    void builtInPicturesHalvedWithoutTheirKey_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("picture");
        QTest::newRow("web") << u"http://example.com/"_s << u"chip_Http_nl"_s;
        QTest::newRow("mail") << u"someone@example.com"_s << u"chip_Mail_nl"_s;
        QTest::newRow("missing file") << u"/nonexistent/gone.txt"_s << u"chip_exe_nl"_s;
    }
    void builtInPicturesHalvedWithoutTheirKey()
    {
        QFETCH(QString, entry);
        QFETCH(QString, picture);
        FakeFileIcons fileIcons;
        const QImage image = premultiplied(hv::LauncherIcons(fileIcons).picture(entry));
        QCOMPARE(image.size(), QSize(16, 16));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The reference cuts off fractions when it divides, so a gap of up to 2 per channel passes
        // as rounding.
        QVERIFY2(largestDifference(image, halvedReference(picture)) <= 2,
                 qPrintable(u"differs by %1"_s.arg(largestDifference(image, halvedReference(picture)))));
        // Addresses are settled by their text, and even the missing file must be settled without
        // asking for a desktop icon.
        QVERIFY(fileIcons.asked.isEmpty());
    }

    // The preview's size shows the built-in pictures as they are.
    void fullSizeIsTheBuiltInPicture()
    {
        FakeFileIcons fileIcons;
        // The entry lacks the first letter of "http" and must still get the web picture.
        const QImage image = premultiplied(hv::LauncherIcons(fileIcons, 32).picture(u"ttp://example.com"_s));
        const QImage picture = hv::builtinPicture(u"chip_Http_nl");
        const QRgb key = picture.pixel(0, 31);
        // Nothing is scaled at this size, so no tolerance applies: key pixels must be exactly 0
        // and the others unchanged.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(image.pixel(x, y), picture.pixel(x, y) == key ? 0u : picture.pixel(x, y));
    }

    void webMailAndMissingDiffer()
    {
        FakeFileIcons fileIcons;
        hv::LauncherIcons icons(fileIcons);
        const QImage web = icons.picture(u"https://example.com"_s);
        const QImage mail = icons.picture(u"a@bc"_s);
        // This has the same length as the mail entry and also one at sign, but only one character
        // after it instead of two, and it must not get the mail picture.
        const QImage missing = icons.picture(u"ab@c"_s);
        QVERIFY(!blank(web) && !blank(mail) && !blank(missing));
        QVERIFY(web != mail && mail != missing && web != missing);
    }

    // "%1" stands for the fixture's folder; desktop: the desktop's icon was asked for the entry.
    void desktopIconsForExistingFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("file") << u"%1/notes.txt"_s << true;
        QTest::newRow("folder") << u"%1/photos"_s << true;
        QTest::newRow("program in capitals") << u"%1/APP.EXE"_s << true;
        // On its own "a@bc" counts as a mail address, but a path to an existing file of that name
        // must go to the desktop.
        QTest::newRow("file named like mail") << u"%1/a@bc"_s << true;
        QTest::newRow("vanished program") << u"%1/gone.exe"_s << false;
        QTest::newRow("vanished file") << u"%1/gone.txt"_s << false;
    }
    void desktopIconsForExistingFiles()
    {
        QFETCH(QString, entry);
        QFETCH(bool, desktop);
        const Folder folder;
        const QString path = entry.arg(folder.dir.path());
        FakeFileIcons fileIcons;
        hv::LauncherIcons icons(fileIcons);
        const QImage image = premultiplied(icons.picture(path));
        // Comparing the whole list shows that the desktop was asked exactly once, with the path
        // unchanged, or not at all.
        QCOMPARE(fileIcons.asked, desktop ? QStringList{path} : QStringList{});
        if (desktop)
            QCOMPARE(image.pixel(8, 8), desktopColour);
        else
            QCOMPARE(image, icons.picture(u"/nonexistent/gone.txt"_s));
    }

    // When the desktop has no picture, or one that paints nothing, the missing-file one shows.
    void desktopFailureShowsMissing_data()
    {
        QTest::addColumn<FakeFileIcons::Answer>("answer");
        QTest::newRow("no icon") << FakeFileIcons::Answer::Null;
        QTest::newRow("icon that paints nothing") << FakeFileIcons::Answer::Blank;
    }
    void desktopFailureShowsMissing()
    {
        QFETCH(FakeFileIcons::Answer, answer);
        const Folder folder;
        FakeFileIcons fileIcons;
        fileIcons.answer = answer;
        hv::LauncherIcons icons(fileIcons);
        // Both pictures come from the same object at the same size, so they can be compared
        // directly.
        QCOMPARE(icons.picture(folder.path(u"notes.txt"_s)), icons.picture(u"/nonexistent/gone.txt"_s));
    }

    void oneIconPerEntry()
    {
        const Folder folder;
        FakeFileIcons fileIcons;
        // The null string must get an icon as well; if it were skipped, icons and entries would no
        // longer share their indexes.
        const QStringList entries{u"http://example.com"_s, folder.path(u"notes.txt"_s), u"x@yz"_s, QString()};
        const QList<QIcon> icons = hv::LauncherIcons(fileIcons).build(entries);
        QCOMPARE(icons.size(), entries.size());
        for (const QIcon &icon : icons) {
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
        }
        // Entry 1 is the file, so finding the desktop's colour here also shows that the icons keep
        // the order of the entries.
        QCOMPARE(premultiplied(icons.at(1).pixmap(16, 16).toImage()).pixel(8, 8), desktopColour);
    }

    // Both menus show icon i beside entry i with the entry as tooltip, and a click launches it.
    void menusShowTheIconsAndLaunch()
    {
        const QStringList launcher{u"http://example.com"_s, u"someone@example.com"_s};
        const hv::Settings settings;
        const hv::ParsedList<hv::CountdownRecord> countdown{};
        const hv::LanguageTable language;
        hv::FakeShell shell;
        // The first callback captures the objects above by reference, so they are declared before
        // the menus and outlive them. The second passes the entry, carried in the item's hint, to
        // the fake shell.
        hv::ClockPopupMenus menus([&] { return hv::MenuInput{settings, {}, countdown, launcher, language, {}, {}}; },
                                  [&shell](const hv::MenuItem &item) {
                                      if (item.command == hv::MenuCommand::Launch)
                                          hv::launch(item.hint, shell);
                                  });
        FakeFileIcons fileIcons;
        const QList<QIcon> icons = hv::LauncherIcons(fileIcons).build(launcher);
        menus.setLauncherIcons(icons);

        // Emitting the signal by hand runs what the menus do before opening, without putting a
        // popup on the screen.
        Q_EMIT menus.popupMenu1().aboutToShow();
        Q_EMIT menus.popupMenu2().aboutToShow();
        const auto *submenu = menus.popupMenu1().findChild<QMenu *>(u"popupLaun"_s);
        QVERIFY(submenu);
        // The cast gives both pointers the same type, which the braced list needs.
        for (const QMenu *menu : {submenu, static_cast<const QMenu *>(&menus.popupMenu2())}) {
            const QList<QAction *> actions = menu->actions();
            QCOMPARE(actions.size(), launcher.size());
            for (qsizetype i = 0; i < actions.size(); ++i) {
                // QIcon has no equality operator; equal cache keys mean that both share the same
                // icon data.
                QCOMPARE(actions.at(i)->icon().cacheKey(), icons.at(i).cacheKey());
                QCOMPARE(actions.at(i)->toolTip(), launcher.at(i));
            }
        }
        // The entries are triggered in reverse order, one from each menu, so the recorded calls
        // show which click launched what. The mail address gains "mailto:", while the web address
        // stays as it is.
        menus.popupMenu2().actions().at(1)->trigger();
        submenu->actions().at(0)->trigger();
        QCOMPARE(shell.calls, (QStringList{u"open mailto:someone@example.com"_s, u"open http://example.com"_s}));
    }

    // The desktop's real icons: a file and a folder get a picture of their own.
    void shellIconsForRealFiles()
    {
        const Folder folder;
        hv::ShellFileIcons fileIcons;
        hv::LauncherIcons icons(fileIcons);
        const QImage missing = icons.picture(u"/nonexistent/gone.txt"_s);
        for (const QString &name : {u"notes.txt"_s, u"photos"_s}) {
            const QImage image = icons.picture(folder.path(name));
            QCOMPARE(image.size(), QSize(16, 16));
            // Real icons differ from one desktop to another, so no exact colours are expected,
            // only something visible that is not the fallback.
            QVERIFY2(!blank(image) && image != missing, qPrintable(name));
        }
    }
};

// The macro creates the QApplication that pixmaps and menus need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLauncherIcons)
#include "tst_launchericons.moc"
