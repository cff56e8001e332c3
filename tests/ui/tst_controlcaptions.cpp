/*
 * Tests how a dialog's captions and list column widths are taken from a language file, matched to
 * controls by object name. A small options form is built with Japanese captions, the captions are
 * applied, and the controls are read back. Other tests cover the defaults used without a file and
 * the widths saved separately, which can replace those of the language file. Each test writes its
 * own files into a fresh temporary folder before anything is loaded.
 */
#include "../common/filebytes.h"
#include "clock/core/settings/columnwidths.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/controlcaptions.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using hv::CaptionForm;

namespace {

// Creates a named child that the parent owns. The name is what the captions are matched by, so a
// misspelt one would leave the control untouched.
template<typename Widget>
Widget *add(QWidget &parent, const QString &name, const QString &caption = {})
{
    auto *widget = new Widget(&parent);
    widget->setObjectName(name);
    // Types without setText, such as QTabWidget, QGroupBox and QTreeWidget, skip this step at
    // compile time, and a caption passed for them is dropped. That is why the group box's title is
    // set separately below.
    if constexpr (requires { widget->setText(caption); })
        widget->setText(caption);
    if (parent.layout())
        parent.layout()->addWidget(widget);
    return widget;
}

// A few controls of each kind the options dialog has, with Japanese form captions.
struct OptionsForm
{
    OptionsForm()
    {
        dialog.setObjectName(u"frm_opt"_s);
        dialog.setWindowTitle(u"オプション"_s);
        auto *pages = add<QTabWidget>(dialog, u"opt_page"_s);
        // Both pages are created without a parent; addTab hands them to the tab widget, and so to
        // the dialog.
        standard = new QWidget;
        standard->setObjectName(u"tab_tmr"_s);
        custom = new QWidget;
        custom->setObjectName(u"tab_custom"_s);
        pages->addTab(standard, u"標準 タイマー"_s);
        pages->addTab(custom, u"カスタム"_s);
        tabs = pages;

        add<QLabel>(*standard, u"tmr_lblTitle"_s, u"標準 タイマー"_s);
        add<QPushButton>(*standard, u"tmr_btnAdd"_s, u"追加 "_s);
        add<QCheckBox>(*standard, u"tmr_chkWeek3"_s, u"火"_s);
        add<QLabel>(*standard, u"tmr_lblSelect"_s, u"24時間タイマー :"_s);
        standardList = add<QTreeWidget>(*standard, u"tmr_list"_s);

        add<QGroupBox>(*custom, u"cus_grpLimit"_s)->setTitle(u"時間帯"_s);
        add<QRadioButton>(*custom, u"cus_rdoMove5"_s, u"指定"_s);
        add<QLabel>(*custom, u"cus_lblOpenHr1"_s, u"時"_s);
        add<QLabel>(*custom, u"cus_lblOpenHr2"_s, u"時"_s);

        countdownList = add<QTreeView>(dialog, u"tmc_list"_s);
        // This list gets its six columns here, through the model, which the view does not own. The
        // tree widget is left with its default, and its eight columns must come from the captions.
        model.setColumnCount(6);
        countdownList->setModel(&model);

        add<QPushButton>(dialog, u"opt_btnOk"_s, u"OK"_s);
        auto *menu = add<QMenu>(dialog, u"opt_pop1"_s);
        sortAction = menu->addAction(u"Horvane起動時間"_s);
        // An action is no widget, so it too can only be matched by its object name.
        sortAction->setObjectName(u"opt_popSort3"_s);
    }

    // Searches all levels below the dialog. It returns null when name or type does not match, and
    // the tests use the result unchecked.
    template<typename T>
    T *find(const QString &name) const
    {
        return dialog.findChild<T *>(name);
    }

    QDialog dialog;
    // The pointers below refer to objects owned by the dialog and are valid only as long as this
    // form.
    QTabWidget *tabs;
    QWidget *standard;
    QWidget *custom;
    QTreeWidget *standardList;
    QTreeView *countdownList;
    QStandardItemModel model;
    QAction *sortAction;
};

// Takes the base class QTreeView, so it serves both the tree widget and the view with its own
// model.
QList<int> columnWidths(const QTreeView &view, int count)
{
    QList<int> widths;
    for (int c = 0; c < count; ++c)
        widths.append(view.columnWidth(c));
    return widths;
}

} // namespace

class TestControlCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void optionsDialogFromFile();
    void missingFileGivesEachFormsDefaults_data();
    void missingFileGivesEachFormsDefaults();
    void savedWidthsWinOverTheLanguageFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestControlCaptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// One file mixes the cases: a key in other letter case, a key shared by two labels, missing keys,
// a valid width and a broken one.
void TestControlCaptions::optionsDialogFromFile()
{
    const QString path = QDir(m_dir->path()).filePath(u"lang.str"_s);
    writeBytes(path, "[all]\r\nlangPopupExit=Quit\r\n"
                     "[ctrls]\r\n"
                     "opt_caption=Options\r\n"
                     "tab_tmr=Standard timer\r\n"
                     "tmr_lblTitle=Standard timers\r\n"
                     "tmr_btnAdd=Add\r\n"
                     "TMR_CHKWEEK3=Tue\r\n"
                     "cus_grpLimit=Active windows\r\n"
                     "cus_lblOpenHr=h\r\n"
                     "opt_popSort3=Horvane run time\r\n"
                     "tmr_listW2=99\r\n"
                     "tmr_listW3=wide\r\n"
                     "tmr_listC0=Weekdays\r\n"
                     "tmc_listC1=Duration\r\n");
    hv::Settings settings;
    settings.langFileName = path;
    hv::LanguageLoader loader(settings, m_dir->path());
    OptionsForm form;
    // The last argument scales the default widths; 1.5 stands for a display at 150 %.
    hv::applyControlCaptions(form.dialog, CaptionForm::Options, loader, 1.5);

    QCOMPARE(form.dialog.windowTitle(), u"Options"_s);
    QCOMPARE(form.tabs->tabText(0), u"Standard timer"_s);
    QCOMPARE(form.tabs->tabText(1), u" "_s); // a listed key the file lacks
    QCOMPARE(form.find<QLabel>(u"tmr_lblTitle"_s)->text(), u"Standard timers"_s);
    QCOMPARE(form.find<QPushButton>(u"tmr_btnAdd"_s)->text(), u"Add"_s);
    // The file spells this key in capitals, so names are matched without regard to case.
    QCOMPARE(form.find<QCheckBox>(u"tmr_chkWeek3"_s)->text(), u"Tue"_s);
    QCOMPARE(form.find<QGroupBox>(u"cus_grpLimit"_s)->title(), u"Active windows"_s);
    QCOMPARE(form.find<QRadioButton>(u"cus_rdoMove5"_s)->text(), u" "_s);
    QCOMPARE(form.find<QLabel>(u"cus_lblOpenHr1"_s)->text(), u"h"_s); // one key, two labels
    QCOMPARE(form.find<QLabel>(u"cus_lblOpenHr2"_s)->text(), u"h"_s);
    QCOMPARE(form.find<QPushButton>(u"opt_btnOk"_s)->text(), u" "_s);
    QCOMPARE(form.sortAction->text(), u"Horvane run time"_s);
    QCOMPARE(form.find<QLabel>(u"tmr_lblSelect"_s)->text(), u"24時間タイマー :"_s); // no key: kept

    // Widths: the base widths at 150 %, one from the file, a broken one at its default.
    QCOMPARE(form.standardList->columnCount(), 8);
    // Column 2 keeps the file's 99 as it is, not multiplied by 1.5. Column 3 has "wide" in the
    // file and falls back to its default, 62 x 1.5 = 93.
    QCOMPARE(columnWidths(*form.standardList, 8), (QList<int>{117, 195, 99, 93, 207, 78, 132, 135}));
    QCOMPARE(form.standardList->headerItem()->text(0), u"Weekdays"_s);
    // The file names only column 0 of this list, so the other headers get the single space of a
    // missing key.
    QCOMPARE(form.standardList->headerItem()->text(1), u" "_s);
    QCOMPARE(form.model.headerData(1, Qt::Horizontal).toString(), u"Duration"_s);
    QCOMPARE(columnWidths(*form.countdownList, 6), (QList<int>{48, 93, 93, 207, 132, 135}));
    // A file that exists stays the chosen one; the next test shows the setting change when there
    // is none.
    QCOMPARE(settings.langFileName, path);
}

// Without a file the outcome depends on the form: a control may keep its caption, get a built-in
// one, become empty or get a single space.
void TestControlCaptions::missingFileGivesEachFormsDefaults_data()
{
    QTest::addColumn<CaptionForm>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    // The window-position dialog's labels keep their form captions.
    QTest::newRow("move") << CaptionForm::Move << u"Move"_s << u"move_lblLeft"_s << u"左"_s;
    QTest::newRow("open, OK") << CaptionForm::Open << u"Open"_s << u"open_btnOk"_s << u"OK"_s;
    QTest::newRow("open, Cancel") << CaptionForm::Open << u"Open"_s << u"open_btnCan"_s << u"Cancel"_s;
    QTest::newRow("open, media box") << CaptionForm::Open << u"Open"_s << u"open_mci"_s << QString();
    QTest::newRow("options") << CaptionForm::Options << u"option"_s << u"cus_chkSmooth"_s << u" "_s;
}

void TestControlCaptions::missingFileGivesEachFormsDefaults()
{
    QFETCH(CaptionForm, form);
    QFETCH(QString, title);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QDialog dialog;
    dialog.setWindowTitle(u"フォーム"_s);
    // A check box stands for each kind of control, since the name selects the caption. It starts
    // with the caption that only the "move" row expects to find again.
    add<QCheckBox>(dialog, control, u"左"_s);

    hv::Settings settings;
    hv::LanguageLoader loader(settings, m_dir->path());
    hv::applyControlCaptions(dialog, form, loader, 1.0);

    // The folder holds no file at all, yet the setting now names the English one in it.
    QCOMPARE(settings.langFileName, QDir(m_dir->path()).filePath(u"lang_hv_english.str"_s));
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QCheckBox *>(control)->text(), caption);
}

// Widths can come from three places: the scaled defaults, the language file, and the saved file,
// which counts only when the list column setting is 1.
void TestControlCaptions::savedWidthsWinOverTheLanguageFile()
{
    const QString path = QDir(m_dir->path()).filePath(u"lang.str"_s);
    writeBytes(path, "[ctrls]\r\ntmp_listW7=150\r\ntmp_listW8=151\r\n");
    writeBytes(QDir(m_dir->path()).filePath(hv::columnWidthsFileName.toString()), "[ctrls]\r\ntmp_listW8=200\r\n");

    // Captions and form are built anew in each round, so the first round's widths cannot pass for
    // the second's.
    for (const int listColumn : {0, 1}) {
        hv::ControlCaptions captions = hv::loadControlCaptions(path, CaptionForm::Options, 1.5);
        // The language file's widths go in as the starting values and come back with the saved
        // ones laid over them. This has to happen before the captions are applied.
        captions.setColumnWidths(hv::readColumnWidths(m_dir->path(), listColumn, captions.columnWidths()));
        OptionsForm form;
        auto *periodical = add<QTreeWidget>(*form.standard, u"tmp_list"_s);
        hv::applyControlCaptions(form.dialog, captions);
        // Column 8 is 151 from the language file, or 200 once the saved widths count. Column 7 is
        // not in the saved file and stays at 150 both times. Neither is scaled, while column 0 is
        // 78 x 1.5 = 117.
        const int last = listColumn == 1 ? 200 : 151;
        QCOMPARE(columnWidths(*periodical, 9), (QList<int>{117, 69, 69, 66, 93, 207, 78, 150, last}));
    }
}

QTEST_MAIN(TestControlCaptions)
#include "tst_controlcaptions.moc"
