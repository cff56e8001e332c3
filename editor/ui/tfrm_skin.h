#pragma once

#include "clock/platform/systemtimesource.h"
#include "editor/document/skindocument.h"

#include <QLocale>
#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRandomGenerator;

namespace hv {

class EditorDesktop;
class PartDialog;
class Tfrm_preview;
struct PartDialogContext;

// The page the home-page item opens.
inline constexpr char16_t editorHomePage[] = u"https://horvane.org/";

inline constexpr char16_t skinWindowTitle[] = u"Horvane Skin Create !!";
inline constexpr char16_t skinWindowLabel[] = u"メイン画面の スキンファイルの設定";

// The skin editor's main window: it owns the document, opens one part dialog per group of
// fields, saves and loads work files and exports the main skin file.
class Tfrm_skin : public QMainWindow
{
    Q_OBJECT

public:
    // The guide is looked for from programDir as the shipped files are, in Japanese on a Japanese
    // system; random draws each export's marker.
    Tfrm_skin(EditorDesktop &desktop, QRandomGenerator &random, QString programDir,
              QLocale::Language systemLanguage = QLocale::system().language(), QWidget *parent = nullptr);
    ~Tfrm_skin() override;

    SkinDocument &document() { return m_document; }
    const SkinDocument &document() const { return m_document; }

    // The client area, below the menu bar.
    static constexpr QSize clientSize{620, 78};

    // Centres the window on the screen with room for the part dialogs below it.
    void placeOnScreen();

    void file_open_Click();
    // Loads a work file as the open command does: the whole file or, with a message, nothing.
    void openWorkFile(const QString &path);
    void file_save_Click();
    void format_main_Click();
    void ver_help_Click();
    void ver_homepage_Click();
    void ver_version_Click();
    void skin_saveMain_Click();
    // Opens the preview, made on first use and placed beside this window.
    void view_preview_Click();

    // Nothing until the preview was first opened.
    Tfrm_preview *preview() const { return m_preview; }

private:
    using PartDialogFactory = std::function<std::unique_ptr<PartDialog>(const PartDialogContext &)>;

    void buildControls();
    void buildMenus();
    void openPart(const PartDialogFactory &factory);
    void showWorkFile();
    void showError(const QString &message);
    // Shows the document in the preview, when it is open.
    void refreshPreview();

    EditorDesktop &m_desktop;
    QRandomGenerator &m_random;
    const QString m_programDir;
    const QLocale::Language m_systemLanguage;
    SkinDocument m_document;
    QLabel *m_label = nullptr;
    SystemTimeSource m_clock;
    Tfrm_preview *m_preview = nullptr; // a child window
};

} // namespace hv
