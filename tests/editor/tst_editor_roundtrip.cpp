// A skin made only through the editor's dialogs, as an author makes it: the bitmap, analog clock
// and hands dialogs driven on the main window, the work file saved from its menu, then exported
// and rendered by hvskin. The rendered frame shows the hands where the time puts them.
#include "fakeeditordesktop.h"

#include "editor/ui/tfrm_skin.h"
#include "skin/file/skinbitmap.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

constexpr QRgb green = qRgb(0, 128, 0);

template<typename Widget>
Widget &control(const QWidget &dialog, const QString &name)
{
    auto *widget = dialog.findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(dialog.objectName()));
    return *widget;
}

// Runs what to do with the modal dialog that the click opens, once it is up, then clicks.
void onModal(QPushButton &button, const std::function<void(QDialog &)> &handle)
{
    QTimer::singleShot(0, &button, [handle] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no modal dialog opened");
        handle(*dialog);
    });
    button.click();
}

// Whether any pixel of the area differs from the background.
bool drawnIn(const QImage &frame, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (frame.pixel(x, y) != green)
                return true;
        }
    }
    return false;
}

int runHvskin(const QStringList &arguments, QString *errors)
{
    QProcess process;
    process.start(QStringLiteral(HVSKIN_PATH), arguments);
    if (!process.waitForFinished(60'000))
        return -1;
    *errors = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestEditorRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void analogHandsThroughTheDialogs()
    {
        QTemporaryDir folder;
        QImage background(200, 200, QImage::Format_RGB32);
        background.fill(green);
        QFile bitmap(folder.filePath(u"back.bmp"_s));
        QVERIFY(bitmap.open(QIODevice::WriteOnly) && bitmap.write(encodeSkinBitmap(background)) > 0);
        bitmap.close();

        FakeEditorDesktop desktop;
        QRandomGenerator random(3);
        Tfrm_skin window(desktop, random, folder.path());
        window.show();

        desktop.openAnswers = {bitmap.fileName()};
        onModal(control<QPushButton>(window, u"skin_btnBmp1"_s), [](QDialog &bmp1) {
            control<QToolButton>(bmp1, u"main_inputBmp1_0"_s).click();
            control<QPushButton>(bmp1, u"main_btnOk"_s).click();
        });

        onModal(control<QPushButton>(window, u"skin_btnAlg1"_s), [](QDialog &alg1) {
            control<QComboBox>(alg1, u"main_cmbAlgSts1"_s).setCurrentIndex(1);
            control<QLineEdit>(alg1, u"main_edtAlgWt1"_s).setText(u"200"_s);
            control<QLineEdit>(alg1, u"main_edtAlgHt1"_s).setText(u"200"_s);
            onModal(control<QPushButton>(alg1, u"main_btnAlg1"_s), [](QDialog &hands) {
                // The hour and minute needles: straight lines, 3 px wide, reaching 4/5 of the way.
                for (const QString &hand : {u"Hr"_s, u"Mn"_s}) {
                    control<QCheckBox>(hands, u"main_chkAlgNdl"_s + hand + u"1"_s).setChecked(true);
                    control<QLineEdit>(hands, u"main_edtAlgOneWt"_s + hand + u"1"_s).setText(u"3"_s);
                    control<QLineEdit>(hands, u"main_edtAlgNdlChd"_s + hand + u"1"_s).setText(u"4"_s);
                    control<QLineEdit>(hands, u"main_edtAlgNdlMor"_s + hand + u"1"_s).setText(u"5"_s);
                }
                control<QPushButton>(hands, u"main_btnAlgOk"_s).click();
            });
            control<QPushButton>(alg1, u"main_btnOk"_s).click();
        });

        desktop.saveAnswers = {folder.filePath(u"analog.hs1"_s)};
        window.findChild<QAction *>(u"file_save"_s)->trigger();
        QVERIFY(desktop.messages.isEmpty());

        QString errors;
        QCOMPARE(runHvskin({u"export"_s, folder.filePath(u"analog.hs1"_s), u"-o"_s, folder.filePath(u"analog.hm1"_s)},
                           &errors),
                 0);
        QVERIFY2(!errors.contains(u"hvskin"_s), qPrintable(errors));
        // Three o'clock: the hour hand points right, the minute hand up, nothing points down or left.
        QCOMPARE(runHvskin({u"render"_s, folder.filePath(u"analog.hm1"_s), u"--at"_s, u"2026-12-15 03:00:00"_s,
                            u"-o"_s, folder.filePath(u"frame.png"_s)},
                           &errors),
                 0);
        const QImage frame = QImage(folder.filePath(u"frame.png"_s)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(200, 200));
        QVERIFY(drawnIn(frame, {150, 96, 10, 8}));   // hour hand, right
        QVERIFY(drawnIn(frame, {96, 40, 8, 10}));    // minute hand, up
        QVERIFY(!drawnIn(frame, {96, 140, 8, 40}));  // nothing down
        QVERIFY(!drawnIn(frame, {20, 96, 40, 8}));   // nothing left
        QVERIFY(!drawnIn(frame, {185, 96, 14, 8}));  // the hour hand stops at 4/5 of its reach
    }
};

QTEST_MAIN(TestEditorRoundTrip)
#include "tst_editor_roundtrip.moc"
