/*
 * Builds the custom page with one function per group box and gives the controls object names, by
 * which the rest of the code reaches them: customPageTable() lists number edits by name, and
 * findChild() fetches controls by theirs. The constructor builds the groups, looks up the few
 * controls it handles itself and connects the form. load() sets the place ranges and then shows
 * the settings; takeOver() reads the form back. The zoom and the session start box have their own
 * paths beside the form, and refreshTimePreview() writes the present and the corrected time into
 * two labels.
 */
#include "clock/ui/options/custompage.h"

#include "common/editclamp.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/optionsforms.h"
#include "clock/core/options/optionslines.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/options/formwidgets.h"
#include "widgets/numberedit.h"
#include "clock/ui/options/pagewidgets.h"
#include "skin/render/skinzoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace hv {

namespace {

QString name(QStringView view)
{
    return view.toString();
}

// Radio buttons under one parent exclude each other, so the parent passed here decides which
// choices belong together: the five of moveGroup() and the four of drawGroup() each sit in a group
// box of their own.
template<typename Button>
Button *button(QWidget *parent, QStringView objectName, const QString &caption)
{
    auto *made = named<Button>(parent, name(objectName));
    made->setText(caption);
    return made;
}

QLabel *label(QWidget *parent, const QString &objectName, const QString &caption)
{
    auto *made = named<QLabel>(parent, objectName);
    made->setText(caption);
    return made;
}

// Finds the table row by the edit's object name. The name must be in customPageTable(): running
// past the loop is undefined behaviour, so a new number edit needs its row in the table first.
const EditRow &editRow(QStringView edit)
{
    for (const EditRow &row : customPageTable().edits) {
        if (row.edit == edit)
            return row;
    }
    Q_UNREACHABLE();
}

// Each number edit of the table, with its up-down inside its right end.
NumberEdit *numberEdit(QWidget *parent, QStringView edit)
{
    const EditRow &row = editRow(edit);
    // With default sizes in place of the screen and the clock window, this range is only
    // provisional for cus_edtLeft and cus_edtTop; setPlaceRanges() sets theirs anew once load()
    // has both sizes.
    const EditRange range = editRange(row, {}, {});
    return new NumberEdit(name(row.edit), name(row.upDown), range.minimum, range.maximum, parent);
}

QGroupBox *group(QWidget *parent, const QString &objectName, const QString &title)
{
    auto *made = named<QGroupBox>(parent, objectName);
    made->setTitle(title);
    return made;
}

QGroupBox *moveGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpMove"), QStringLiteral("Move dialog"));
    auto *grid = new QGridLayout(box);
    const QString captions[] = {QStringLiteral("Beside the clock"), QStringLiteral("Screen centre"),
                                QStringLiteral("Top left"), QStringLiteral("Under the pointer"),
                                QStringLiteral("At a place")};
    // Names count from 1 and rows from 0: i = 4 makes cus_rdoMove5 in row 4, and the edits for the
    // place follow in row 5. Each button spans the four columns that those edits and their labels
    // use.
    for (int i = 0; i < 5; ++i)
        grid->addWidget(button<QRadioButton>(box, QStringLiteral("cus_rdoMove%1").arg(i + 1), captions[i]), i, 0, 1, 4);
    grid->addWidget(label(box, QStringLiteral("cus_lblLeft"), QStringLiteral("Left")), 5, 0);
    grid->addWidget(numberEdit(box, u"cus_edtLeft"), 5, 1);
    grid->addWidget(label(box, QStringLiteral("cus_lblTop"), QStringLiteral("Top")), 5, 2);
    grid->addWidget(numberEdit(box, u"cus_edtTop"), 5, 3);
    return box;
}

// How long the message window's Snooze puts an alarm off.
void addSnoozeRow(QGroupBox &box, QGridLayout &grid, int row)
{
    grid.addWidget(label(&box, QStringLiteral("cus_lblSnooze"), QStringLiteral("Snooze for (minutes)")), row, 0);
    grid.addWidget(numberEdit(&box, u"cus_edtSnooze"), row, 1);
}

QGroupBox *timerGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpTimer"), QStringLiteral("Alarm length"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(button<QCheckBox>(box, u"cus_chkSound", QStringLiteral("Sound for")), 0, 0);
    grid->addWidget(numberEdit(box, u"cus_edtSound"), 0, 1);
    grid->addWidget(label(box, QStringLiteral("cus_lblSound"), QStringLiteral("s")), 0, 2);
    grid->addWidget(button<QCheckBox>(box, u"cus_chkOther", QStringLiteral("Others for")), 1, 0);
    grid->addWidget(numberEdit(box, u"cus_edtOther"), 1, 1);
    grid->addWidget(label(box, QStringLiteral("cus_lblOther"), QStringLiteral("s")), 1, 2);
    addSnoozeRow(*box, *grid, 2);
    return box;
}

QGroupBox *drawGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpDraw"), QStringLiteral("Countdown digits"));
    auto *row = new QHBoxLayout(box);
    row->addWidget(button<QRadioButton>(box, u"cus_rdoDrawL", QStringLiteral("Left")));
    row->addWidget(button<QRadioButton>(box, u"cus_rdoDrawC", QStringLiteral("Centre")));
    row->addWidget(button<QRadioButton>(box, u"cus_rdoDrawR", QStringLiteral("Right")));
    row->addWidget(button<QRadioButton>(box, u"cus_rdoDraw0", QStringLiteral("Zeros")));
    return box;
}

QGroupBox *timeGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpTime"), QStringLiteral("Time difference"));
    auto *grid = new QGridLayout(box);
    grid->addWidget(button<QCheckBox>(box, u"cus_chkTime", QStringLiteral("Correct the time")), 0, 0, 1, 6);
    grid->addWidget(numberEdit(box, u"cus_edtTimeHr"), 1, 0);
    grid->addWidget(label(box, QStringLiteral("cus_lblTimeHr"), QStringLiteral("h")), 1, 1);
    grid->addWidget(numberEdit(box, u"cus_edtTimeMn"), 1, 2);
    grid->addWidget(label(box, QStringLiteral("cus_lblTimeMn"), QStringLiteral("min")), 1, 3);
    grid->addWidget(numberEdit(box, u"cus_edtTimeSd"), 1, 4);
    grid->addWidget(label(box, QStringLiteral("cus_lblTimeSd"), QStringLiteral("s")), 1, 5);
    grid->addWidget(named<QLabel>(box, QStringLiteral("cus_lblTimeNow")), 2, 0, 1, 6);
    grid->addWidget(named<QLabel>(box, QStringLiteral("cus_lblTimeRev")), 3, 0, 1, 6);
    return box;
}

QGroupBox *limitGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpLimit"), QStringLiteral("Quiet hours"));
    auto *grid = new QGridLayout(box);
    // Both windows use the same names with 1 or 2 at the end. The number is also the grid row, so
    // row 0 stays empty. The check box has column 0; the four edits and their captions alternate
    // through columns 1 to 8.
    for (int window = 1; window <= 2; ++window) {
        const QString n = QString::number(window);
        grid->addWidget(button<QCheckBox>(box, QStringLiteral("cus_chkLimit") + n, QStringLiteral("From")), window, 0);
        int column = 1;
        for (const auto &[edit, caption] : {std::pair{u"cus_edtOpenHr", u"h"}, std::pair{u"cus_edtOpenMn", u"min  to"},
                                            std::pair{u"cus_edtEndHr", u"h"}, std::pair{u"cus_edtEndMn", u"min"}}) {
            const QString editName = QString::fromUtf16(edit) + n;
            grid->addWidget(numberEdit(box, editName), window, column++);
            // mid(7) drops the seven characters of "cus_edt": cus_edtOpenHr1 leaves OpenHr1, and
            // the label becomes cus_lblOpenHr1.
            grid->addWidget(label(box, QStringLiteral("cus_lbl") + editName.mid(7), QString::fromUtf16(caption)),
                            window, column++);
        }
    }
    return box;
}

QGroupBox *transGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpTrans"), QStringLiteral("Translucency"));
    auto *grid = new QGridLayout(box);
    int row = 0;
    for (const auto &[stem, caption] : {std::pair{u"Main", u"Clock"}, std::pair{u"Opt", u"Options"},
                                        std::pair{u"Open", u"File chooser"}, std::pair{u"Msg", u"Messages"}}) {
        // The stem ties a row's three controls together: Main gives cus_chkTransMain,
        // cus_scrTransMain and cus_lblTransMain.
        const QString part = QString::fromUtf16(stem);
        grid->addWidget(button<QCheckBox>(box, QStringLiteral("cus_chkTrans") + part, QString::fromUtf16(caption)), row, 0);
        grid->addWidget(named<QScrollBar>(box, QStringLiteral("cus_scrTrans") + part, Qt::Horizontal), row, 1);
        auto *value = named<QLabel>(box, QStringLiteral("cus_lblTrans") + part);
        // Room for four digits from the start keeps the scroll bar from changing its length with
        // the number beside it.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        grid->addWidget(value, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox *otherGroup(QWidget *page)
{
    auto *box = group(page, QStringLiteral("cus_grpOther"), QStringLiteral("Other"));
    auto *grid = new QGridLayout(box);
    auto *sleep = new QHBoxLayout;
    sleep->addWidget(button<QCheckBox>(box, u"cus_chkSleep", QStringLiteral("End the clock after")));
    sleep->addWidget(numberEdit(box, u"cus_edtSleep"));
    sleep->addWidget(label(box, QStringLiteral("cus_lblSleep"), QStringLiteral("min")));
    sleep->addStretch(1);
    grid->addLayout(sleep, 0, 0, 1, 2);
    const std::pair<QStringView, QString> checks[] = {
        {u"cus_chkMove", QStringLiteral("Move by the body")},     {u"cus_chkHalf", QStringLiteral("12-hour clock")},
        {u"cus_chkEscape", QStringLiteral("Escape the pointer")}, {u"cus_chkSave", QStringLiteral("Do not save")},
        {u"cus_chkColon", QStringLiteral("Blink the colon")},     {u"cus_chkTitle", QStringLiteral("Time as title")},
        {u"cus_chkTasktray", QStringLiteral("Minimise to tray")}, {u"cus_chkTaskbar", QStringLiteral("Taskbar button")},
        {u"cus_chkColumn", QStringLiteral("Keep column widths")}, {u"cus_chkMessage", QStringLiteral("Message at the clock")},
        {u"cus_chkSmooth", QStringLiteral("Smooth hands")},
        {u"cus_chkAutostart", QStringLiteral("Start with the session")},
        {u"cus_chkBottom", QStringLiteral("Below other windows")},
    };
    int index = 0;
    for (const auto &[objectName, caption] : checks) {
        // Two boxes to a row, below the sleep line in row 0: index 5, cus_chkTitle, lands in row 1
        // + 5 / 2 = 3, column 1, and index 12, cus_chkBottom, alone in row 7. The array's order
        // sets only the place on the page.
        grid->addWidget(button<QCheckBox>(box, objectName, caption), 1 + index / 2, index % 2);
        ++index;
    }
    return box;
}

// The skin's size on the screen, one item per zoom.
QHBoxLayout *zoomRow(QWidget *page)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label(page, QStringLiteral("cus_lblZoom"), QStringLiteral("Size of the clock")));
    auto *zoom = named<QComboBox>(page, QStringLiteral("cus_cmbZoom"));
    // The percentage is stored as the item's data as well; load() and takeOver() go by that, so
    // the shown text can change freely.
    for (const int percent : SkinZoom::percents)
        zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    row->addWidget(zoom);
    row->addStretch(1);
    return row;
}

} // namespace

CustomPage::CustomPage(const LanguageTable &language, std::function<QTime()> timeOfDay, QWidget *parent)
    : QWidget(parent)
    , m_language(language)
    , m_timeOfDay(std::move(timeOfDay))
{
    setObjectName(QStringLiteral("tab_custom"));
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->addWidget(moveGroup(this));
    left->addWidget(timerGroup(this));
    left->addWidget(drawGroup(this));
    left->addWidget(timeGroup(this));
    left->addStretch(1);
    right->addWidget(limitGroup(this));
    right->addWidget(transGroup(this));
    right->addWidget(otherGroup(this));
    right->addLayout(zoomRow(this));
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);

    // Looked up only after the groups are built, since findChild() gives null for a name that does
    // not exist yet. It searches through the group boxes too.
    m_cus_chkTime = findChild<QCheckBox *>(QStringLiteral("cus_chkTime"));
    m_cus_chkAutostart = findChild<QCheckBox *>(QStringLiteral("cus_chkAutostart"));
    m_cus_cmbZoom = findChild<QComboBox *>(QStringLiteral("cus_cmbZoom"));
    m_cus_lblTimeNow = findChild<QLabel *>(QStringLiteral("cus_lblTimeNow"));
    m_cus_lblTimeRev = findChild<QLabel *>(QStringLiteral("cus_lblTimeRev"));
    connectForm(*this, customPageTable());
    // toggled also fires when code changes the box, so showForm() in load() can set off a preview
    // here.
    connect(m_cus_chkTime, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            refreshTimePreview();
        else
            showBareTitles();
    });
    showBareTitles();
}

void CustomPage::load(const Settings &settings, QSize screen, QSize clockWindow)
{
    m_screen = screen;
    m_clockWindow = clockWindow;
    // The place ranges depend on the two sizes just stored and are set before showForm() fills the
    // edits; otherwise the saved place would meet the range of an earlier screen or clock size.
    setPlaceRanges();
    showForm(*this, customPageTable(), formValues(customPageTable(), settings));
    // The item is found by its percentage, not by its position in the list.
    m_cus_cmbZoom->setCurrentIndex(m_cus_cmbZoom->findData(SkinZoom(settings.skinZoom).percent()));
    // Comes last because checking cus_chkTime in showForm() may have written times into the
    // labels; they stay bare until the preview is next refreshed.
    showBareTitles();
}

void CustomPage::takeOver(Settings &settings) const
{
    takeOverCustomPage(readForm(*this, customPageTable()), settings);
    settings.skinZoom = m_cus_cmbZoom->currentData().toInt();
}

// The state comes from the caller and goes back through autostart(); neither of the two touches
// Settings.
void CustomPage::showAutostart(bool on)
{
    m_cus_chkAutostart->setChecked(on);
}

bool CustomPage::autostart() const
{
    return m_cus_chkAutostart->isChecked();
}

// The object name sits on the line edit inside a NumberEdit, so that is found first and its parent
// is the NumberEdit whose range is set. Both edits must already be on the page.
void CustomPage::setPlaceRanges()
{
    for (QStringView edit : {QStringView(u"cus_edtLeft"), QStringView(u"cus_edtTop")}) {
        const EditRange range = editRange(editRow(edit), m_screen, m_clockWindow);
        if (auto *numbers = qobject_cast<NumberEdit *>(findChild<QLineEdit *>(name(edit))->parentWidget()))
            numbers->setRange(range.minimum, range.maximum);
    }
}

void CustomPage::refreshTimePreview()
{
    if (!m_cus_chkTime->isChecked())
        return;
    // Takes the text as it stands, even half typed, and brings it into the row's range, so
    // differenceTime() is given numbers within their limits.
    auto value = [this](QStringView edit) {
        const EditRow &row = editRow(edit);
        const EditRange range = editRange(row, {}, {});
        return clampEditValue(findChild<QLineEdit *>(name(edit))->text(), range.minimum, range.maximum);
    };
    // One reading of the clock serves both lines; two readings could fall in different seconds and
    // show a false difference.
    const QTime now = m_timeOfDay();
    const QTime corrected = differenceTime(now, value(u"cus_edtTimeHr"), value(u"cus_edtTimeMn"), value(u"cus_edtTimeSd"));
    m_cus_lblTimeNow->setText(differenceLine(m_language, m_language.text(u"langOptDifferenceTitleNow"), now));
    m_cus_lblTimeRev->setText(differenceLine(m_language, m_language.text(u"langOptDifferenceTitleRev"), corrected));
}

// Leaves the titles without times, for when the box is off and for a page freshly loaded.
void CustomPage::showBareTitles()
{
    m_cus_lblTimeNow->setText(m_language.text(u"langOptDifferenceTitleNow"));
    m_cus_lblTimeRev->setText(m_language.text(u"langOptDifferenceTitleRev"));
}

} // namespace hv
