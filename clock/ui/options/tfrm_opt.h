#pragma once

#include "clock/core/options/optionsexchange.h"
#include "clock/ui/options/optionsservices.h"

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

class QLabel;
class QTabWidget;

namespace hv {

class ClipboardPage;
class CustomPage;
class LanguagePage;
class LanguageTable;
class LauncherPage;
class OptionsHost;
class SkinPage;
class TimerMenus;
class TimerPageWidget;

inline constexpr QStringView versionLine1 = u"Horvane Version5.11";

// The options dialog: built for one opening, shown modally, then destroyed.
//
//     Tfrm_opt dialog(opening, language, host, this);
//     if (dialog.exec() == QDialog::Accepted)
//         takeOverOptions(dialog.result());
class Tfrm_opt : public QDialog, private OptionsServices
{
    Q_OBJECT

public:
    Tfrm_opt(const OptionsOpening &opening, const LanguageTable &language, OptionsHost &host,
             QWidget *parent = nullptr);
    ~Tfrm_opt() override;

    // Valid once OK has closed the dialog.
    const OptionsResult &result() const { return m_result; }

    // The half-second refresh of the run-time lines and the time-difference preview.
    void timer1_Timer();

    void accept() override; // OK
    void reject() override; // Cancel, Escape, the title bar

protected:
    void changeEvent(QEvent *event) override;

private:
    // OptionsServices, lent to the pages.
    const LanguageTable &language() const override { return m_language; }
    QDate today() const override;
    void showNotice(const Notice &notice) override;
    std::optional<QString> chooseFile(FilePurpose purpose, const QString &filter) override;
    FileIcons &fileIcons() override;
    void clearClipboardHistory() override;
    void testAction(const QString &action, const QString &parameter, bool message) override;

    void buildPages();
    void showPages();
    void opt_page_Change(int index);
    void opt_btnHelpClick();
    void opt_btnVersionClick();
    // OK: writes or removes the desktop session's start entry; a failure is told.
    void applyAutostart();
    // The skins shipped with the programs, where an install or the build tree keeps them.
    QStringList shippedSkinFolders() const;

    const LanguageTable &m_language;
    OptionsHost &m_host;
    OptionsOpening m_opening;
    OptionsResult m_result;
    double m_displayScale;

    QTabWidget *m_opt_page;
    QLabel *m_opt_tickHv;
    QLabel *m_opt_tickWin;
    std::unique_ptr<TimerMenus> m_menus;
    std::array<TimerPageWidget *, 4> m_timerPages{};
    LauncherPage *m_launcherPage = nullptr;
    ClipboardPage *m_clipPage = nullptr;
    SkinPage *m_skinPage = nullptr;
    LanguagePage *m_languagePage = nullptr;
    CustomPage *m_customPage = nullptr;
    int m_shownPage = -1;
    bool m_autostartAtShow = false;
    QTimer m_timer1;
};

} // namespace hv
