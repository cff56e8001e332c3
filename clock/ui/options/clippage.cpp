/*
 * Edits the clipboard history settings on copies held by the widgets and, for the two numbers,
 * also in m_recCount and m_recSize. load() fills the check boxes directly but leaves the numbers
 * in those members; pageShown() puts them into the edits and pageHidden() brings them back.
 * takeOver() reads the widgets alone, so the numbers must have reached the edits through
 * pageShown() by then. The use box enables or disables the whole history group.
 */
#include "clock/ui/options/clippage.h"

#include "clock/core/settings/settings.h"
#include "clock/ui/options/pagewidgets.h"
#include "widgets/numberedit.h"
#include "clock/ui/options/optionsservices.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// What Defaults puts back, and what OK takes for an edit that holds no number.
constexpr int defaultRecCount = 10;
constexpr int defaultRecSize = 48;

// Settings keep the options as 1 or 0. load() compares with 1, so another stored value shows as
// off and is written back as 0.
int flag(const QCheckBox &box)
{
    return box.isChecked() ? 1 : 0;
}

} // namespace

// The ranges given to the two number edits are repeated as text in the labels beside them and have
// to contain the two defaults, so these change together.
ClipboardPage::ClipboardPage(OptionsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_clip_lblTitle(named<QLabel>(this, u"clip_lblTitle"_s))
    , m_clip_chkUse(named<QCheckBox>(this, u"clip_chkUse"_s))
    , m_clip_grpRec(named<QGroupBox>(this, u"clip_grpRec"_s))
    , m_clip_lblRecCount1(named<QLabel>(m_clip_grpRec, u"clip_lblRecCount1"_s))
    , m_clip_edtRecCount(new NumberEdit(u"clip_edtRecCount"_s, u"clip_updwRecCount"_s, 1, 100, m_clip_grpRec))
    , m_clip_lblRecCount2(named<QLabel>(m_clip_grpRec, u"clip_lblRecCount2"_s))
    , m_clip_lblRecSize1(named<QLabel>(m_clip_grpRec, u"clip_lblRecSize1"_s))
    , m_clip_edtRecSize(new NumberEdit(u"clip_edtRecSize"_s, u"clip_updwRecSize"_s, 16, 200, m_clip_grpRec))
    , m_clip_lblRecSize2(named<QLabel>(m_clip_grpRec, u"clip_lblRecSize2"_s))
    , m_clip_chkRecText(named<QCheckBox>(m_clip_grpRec, u"clip_chkRecText"_s))
    , m_clip_chkRecBitmap(named<QCheckBox>(m_clip_grpRec, u"clip_chkRecBitmap"_s))
    , m_clip_chkRecLength(named<QCheckBox>(m_clip_grpRec, u"clip_chkRecLength"_s))
    , m_clip_btnFor(named<QPushButton>(this, u"clip_btnFor"_s))
    , m_clip_btnDel(named<QPushButton>(this, u"clip_btnDel"_s))
{
    setObjectName(u"tab_clip"_s);
    m_clip_lblTitle->setText(u"Clipboard"_s);
    m_clip_chkUse->setText(u"Record the clipboard"_s);
    m_clip_grpRec->setTitle(u"History"_s);
    m_clip_lblRecCount1->setText(u"Entries"_s);
    m_clip_lblRecCount2->setText(u"(1 - 100)"_s);
    m_clip_lblRecSize1->setText(u"Picture size"_s);
    m_clip_lblRecSize2->setText(u"pixels (16 - 200)"_s);
    m_clip_chkRecText->setText(u"Keep the texts between runs"_s);
    m_clip_chkRecBitmap->setText(u"Keep the pictures between runs"_s);
    m_clip_chkRecLength->setText(u"Shorten long texts in the menu"_s);
    m_clip_btnFor->setText(u"Defaults"_s);
    m_clip_btnDel->setText(u"Delete history"_s);
    m_clip_lblRecCount1->setBuddy(m_clip_edtRecCount->lineEdit());
    m_clip_lblRecSize1->setBuddy(m_clip_edtRecSize->lineEdit());

    auto *numbers = new QGridLayout;
    numbers->addWidget(m_clip_lblRecCount1, 0, 0);
    numbers->addWidget(m_clip_edtRecCount, 0, 1);
    numbers->addWidget(m_clip_lblRecCount2, 0, 2);
    numbers->addWidget(m_clip_lblRecSize1, 1, 0);
    numbers->addWidget(m_clip_edtRecSize, 1, 1);
    numbers->addWidget(m_clip_lblRecSize2, 1, 2);
    numbers->setColumnStretch(3, 1);
    auto *group = new QVBoxLayout(m_clip_grpRec);
    group->addLayout(numbers);
    group->addWidget(m_clip_chkRecText);
    group->addWidget(m_clip_chkRecBitmap);
    group->addWidget(m_clip_chkRecLength);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clip_btnFor);
    buttons->addStretch();
    buttons->addWidget(m_clip_btnDel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_clip_lblTitle);
    layout->addWidget(m_clip_chkUse);
    layout->addWidget(m_clip_grpRec);
    layout->addStretch();
    layout->addLayout(buttons);

    // Each call puts its second widget right after its first, so the pairs must form one chain in
    // this order; the number edits take part through their inner line edits.
    setTabOrder(m_clip_chkUse, m_clip_edtRecCount->lineEdit());
    setTabOrder(m_clip_edtRecCount->lineEdit(), m_clip_edtRecSize->lineEdit());
    setTabOrder(m_clip_edtRecSize->lineEdit(), m_clip_chkRecText);
    setTabOrder(m_clip_chkRecText, m_clip_chkRecBitmap);
    setTabOrder(m_clip_chkRecBitmap, m_clip_chkRecLength);
    setTabOrder(m_clip_chkRecLength, m_clip_btnFor);
    setTabOrder(m_clip_btnFor, m_clip_btnDel);

    // Unlike clicked, toggled also fires when load() changes the box from code.
    connect(m_clip_chkUse, &QCheckBox::toggled, this, &ClipboardPage::clip_chkUseClick);
    connect(m_clip_btnFor, &QPushButton::clicked, this, &ClipboardPage::clip_btnForClick);
    connect(m_clip_btnDel, &QPushButton::clicked, this, &ClipboardPage::clip_btnDelClick);
    // No toggle has happened yet, so the group is matched to the box's starting state by hand.
    clip_chkUseClick();
}

void ClipboardPage::load(const Settings &settings)
{
    m_clip_chkUse->setChecked(settings.clipRecUse == 1);
    // setChecked() sends toggled only when the state changes; this call keeps the group right in
    // either case.
    clip_chkUseClick();
    // The numbers wait here until pageShown(); a pageHidden() in between would overwrite them with
    // what the edits held before.
    m_recCount = settings.clipRecCount;
    m_recSize = settings.clipRecSize;
    m_clip_chkRecText->setChecked(settings.clipRecText == 1);
    m_clip_chkRecBitmap->setChecked(settings.clipRecBitmap == 1);
    m_clip_chkRecLength->setChecked(settings.clipRecLength == 1);
}

void ClipboardPage::pageShown()
{
    m_clip_edtRecCount->setValue(m_recCount);
    m_clip_edtRecSize->setValue(m_recSize);
}

void ClipboardPage::pageHidden()
{
    // The edits keep their text, which takeOver() reads; these copies are what the next
    // pageShown() puts back.
    m_recCount = m_clip_edtRecCount->value();
    m_recSize = m_clip_edtRecSize->value();
}

void ClipboardPage::takeOver(Settings &settings) const
{
    settings.clipRecUse = flag(*m_clip_chkUse);
    // The working copies are not consulted. A count edit reading 25 beside a size edit that holds
    // no number gives 25 and 48.
    settings.clipRecCount = m_clip_edtRecCount->number().value_or(defaultRecCount);
    settings.clipRecSize = m_clip_edtRecSize->number().value_or(defaultRecSize);
    settings.clipRecText = flag(*m_clip_chkRecText);
    settings.clipRecBitmap = flag(*m_clip_chkRecBitmap);
    settings.clipRecLength = flag(*m_clip_chkRecLength);
}

void ClipboardPage::clip_chkUseClick()
{
    // The group's labels, edits, up-downs and check boxes follow it.
    m_clip_grpRec->setEnabled(m_clip_chkUse->isChecked());
}

// Changes widgets only; the settings follow when takeOver() runs. The numbers go straight into the
// edits because the page is on screen when its button is clicked, and pageHidden() later carries
// them into the copies.
void ClipboardPage::clip_btnForClick()
{
    m_clip_chkUse->setChecked(true);
    clip_chkUseClick();
    m_clip_edtRecCount->setValue(defaultRecCount);
    m_clip_edtRecSize->setValue(defaultRecSize);
    m_clip_chkRecText->setChecked(true);
    m_clip_chkRecBitmap->setChecked(true);
    m_clip_chkRecLength->setChecked(true);
}

void ClipboardPage::clip_btnDelClick()
{
    // No widget changes with this, so the count, the size and the options stay as they are on the
    // page.
    m_services.clearClipboardHistory();
}

} // namespace hv
