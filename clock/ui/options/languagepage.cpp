/*
 * Lets the user choose, type or clear the path of a language file, held in a single line edit. The
 * path goes from the settings into the edit in load and back in takeOver. The buttons change only
 * the edit, so a choice that is not taken over leaves the settings as load left them.
 */
#include "clock/ui/options/languagepage.h"

#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/ui/options/optionsservices.h"
#include "clock/ui/options/pagewidgets.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hv {

namespace {

constexpr QStringView languageFilter = u"Str file (*.str)|*.str";

} // namespace

LanguagePage::LanguagePage(OptionsServices &services, QWidget *parent)
    : QWidget(parent)
    , m_lang_edtFile(named<QLineEdit>(this, QStringLiteral("lang_edtFile")))
{
    setObjectName(QStringLiteral("tab_lang"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTitle(this, QStringLiteral("lang_lblTitle"), QStringLiteral("Language")));
    auto *groove = new QVBoxLayout;
    groove->setSpacing(0);
    groove->addWidget(frameLine(this, QStringLiteral("lang_shpFrame1"), frameDark));
    groove->addWidget(frameLine(this, QStringLiteral("lang_shpFrame2"), frameLight));
    layout->addLayout(groove);
    auto *row = new QHBoxLayout;
    row->addWidget(m_lang_edtFile, 1);
    auto *input = named<QPushButton>(this, QStringLiteral("lang_inputFile"));
    input->setText(QStringLiteral("..."));
    auto *clear = named<QPushButton>(this, QStringLiteral("lang_clearFile"));
    clear->setText(services.language().text(u"langOptFileClear"));
    row->addWidget(input);
    row->addWidget(clear);
    layout->addLayout(row);
    layout->addStretch(1);

    // The lambda keeps a reference to the services, which must therefore outlive the page. A
    // cancelled chooser delivers nothing and the edit keeps its path.
    connect(input, &QPushButton::clicked, this, [this, &services] {
        if (const auto path = services.chooseFile(FilePurpose::Language, languageFilter.toString()))
            m_lang_edtFile->setText(*path);
    });
    connect(clear, &QPushButton::clicked, m_lang_edtFile, &QLineEdit::clear);
}

void LanguagePage::load(Settings &settings)
{
    // isFile is also false for an empty path and for a folder. The name is cleared in the caller's
    // settings, not just in the edit, so it is gone even without a takeOver.
    if (!QFileInfo(settings.langFileName).isFile())
        settings.langFileName.clear();
    m_lang_edtFile->setText(settings.langFileName);
}

void LanguagePage::takeOver(Settings &settings) const
{
    // Stored as typed; whether the file exists is looked at in load.
    settings.langFileName = m_lang_edtFile->text();
}

} // namespace hv
