// The skin editor's preview: the document drawn as the clock draws its exported skin, the
// pictures it reads, its warnings and its window beside the main window.
#include "fakeeditordesktop.h"

#include "clock/platform/fake/faketimesource.h"
#include "editor/document/skinexport.h"
#include "editor/document/workfile.h"
#include "editor/preview/previewface.h"
#include "editor/preview/previewplacement.h"
#include "editor/ui/tfrm_preview.h"
#include "editor/ui/tfrm_skin.h"
#include "skin/file/skinbitmap.h"
#include "skin/model/defaultskin.h"
#include "tests/common/filebytes.h"
#include "tests/common/specialfiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

const QDateTime morning(QDate(2021, 3, 7), QTime(9, 5, 2));

// Writes the picture as a bitmap file and, when given, stamps it with that modification time:
// two writes in a row land within one tick of the file system's clock, an author's edits do not.
void writeBitmapFile(const QString &path, const QImage &picture, const QDateTime &modified = {})
{
    writeBytes(path, encodeSkinBitmap(picture));
    if (!modified.isValid())
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
}

QImage filled(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A folder of bitmap files and a document that uses them: a background, the built-in digit and
// string pictures, a digit display, a weekday, the countdown and an analog clock with every hand.
struct SkinFolder
{
    QTemporaryDir dir;
    SkinDocument document;

    SkinFolder()
    {
        document.workFilePath = dir.filePath(u"w.hs1"_s);
        QImage back(320, 200, QImage::Format_RGB32);
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x)
                back.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 200, 120));
        }
        back.setPixel(0, 0, qRgb(0, 0, 0)); // the key colour of a cut-out window
        for (int x = 250; x < 320; ++x)
            back.setPixel(x, 199, qRgb(0, 0, 0));
        write(u"back.bmp"_s, back);
        write(u"digits.bmp"_s, builtinPicture(u"count1"));
        write(u"strings.bmp"_s, builtinPicture(u"string1"));

        SkinDocumentFields &f = document.fields;
        f.backgroundPath[0] = u"back.bmp"_s;
        f.digitImagePath[0] = u"digits.bmp"_s;
        f.stringImagePath[0] = u"strings.bmp"_s;
        f.digitWidth[0] = 30;
        f.slashWidth[0] = f.colonWidth[0] = 12;
        f.digitHeight[0] = 42;
        f.weekWidth[0] = 28;
        f.symbolWidth[0] = 16;
        f.stringHeight[0] = 12;
        f.digitSpaceWidth[0] = f.stringSpaceWidth[0] = 1;
        f.digitFormat[0] = u"Hs::Mi::Se"_s;
        f.digitMode[0] = 2;
        f.digitSet[0] = 1;
        f.digitPos[0] = QPoint(4, 4);
        f.stringFormat[0] = u"Wk"_s;
        f.stringMode[0] = 1;
        f.stringSet[0] = 1;
        f.stringPos[0] = QPoint(4, 60);
        f.countdownFormat = u"Mn::Se"_s;
        f.countdownMode = 1;
        f.countdownSet = 1;
        f.countdownPos = QPoint(4, 150);
        f.analogMode[0] = 2;
        f.analogPos[0] = QPoint(200, 60);
        f.analogWidth[0] = f.analogHeight[0] = 110;
        f.needleStyle[0] = "11402080610_11101010210_11302060810_11501040210_11101010910_11201030310";
        f.centreStyle[0] = "1110_1208_1106";
        f.chipStyle[0] = "1110080710_1120060810_1141050910";
        for (int hand = 0; hand < 3; ++hand) {
            f.needlePen[size_t(colourIndex(0, hand, 0))] = 200;
            f.needleBrush[size_t(colourIndex(0, hand, 1))] = 40 * hand;
            f.chipBrush[size_t(colourIndex(0, hand, 2))] = 90;
        }
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QImage &picture, const QDateTime &modified = {}) const
    {
        writeBitmapFile(path(name), picture, modified);
    }
    void writeBytes(const QString &name, const QByteArray &bytes) const { ::writeBytes(path(name), bytes); }

    // What `hvskin render` draws of the document, exported, at that moment.
    QImage hvskinRender(const PreviewMoment &moment)
    {
        QRandomGenerator random(11);
        if (!exportSkinFile(document, path(u"out.hm1"_s), random).ok)
            return {};
        QProcess process;
        process.start(QStringLiteral(HVSKIN_PATH),
                      {u"render"_s, path(u"out.hm1"_s), u"--at"_s, moment.at.toString(u"yyyy-MM-dd hh:mm:ss.zzz"_s),
                       u"--countdown"_s, u"%1:%2"_s.arg(int(moment.countdownState)).arg(moment.countdownSeconds),
                       u"-o"_s, path(u"out.png"_s)});
        if (!process.waitForFinished(60'000) || process.exitCode() != 0)
            return {};
        return QImage(path(u"out.png"_s)).convertToFormat(QImage::Format_RGB32);
    }
};

// The editor's main window with its preview open.
struct Editor
{
    QTemporaryDir folder;
    FakeEditorDesktop desktop;
    QRandomGenerator random{7};
    Tfrm_skin window{desktop, random, folder.path()};

    Tfrm_preview *openPreview()
    {
        window.findChild<QAction *>(u"view_preview"_s)->trigger();
        return window.findChild<Tfrm_preview *>(u"frm_preview"_s);
    }
};

// Sets the preview's own controls to a fixed moment.
void setMoment(Tfrm_preview &preview, const PreviewMoment &moment)
{
    preview.findChild<QRadioButton *>(u"prv_rbFixed"_s)->setChecked(true);
    preview.findChild<QDateTimeEdit *>(u"prv_edtTime"_s)->setDateTime(moment.at);
    auto *state = preview.findChild<QComboBox *>(u"prv_cmbCountdown"_s);
    state->setCurrentIndex(state->findData(int(moment.countdownState)));
    preview.findChild<QSpinBox *>(u"prv_edtCountdown"_s)->setValue(moment.countdownSeconds);
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window's frame is the frame `hvskin render` draws of the exported document.
    void drawsWhatTheClockDraws_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("countdownState");
        QTest::addColumn<int>("countdownSeconds");
        QTest::addColumn<QRect>("drawn");   // where the frame must differ from the background bitmap
        QTest::addColumn<QString>("warned"); // empty: no warning
        QTest::newRow("displays and analog clock") << QString() << 0 << 0 << QRect(200, 60, 110, 110) << QString();
        QTest::newRow("countdown under way, cut-out window")
            << u"cut out"_s << 2 << 3725 << QRect(4, 150, 100, 42) << QString();
        // The export leaves an unreadable file's entry empty: the clock shows the placeholder.
        QTest::newRow("unreadable file") << u"missing"_s << 0 << 0 << QRect(200, 60, 110, 110) << QString();
        // The clock refuses the whole skin and draws its built-in one.
        QTest::newRow("undecodable file") << u"broken"_s << 0 << 0 << QRect() << u"「broken.bmp」"_s;
    }

    void drawsWhatTheClockDraws()
    {
        QFETCH(QString, change);
        QFETCH(int, countdownState);
        QFETCH(int, countdownSeconds);
        QFETCH(QRect, drawn);
        QFETCH(QString, warned);
        SkinFolder skin;
        if (change == u"cut out")
            skin.document.fields.backTransparent = 1;
        if (change == u"missing")
            skin.document.fields.stringImagePath[0] = u"missing.bmp"_s;
        if (change == u"broken") {
            skin.writeBytes(u"broken.bmp"_s, "BM not a bitmap at all");
            skin.document.fields.handImagePath[1] = u"broken.bmp"_s;
        }
        const PreviewMoment moment{morning, CountdownState(countdownState), countdownSeconds};

        FakeTimeSource clock;
        Tfrm_preview preview(skin.document, clock);
        setMoment(preview, moment);
        preview.showFields(skin.document.fields);

        const QImage expected = skin.hvskinRender(moment);
        QVERIFY(!expected.isNull());
        QCOMPARE(preview.frame().convertToFormat(QImage::Format_RGB32), expected);
        if (!drawn.isNull()) {
            const QImage back = QImage(skin.path(u"back.bmp"_s)).convertToFormat(QImage::Format_RGB32);
            QVERIFY(expected.copy(drawn) != back.copy(drawn));
        }
        const auto *warning = preview.findChild<QLabel *>(u"prv_lblWarning"_s);
        QCOMPARE(warning->isVisibleTo(&preview), !warned.isEmpty());
        QVERIFY2(warning->text().contains(warned), qPrintable(warning->text()));
    }

    // Each file is read once per path: a change of one path reads only the new file, other
    // changes read nothing, and a path no slot names any more is read afresh when it returns.
    void readsEachPathOnce()
    {
        SkinFolder skin;
        QStringList reads;
        PreviewFace face([&reads](const QString &path) {
            reads.append(QFileInfo(path).fileName());
            return readPictureFile(path);
        });
        SkinDocumentFields &f = skin.document.fields;
        f.buttonImagePath[0] = f.buttonImagePath[5] = u"digits.bmp"_s; // shared by three slots
        const QString base = skin.document.baseFolder();
        face.setFields(f, base);
        reads.sort();
        QCOMPARE(reads, (QStringList{u"back.bmp"_s, u"digits.bmp"_s, u"strings.bmp"_s}));

        reads.clear();
        f.digitFormat[0] = u"Se"_s;
        f.analogPos[0] = QPoint(1, 1);
        face.setFields(f, base);
        QCOMPARE(reads, QStringList());

        skin.write(u"other.bmp"_s, QImage(320, 200, QImage::Format_RGB32));
        f.backgroundPath[0] = u"other.bmp"_s;
        face.setFields(f, base);
        QCOMPARE(reads, QStringList{u"other.bmp"_s});

        reads.clear();
        f.backgroundPath[0] = u"back.bmp"_s;
        face.setFields(f, base);
        QCOMPARE(reads, QStringList{u"back.bmp"_s});
    }

    // A file changed on disk is read again, and only that file: the preview then draws what a
    // preview with nothing cached draws, which is what the export takes.
    void followsFilesOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("redrawn, same size, saved later") << u"redrawn"_s;
        QTest::newRow("another size, same time") << u"resized"_s;
        QTest::newRow("deleted") << u"deleted"_s;
        QTest::newRow("made where there was none") << u"made"_s;
    }

    void followsFilesOnDisk()
    {
        QFETCH(QString, change);
        SkinFolder skin;
        const QDateTime saved(QDate(2026, 1, 5), QTime(10, 0, 0));
        const QImage navy = filled({320, 200}, qRgb(0, 0, 128));
        if (change == u"made")
            QVERIFY(QFile::remove(skin.path(u"back.bmp"_s)));
        else
            skin.write(u"back.bmp"_s, navy, saved);
        QStringList reads;
        PreviewFace face([&reads](const QString &path) {
            reads.append(QFileInfo(path).fileName());
            return readPictureFile(path);
        });
        const SkinDocumentFields &f = skin.document.fields;
        const QString base = skin.document.baseFolder();
        face.setFields(f, base);
        const QImage before = face.render({morning});

        const QImage darkRed = filled({320, 200}, qRgb(139, 0, 0));
        if (change == u"redrawn" || change == u"made")
            skin.write(u"back.bmp"_s, darkRed, saved.addSecs(2));
        if (change == u"resized")
            skin.write(u"back.bmp"_s, darkRed.copy(0, 0, 300, 180), saved);
        if (change == u"deleted")
            QVERIFY(QFile::remove(skin.path(u"back.bmp"_s)));
        reads.clear();
        face.setFields(f, base);
        QCOMPARE(reads, QStringList{u"back.bmp"_s});

        PreviewFace uncached;
        uncached.setFields(f, base);
        const QImage after = face.render({morning});
        QCOMPARE(after, uncached.render({morning}));
        QVERIFY(after != before);
    }

    void specialFileShowsPlaceholder_data()
    {
        specialfiles::addRows();
    }

    // A pipe or a device named as a bitmap is drawn as a missing file is, at once: the preview
    // neither waits for a writer nor reads without end.
    void specialFileShowsPlaceholder()
    {
        QFETCH(int, kind);
        SkinFolder skin;
        SkinDocumentFields &f = skin.document.fields;
        const QString base = skin.document.baseFolder();
        f.backgroundPath[0] = u"missing.bmp"_s;
        PreviewFace missing;
        missing.setFields(f, base);
        const QImage placeholder = missing.render({morning});
        QVERIFY(!placeholder.isNull());

        QVERIFY(!specialfiles::make(QDir(skin.dir.path()), u"special.bmp"_s, specialfiles::Kind(kind),
                                    documentBitmapMaxBytes)
                     .isEmpty());
        f.backgroundPath[0] = u"special.bmp"_s;
        const qint64 peak = specialfiles::peakMemory();
        PreviewFace face;
        face.setFields(f, base);
        QVERIFY(specialfiles::peakMemory() - peak < specialfiles::memoryAllowance);
        QCOMPARE(face.render({morning}), placeholder);
        QCOMPARE(previewWarning(face), previewWarning(missing));
    }

    // What a dialog hands the preview is drawn at once, cut out where the window will be.
    void showFieldsRedraws()
    {
        SkinFolder skin;
        FakeTimeSource clock(morning, 0);
        Tfrm_preview preview(skin.document, clock);
        DocumentPreview &asPreview = preview;
        asPreview.showFields(skin.document.fields);
        const QImage plain = preview.frame();

        SkinDocumentFields working = skin.document.fields;
        working.digitPos[0] = QPoint(40, 20);
        working.backTransparent = 1;
        asPreview.showFields(working);
        QVERIFY(preview.frame() != plain);

        auto *canvas = preview.findChild<QWidget *>(u"prv_canvas"_s);
        QCOMPARE(canvas->size(), QSize(320, 200));
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The key-coloured pixels lie outside the window: checkerboard there, the frame elsewhere.
        QVERIFY(shown.pixel(0, 0) != qRgb(0, 0, 0));
        QVERIFY(shown.pixel(260, 199) != qRgb(0, 0, 0));
        QVERIFY(shown.pixel(260, 199) != shown.pixel(252, 199)); // two cells of the board
        QCOMPARE(shown.pixel(300, 100), preview.frame().pixel(300, 100));
        QCOMPARE(shown.pixel(1, 0), preview.frame().pixel(1, 0));

        // Placed, the window shows the whole skin without scrolling when the screen has room.
        QWidget main;
        main.setGeometry(0, 0, 100, 50);
        main.show();
        preview.show();
        preview.placeBeside(main);
        const QWidget *viewport = preview.findChild<QScrollArea *>(u"prv_scroll"_s)->viewport();
        QTRY_VERIFY2(viewport->width() >= 320 && viewport->height() >= 200,
                     qPrintable(u"%1 x %2"_s.arg(viewport->width()).arg(viewport->height())));
    }

    // "Now" follows the clock as it ticks.
    void nowTicks()
    {
        SkinFolder skin;
        FakeTimeSource clock(morning, 0);
        Tfrm_preview preview(skin.document, clock);
        preview.showFields(skin.document.fields);
        preview.show();
        const QImage before = preview.frame();
        clock.advance(1000); // 9:05:03
        QTRY_VERIFY(preview.frame() != before);
        QCOMPARE(preview.moment().at, clock.now());
    }

    // The menu item opens the preview beside the main window, showing the document; a dialog shows
    // its unconfirmed fields, and its O.K and a reset show the document again.
    void openedFromTheMainWindow()
    {
        Editor editor;
        editor.window.show();
        editor.window.move(20, 30);
        QAction *item = editor.window.findChild<QAction *>(u"view_preview"_s);
        QCOMPARE(item->text(), u"プレビュー(&P)"_s);
        QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+P"_s));
        QVERIFY(editor.window.findChild<Tfrm_preview *>() == nullptr); // made on first use

        Tfrm_preview *preview = editor.openPreview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), u"プレビュー"_s);
        QCOMPARE(preview->parentWidget(), &editor.window);
        // The offscreen screen is too narrow for both side by side: the preview is pulled back onto it.
        const QRect main = editor.window.frameGeometry();
        const QRect available = editor.window.screen()->availableGeometry();
        QCOMPARE(preview->frameGeometry().topLeft(),
                 previewWindowPosition(main, preview->frameGeometry().size(), available));
        QVERIFY(available.contains(preview->frameGeometry()));
        QCOMPARE(preview->y(), main.y());
        const QImage emptyDocument = preview->frame(); // drawn from the placeholders

        // The transparency dialog cuts the window out as soon as it is checked, and its O.K keeps it.
        auto *canvas = preview->findChild<QWidget *>(u"prv_canvas"_s);
        QImage shownBeforeOk;
        QTimer::singleShot(0, &editor.window, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            modal->findChild<QCheckBox *>(u"main_chkBack"_s)->setChecked(true);
            shownBeforeOk = canvas->grab().toImage();
            qobject_cast<PartDialog *>(modal)->okButton()->click();
        });
        editor.window.findChild<QPushButton *>(u"skin_btnBack"_s)->click();
        QCOMPARE(editor.window.document().fields.backTransparent, 1);
        const QImage shownAfterOk = canvas->grab().toImage();
        QCOMPARE(shownBeforeOk, shownAfterOk);

        editor.desktop.confirmAnswer = true;
        editor.window.findChild<QAction *>(u"format_main"_s)->trigger();
        const QImage shownAfterReset = preview->findChild<QWidget *>(u"prv_canvas"_s)->grab().toImage();
        QVERIFY(shownAfterOk != shownAfterReset);
        QCOMPARE(preview->frame(), emptyDocument);

        // A loaded work file is shown, its relative bitmap paths taken from its own folder.
        QVERIFY(QDir(editor.folder.path()).mkpath(u"skin"_s));
        QImage back(90, 40, QImage::Format_RGB32);
        back.fill(qRgb(10, 200, 30));
        QFile bitmap(editor.folder.filePath(u"skin/back.bmp"_s));
        QVERIFY(bitmap.open(QIODevice::WriteOnly) && bitmap.write(encodeSkinBitmap(back)) > 0);
        bitmap.close();
        SkinDocument work;
        work.fields.backgroundPath[0] = u"back.bmp"_s;
        QVERIFY(saveWorkFile(work, editor.folder.filePath(u"skin/w.hs1"_s)).ok);
        editor.desktop.openAnswers.append(editor.folder.filePath(u"skin/w.hs1"_s));
        editor.window.findChild<QAction *>(u"file_open"_s)->trigger();
        QCOMPARE(preview->frame().size(), QSize(90, 40));
        QCOMPARE(preview->frame().pixel(45, 20), qRgb(10, 200, 30));

        // Closed and opened again: the same window, where the author left it.
        preview->hide();
        preview->move(300, 300);
        QCOMPARE(editor.openPreview(), preview);
        QCOMPARE(preview->pos(), QPoint(300, 300));
    }

    // A bitmap redrawn on disk shows whenever the author looks at the preview anew: when it opens
    // again, after the work file is opened again and after a part dialog closes.
    void showsBitmapsRedrawnOnDisk_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("preview closed and opened") << u"reopen"_s;
        QTest::newRow("same work file opened again") << u"load"_s;
        QTest::newRow("part dialog cancelled") << u"dialog"_s;
    }

    void showsBitmapsRedrawnOnDisk()
    {
        QFETCH(QString, then);
        Editor editor;
        const QString bitmap = editor.folder.filePath(u"back.bmp"_s);
        const QDateTime saved(QDate(2026, 1, 5), QTime(10, 0, 0));
        writeBitmapFile(bitmap, filled({90, 40}, qRgb(0, 0, 128)), saved);
        SkinDocument work;
        work.fields.backgroundPath[0] = u"back.bmp"_s;
        const QString workFile = editor.folder.filePath(u"w.hs1"_s);
        QVERIFY(saveWorkFile(work, workFile).ok);
        editor.window.openWorkFile(workFile);
        editor.window.show();
        Tfrm_preview *preview = editor.openPreview();
        QCOMPARE(preview->frame().pixel(45, 20), qRgb(0, 0, 128));

        writeBitmapFile(bitmap, filled({90, 40}, qRgb(139, 0, 0)), saved.addSecs(2));
        if (then == u"reopen") {
            preview->hide();
            QCOMPARE(editor.openPreview(), preview);
        } else if (then == u"load") {
            editor.window.openWorkFile(workFile);
        } else {
            QTimer::singleShot(0, &editor.window, [] {
                if (auto *dialog = qobject_cast<PartDialog *>(QApplication::activeModalWidget()))
                    dialog->cancelButton()->click();
            });
            editor.window.findChild<QPushButton *>(u"skin_btnBack"_s)->click();
        }
        QVERIFY(editor.desktop.messages.isEmpty());
        QCOMPARE(preview->frame().pixel(45, 20), qRgb(139, 0, 0));
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("room on the right") << QRect(100, 200, 620, 120) << QSize(400, 300) << screen << QPoint(720, 200);
        QTest::newRow("pushed back from the right edge")
            << QRect(600, 200, 620, 120) << QSize(400, 300) << screen << QPoint(880, 200);
        QTest::newRow("lifted from the bottom") << QRect(100, 900, 620, 120) << QSize(400, 300) << screen
                                                << QPoint(720, 724);
        QTest::newRow("larger than the screen") << QRect(100, 200, 620, 120) << QSize(1400, 1100) << screen
                                                << QPoint(0, 0);
        QTest::newRow("second screen, main window above it")
            << QRect(1400, -50, 620, 120) << QSize(400, 300) << QRect(1280, 0, 1920, 1080) << QPoint(2020, 0);
    }

    void placement()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, preview);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(previewWindowPosition(main, preview, available), expected);
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
