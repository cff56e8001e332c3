#include "editor/ui/systemeditordesktop.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace hv;

// The desktop's real file dialog, worked as a user types a name and presses Return.
class TestSystemEditorDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedNames_data();
    void typedNames();
};

void TestSystemEditorDesktop::typedNames_data()
{
    QTest::addColumn<bool>("bitmap"); // the bitmap dialog, or the work file one
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("taken");
    QTest::newRow("bitmap, a file not there yet") << true << false << true;
    QTest::newRow("bitmap, a file that is there") << true << true << true;
    QTest::newRow("work file, not there") << false << false << false;
    QTest::newRow("work file, there") << false << true << true;
}

void TestSystemEditorDesktop::typedNames()
{
    QFETCH(bool, bitmap);
    QFETCH(bool, exists);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString name = bitmap ? u"digits.bmp"_s : u"work.hs1"_s;
    const QString path = dir.filePath(name);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    FileDialogSpec spec = bitmap ? bitmapFileDialog : workFileDialog;
    spec.fileName = path;

    // Types the name once; a refusal's message box is closed (by a timer of its own: the box runs
    // inside the typing) and the dialog then cancelled.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->reject();
    });
    closer.start(50);
    bool typed = false;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (typed) {
            dialog->reject();
            return;
        }
        typed = true;
        auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    driver.start(50);

    SystemEditorDesktop desktop;
    const std::optional<QString> chosen = desktop.chooseOpenFile(nullptr, spec);
    QVERIFY(typed);
    QCOMPARE(chosen.has_value(), taken);
    if (taken)
        QCOMPARE(QFileInfo(*chosen).fileName(), name);
}

QTEST_MAIN(TestSystemEditorDesktop)
#include "tst_systemeditordesktop.moc"
