/*
 * Shows the main skin's path with a summary of the file, and edits the two colour changes. The
 * path edit drives the summary: whatever alters its text, be it typing, the chooser, the clear
 * button or load(), ends in skin_edtMain_Change(). The colour widgets have no members here; they
 * are created under fixed object names, and the form helpers get just the page and
 * skinColourTable() to work with. load() fills the widgets from the settings and takeOver() writes
 * them back, so edits stay in the widgets until then.
 */
#include "clock/ui/options/skinpage.h"

#include "clock/core/language/languagetable.h"
#include "clock/core/options/optionsforms.h"
#include "clock/core/options/skinsummary.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/options/formwidgets.h"
#include "clock/ui/options/optionsservices.h"
#include "clock/ui/options/pagewidgets.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace hv {

namespace {

constexpr QStringView skinFilter = u"Horvane skin file (*.hm1)|*.hm1";

// A colour slider row: name label, slider, value label.
void addSliderRow(QGridLayout &grid, int row, QWidget *parent, const QString &stem, const QString &caption)
{
    // The stem yields all three object names: "skin_lblMainH" gives the labels "skin_lblMainH1"
    // and "skin_lblMainH2". A changed stem renames the widgets, and the page and the table no
    // longer agree on them.
    auto *name = named<QLabel>(parent, stem + u'1');
    name->setText(caption);
    grid.addWidget(name, row, 0);
    // mid(8) drops the eight characters of "skin_lbl", so "skin_lblMainH" makes the slider
    // "skin_scrMainH". A stem with a prefix of another length would be cut in the wrong place.
    grid.addWidget(named<QScrollBar>(parent, QStringLiteral("skin_scr") + stem.mid(8), Qt::Horizontal), row, 1);
    auto *value = named<QLabel>(parent, stem + u'2');
    // Room for a sign and three digits from the start, so the slider does not change its width as
    // the value grows from "0" to "-100".
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-000")));
    grid.addWidget(value, row, 2);
}

} // namespace

// The services are kept by reference and must outlive the page. Their language() is called right
// here, so it has to work while the owner is still building its pages.
SkinPage::SkinPage(OptionsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_skin_edtMain(named<QLineEdit>(this, QStringLiteral("skin_edtMain")))
    , m_skin_lblMain1(named<QLabel>(this, QStringLiteral("skin_lblMain1")))
    , m_skin_lblMain2(named<QLabel>(this, QStringLiteral("skin_lblMain2")))
    , m_skin_lblMain3(named<QLabel>(this, QStringLiteral("skin_lblMain3")))
{
    setObjectName(QStringLiteral("tab_skin"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, QStringLiteral("skin_lblTitle"), QStringLiteral("Skin")));

    auto *group = named<QGroupBox>(this, QStringLiteral("skin_grpMain"));
    group->setTitle(QStringLiteral("Main skin"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_skin_edtMain, 1);
    auto *input = named<QPushButton>(group, QStringLiteral("skin_inputMain"));
    input->setText(QStringLiteral("..."));
    auto *clear = named<QPushButton>(group, QStringLiteral("skin_clearMain"));
    clear->setText(services.language().text(u"langOptFileClear"));
    fileRow->addWidget(input);
    fileRow->addWidget(clear);
    groupLayout->addLayout(fileRow);
    auto *groove = new QVBoxLayout;
    // Without spacing the dark and the light line touch and look like one engraved groove.
    groove->setSpacing(0);
    groove->addWidget(frameLine(group, QStringLiteral("skin_shpMain1"), frameDark));
    groove->addWidget(frameLine(group, QStringLiteral("skin_shpMain2"), frameLight));
    groupLayout->addLayout(groove);
    // The summary comes from the file: shown as plain text, never as markup.
    for (QLabel *label : {m_skin_lblMain1, m_skin_lblMain2, m_skin_lblMain3}) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        groupLayout->addWidget(label);
    }

    auto *colours = new QGridLayout;
    auto *mainCheck = named<QCheckBox>(this, QStringLiteral("skin_chkMain"));
    mainCheck->setText(QStringLiteral("Change the background colour"));
    colours->addWidget(mainCheck, 0, 0, 1, 3);
    addSliderRow(*colours, 1, this, QStringLiteral("skin_lblMainH"), QStringLiteral("Hue"));
    addSliderRow(*colours, 2, this, QStringLiteral("skin_lblMainS"), QStringLiteral("Saturation"));
    auto *gray = named<QCheckBox>(this, QStringLiteral("skin_chkGray"));
    gray->setText(QStringLiteral("Grey"));
    colours->addWidget(gray, 3, 0, 1, 3);
    auto *cstrCheck = named<QCheckBox>(this, QStringLiteral("skin_chkCstr"));
    cstrCheck->setText(QStringLiteral("Change the character colour"));
    colours->addWidget(cstrCheck, 4, 0, 1, 3);
    addSliderRow(*colours, 5, this, QStringLiteral("skin_lblCstrH"), QStringLiteral("Hue"));
    addSliderRow(*colours, 6, this, QStringLiteral("skin_lblCstrS"), QStringLiteral("Saturation"));
    // The slider column takes all the spare width; captions and values keep their own.
    colours->setColumnStretch(1, 1);
    layout->addWidget(group);
    layout->addLayout(colours);
    auto *message = named<QLabel>(this, QStringLiteral("skin_lblMsg"));
    message->setWordWrap(true);
    layout->addWidget(message);
    layout->addStretch(1);

    connect(m_skin_edtMain, &QLineEdit::textChanged, this, [this] { skin_edtMain_Change(); });
    // No path comes back when the chooser ends without a file, and the edit then keeps its text.
    connect(input, &QPushButton::clicked, this, [this] {
        if (const auto path = m_services.chooseFile(FilePurpose::MainSkin, skinFilter.toString()))
            m_skin_edtMain->setText(*path);
    });
    connect(clear, &QPushButton::clicked, m_skin_edtMain, &QLineEdit::clear);
    // Default settings go in before connectForm(), so the colour widgets hold a full set of values
    // even before the first load().
    showForm(*this, skinColourTable(), formValues(skinColourTable(), Settings()));
    connectForm(*this, skinColourTable());
    // The edit is still empty and has sent no textChanged, so the summary for "no file" needs this
    // call.
    skin_edtMain_Change();
}

void SkinPage::load(Settings &settings)
{
    // An empty path and a folder fail isFile() too. The name is cleared in the caller's settings,
    // not just on the page.
    if (!QFileInfo(settings.skinFileMain).isFile())
        settings.skinFileMain.clear();
    m_skin_edtMain->setText(settings.skinFileMain);
    // setText() sends no signal when the text is the same, for example when the same path is
    // loaded again after its file changed. This call refreshes the summary in that case as well.
    skin_edtMain_Change();
    showForm(*this, skinColourTable(), formValues(skinColourTable(), settings));
}

void SkinPage::takeOver(Settings &settings) const
{
    // The text is taken as it stands; a path that names no file is dropped by load(), not here.
    settings.skinFileMain = m_skin_edtMain->text();
    takeOverForm(skinColourTable(), readForm(*this, skinColourTable()), settings);
}

void SkinPage::skin_edtMain_Change()
{
    // Runs at each keystroke, so skinSummary() also gets half-typed paths and has to answer them
    // with label texts.
    const LanguageTable &language = m_services.language();
    const SkinSummary summary = skinSummary(m_skin_edtMain->text(), language.text(u"langOptSkinViewMsg11"),
                                            language.text(u"langOptSkinViewMsg12"));
    m_skin_lblMain1->setText(summary.label1);
    m_skin_lblMain2->setText(summary.label2);
    m_skin_lblMain3->setText(summary.label3);
}

} // namespace hv
