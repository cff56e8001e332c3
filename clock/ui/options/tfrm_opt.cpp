/*
 * Runs the options dialog: it builds the pages as tabs, fills them from its own copy of the
 * opening and collects their contents into m_result on OK. The dialog is also the services object
 * its pages call, and it passes many of those calls on to the host. Loading a page and closing the
 * file chooser can both change m_opening.settings, and accept() starts from that copy, so such
 * changes are part of the result. A timer refreshes the two time lines and the time preview from
 * showPages() until the dialog is closed by OK or Cancel.
 */
#include "clock/ui/options/tfrm_opt.h"

#include "clock/core/language/languagemessage.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/optionslines.h"
#include "clock/core/window/windowopacity.h"
#include "clock/core/window/windowstacking.h"
#include "common/platform/skinfolder.h"
#include "common/shippedfiles.h"
#include "clock/platform/shell.h"
#include "clock/ui/controlcaptions.h"
#include "clock/ui/dialogfont.h"
#include "clock/ui/options/clippage.h"
#include "clock/ui/options/custompage.h"
#include "clock/ui/options/languagepage.h"
#include "clock/ui/options/launcherpage.h"
#include "clock/ui/options/optionshost.h"
#include "clock/ui/options/pagewidgets.h"
#include "clock/ui/options/skinpage.h"
#include "clock/ui/options/tfrm_open.h"
#include "clock/ui/options/timermenus.h"
#include "clock/ui/options/timerpagewidget.h"
#include "common/guidepage.h"
#include "common/shippedfiles.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace hv {

namespace {

constexpr int warningIcon = 1;

template<size_t N>
void takeWidths(std::array<int, N> &target, const std::vector<int> &widths)
{
    // Stops at the shorter of the two: with five places and three widths, the last two places keep
    // what they had.
    for (size_t c = 0; c < N && c < widths.size(); ++c)
        target[c] = widths[c];
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *made = named<QPushButton>(parent, name);
    made->setText(caption);
    return made;
}

} // namespace

Tfrm_opt::Tfrm_opt(const OptionsOpening &opening, const LanguageTable &language, OptionsHost &host, QWidget *parent)
    : QDialog(parent)
    , m_language(language)
    , m_host(host)
    , m_opening(opening)
    , m_displayScale(opening.displayScale)
    , m_opt_page(named<QTabWidget>(this, QStringLiteral("opt_page")))
    , m_opt_tickHv(named<QLabel>(this, QStringLiteral("opt_tickHv")))
    , m_opt_tickWin(named<QLabel>(this, QStringLiteral("opt_tickWin")))
{
    setObjectName(QStringLiteral("frm_opt"));
    setWindowTitle(QStringLiteral("option"));
    setModal(true);
    // Set before buildPages(), which gives this font to the page titles.
    setFont(dialogFont(language.font1(), m_displayScale, font()));
    buildPages();

    auto *buttons = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->addWidget(m_opt_tickHv);
    lines->addWidget(m_opt_tickWin);
    buttons->addLayout(lines, 1);
    auto *ok = button(this, QStringLiteral("opt_btnOk"), QStringLiteral("OK"));
    auto *cancel = button(this, QStringLiteral("opt_btnCancel"), QStringLiteral("Cancel"));
    auto *help = button(this, QStringLiteral("opt_btnHelp"), QStringLiteral("Help"));
    auto *version = button(this, QStringLiteral("opt_btnVersion"), QStringLiteral("Version"));
    ok->setDefault(true);
    for (QPushButton *b : {ok, cancel, help, version})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_opt_page, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &Tfrm_opt::accept);
    connect(cancel, &QPushButton::clicked, this, &Tfrm_opt::reject);
    connect(help, &QPushButton::clicked, this, [this] { opt_btnHelpClick(); });
    connect(version, &QPushButton::clicked, this, [this] { opt_btnVersionClick(); });
    connect(m_opt_page, &QTabWidget::currentChanged, this, [this](int index) { opt_page_Change(index); });
    // Half a second, so that a line counting seconds is not visibly late.
    m_timer1.setInterval(500);
    connect(&m_timer1, &QTimer::timeout, this, [this] { timer1_Timer(); });

    showPages();
}

// Defined here because deleting the menus needs the complete TimerMenus type.
Tfrm_opt::~Tfrm_opt() = default;

void Tfrm_opt::buildPages()
{
    // The menus come first, since each timer page is handed a reference to them.
    m_menus = std::make_unique<TimerMenus>(this);
    for (size_t i = 0; i < m_timerPages.size(); ++i) {
        // The position counts: the same index selects the page's kind, its lines in the opening
        // and its lines in the result.
        m_timerPages[i] = new TimerPageWidget(timerPageKinds[i], *this, *m_menus, m_opt_page);
        // The tabs start without text; their captions are applied in showPages().
        m_opt_page->addTab(m_timerPages[i], QString());
    }
    m_launcherPage = new LauncherPage(*this, m_opt_page);
    m_clipPage = new ClipboardPage(*this, m_opt_page);
    // The pages may call back while they are being built, as SkinPage does for its texts. That
    // works because the language is set in the initialiser list, before buildPages() runs.
    m_skinPage = new SkinPage(*this, m_opt_page);
    m_languagePage = new LanguagePage(*this, m_opt_page);
    // This page gets a function instead of a fixed time, so each call reads the host's present
    // time.
    m_customPage = new CustomPage(m_language, [this] { return m_host.timeOfDay(); }, m_opt_page);
    for (QWidget *page : std::initializer_list<QWidget *>{m_launcherPage, m_clipPage, m_skinPage, m_languagePage, m_customPage})
        m_opt_page->addTab(page, QString());

    // Page titles in font 1: the dialog's own font at creation.
    for (int i = 0; i < m_opt_page->count(); ++i) {
        const QWidget *page = m_opt_page->widget(i);
        for (auto *label : page->findChildren<QLabel *>()) {
            // Titles are found by the end of their object name, for example "skin_lblTitle". A
            // title under another name keeps the font it has.
            if (label->objectName().endsWith(QStringLiteral("_lblTitle")))
                label->setFont(font());
        }
    }
}

void Tfrm_opt::showPages()
{
    // Hidden while the captions change, so nobody sees the form's own texts.
    m_opt_page->setVisible(false);
    Settings &settings = m_opening.settings;
    const QFont listFont = dialogFont(m_language.font2(), m_displayScale, font());
    for (TimerPageWidget *page : m_timerPages)
        page->list().setFont(listFont);
    ControlCaptions captions = loadControlCaptions(m_opening.languagePath, CaptionForm::Options, m_displayScale);
    // The widths have to be in the captions before these are applied on the next line; set later,
    // they would miss the lists.
    captions.setColumnWidths(readColumnWidths(m_opening.dataDir, settings.listColumn, captions.columnWidths()));
    applyControlCaptions(*this, captions);
    // The timer first fires after its interval, so this call fills the time lines for the opening
    // view.
    timer1_Timer();

    for (size_t i = 0; i < m_timerPages.size(); ++i)
        m_timerPages[i]->load(m_opening.timerLines[i]);
    m_launcherPage->load(m_opening.launcher);
    m_clipPage->load(settings);
    // May alter m_opening.settings: the name of a skin file that no longer exists is cleared there
    // and so stays cleared in the result.
    m_skinPage->load(settings);
    m_languagePage->load(settings);
    m_customPage->load(settings, m_opening.screen, m_opening.clockWindow);
    // Remembered for applyAutostart(), which needs to know whether there was an entry to take
    // away.
    m_autostartAtShow = m_host.autostartEntry().isOn();
    m_customPage->showAutostart(m_autostartAtShow);
    m_result.languageAtShow = settings.langFileName;

    m_opt_page->setVisible(true);
    // Every page's show handler runs once here, whichever page the user then opens.
    m_clipPage->pageShown();
    // Setting the shown page to the current one first means the call below hides nothing and only
    // reports the page as shown.
    m_shownPage = m_opt_page->currentIndex();
    opt_page_Change(m_shownPage);
    setWindowOpacity(optionsWindowOpacity(settings));
    setWindowFlag(Qt::WindowStaysOnTopHint, opensWindowsOnTop(settings));
    m_timer1.start();
}

void Tfrm_opt::opt_page_Change(int index)
{
    // The signal brings only the new index, so m_shownPage remembers the one being left. Only the
    // clipboard page is told when it appears and disappears.
    if (m_shownPage >= 0 && m_shownPage != index && m_opt_page->widget(m_shownPage) == m_clipPage)
        m_clipPage->pageHidden();
    m_shownPage = index;
    if (m_opt_page->widget(index) == m_clipPage)
        m_clipPage->pageShown();
    // Focus goes to the tabs, so the arrow keys go on switching pages.
    m_opt_page->setFocus();
}

void Tfrm_opt::timer1_Timer()
{
    m_opt_tickHv->setText(clockRunTimeLine(m_language, m_host.runTime()));
    m_opt_tickWin->setText(systemUpTimeLine(m_language, m_host.uptime()));
    m_customPage->refreshTimePreview();
}

void Tfrm_opt::accept()
{
    // All timer pages are checked before anything is stored. On a refused row the method returns
    // with the dialog open, the timer running and m_result unchanged.
    std::array<QStringList, 4> timerLines;
    for (size_t i = 0; i < m_timerPages.size(); ++i) {
        const TimerRows::Lines lines = m_timerPages[i]->lines();
        if (!lines.refused.empty()) {
            // A damaged record is shown rather than dropped: the user mends or deletes it.
            const TimerRows::RefusedRow &refused = lines.refused.front();
            m_opt_page->setCurrentWidget(m_timerPages[i]);
            m_timerPages[i]->showRow(refused.row);
            // The notice names the column by its heading and quotes the cell, both read from the
            // model the user is looking at.
            const QAbstractItemModel &model = *m_timerPages[i]->list().model();
            m_host.showNotice(refusedRowNotice(refused.refusal,
                                               model.headerData(refused.column, Qt::Horizontal).toString(),
                                               model.index(refused.row, refused.column).data().toString(), m_language));
            return;
        }
        timerLines[i] = lines.lines;
    }
    m_timer1.stop();
    // Closing the dialog switches no tab, so the clipboard page would not hear from
    // opt_page_Change() that it is no longer shown.
    if (m_opt_page->currentWidget() == m_clipPage)
        m_clipPage->pageHidden();
    // Starts from the opening's settings, not from defaults: whatever no page writes keeps its
    // value, including the chooser's check boxes.
    Settings settings = m_opening.settings;
    m_clipPage->takeOver(settings);
    m_skinPage->takeOver(settings);
    m_languagePage->takeOver(settings);
    m_customPage->takeOver(settings);
    m_result.settings = settings;
    m_result.timerLines = timerLines;
    // The first three timer pages in the order they were built; a new order of kinds would swap
    // the widths here.
    takeWidths(m_result.columnWidths.standard, m_timerPages[0]->columnWidths());
    takeWidths(m_result.columnWidths.periodical, m_timerPages[1]->columnWidths());
    takeWidths(m_result.columnWidths.schedule, m_timerPages[2]->columnWidths());
    m_result.launcher = m_launcherPage->entries();
    // Done while the dialog is still open, so a notice about a failure appears over it. The
    // failure does not keep the dialog from closing.
    applyAutostart();
    QDialog::accept();
}

void Tfrm_opt::applyAutostart()
{
    // A box left off touches nothing, not even an entry that appeared while the dialog was open.
    const bool on = m_customPage->autostart();
    if (!on && !m_autostartAtShow)
        return;
    QString error;
    // Reached when the box is on now, even if it was on at the start, or when it was on and has
    // been switched off. The error text becomes part of the notice.
    if (!m_host.autostartEntry().apply(on, &error))
        m_host.showNotice(Notice{messageTexts(m_language, u"langOptAutostartNotSave", error), warningIcon});
}

void Tfrm_opt::reject()
{
    m_timer1.stop();
    m_host.stopAlarm();
    QDialog::reject();
}

void Tfrm_opt::changeEvent(QEvent *event)
{
    // The event comes on gaining and on losing the focus; the second test lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_host.optionsActivated();
    QDialog::changeEvent(event);
}

void Tfrm_opt::opt_btnHelpClick()
{
    const QStringList folders = shippedDataFolders(
        m_opening.programDir, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    // Only the file name of the language path is compared, so the folder it lies in does not
    // matter.
    const bool japanese = QFileInfo(m_opening.languagePath).fileName() == languageFileJapaneseName;
    const QString guide = guidePage(folders, u"index", japanese);
    if (!guide.isEmpty()) {
        m_host.shell().open(guide);
        return;
    }
    // No guide was found: the notice lists the folders that were searched, in the platform's
    // spelling, joined by commas.
    QStringList places;
    for (const QString &folder : guideFolders(folders))
        places.append(QDir::toNativeSeparators(folder));
    const MessageTexts texts{m_language.text(u"langOptHelpMissingC"), m_language.text(u"langOptHelpMissing1"),
                             places.join(QStringLiteral(", ")), m_language.text(u"langOptHelpMissing3")};
    m_host.showNotice(Notice{texts, warningIcon, true});
}

void Tfrm_opt::opt_btnVersionClick()
{
    // The second line is ours to choose: where the clock keeps its files.
    const QString dataFolder = m_language.text(u"langOptVersionDataFolder") + u' '
        + QDir::toNativeSeparators(m_opening.dataDir);
    const MessageTexts texts{m_language.text(u"langOptVersionMsgC"), versionLine1.toString(), dataFolder,
                             m_language.text(u"langOptVersionMsg3")};
    m_host.showNotice(Notice{texts, 0, true});
}

QDate Tfrm_opt::today() const
{
    return m_host.today();
}

void Tfrm_opt::showNotice(const Notice &notice)
{
    m_host.showNotice(notice);
}

QStringList Tfrm_opt::shippedSkinFolders() const
{
    QStringList folders;
    const QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &folder : shippedDataFolders(m_opening.programDir, dataDirs))
        folders.append(QDir(folder).filePath(QStringLiteral("skins")));
    return folders;
}

std::optional<QString> Tfrm_opt::chooseFile(FilePurpose purpose, const QString &filter)
{
    // The purpose tells the page where the path goes; the page puts it there. A skin is looked for
    // where skins are kept rather than in the home folder.
    Settings &settings = m_opening.settings;
    FileChooserOpening opening;
    opening.filter = filter;
    // For other purposes the start folder stays empty, and the chooser begins in the home folder.
    if (purpose == FilePurpose::MainSkin)
        opening.startFolder = skinChooserFolder(settings.skinFileMain, defaultSkinFolder(), shippedSkinFolders());
    opening.fileMCI = settings.fileMCI;
    opening.fileSkin = settings.fileSkin;
    opening.font = m_language.font1();
    opening.displayScale = m_displayScale;
    opening.captions = loadControlCaptions(m_opening.languagePath, CaptionForm::Open, m_displayScale);
    opening.opacity = fileChooserOpacity(settings);
    opening.stayOnTop = opensWindowsOnTop(settings);
    const FileChooserResult chosen = runFileChooser(opening, m_host.player(), this);
    // Taken back after Cancel in the chooser too. They go into the opening's settings, so the next
    // chooser starts with them, and to the host at once, so they do not depend on this dialog's
    // OK.
    settings.fileMCI = chosen.fileMCI;
    settings.fileSkin = chosen.fileSkin;
    m_host.storeChooserChecks(chosen.fileMCI, chosen.fileSkin);
    return chosen.path;
}

FileIcons &Tfrm_opt::fileIcons()
{
    return m_host.fileIcons();
}

void Tfrm_opt::clearClipboardHistory()
{
    // Takes effect at once; reject() has no step that would bring the history back.
    m_host.clearClipboardHistory();
}

void Tfrm_opt::testAction(const QString &action, const QString &parameter, bool message)
{
    m_host.testAction(action, parameter, message);
}

} // namespace hv
