#pragma once

#include "clock/core/settings/ctrlssection.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/filefilter.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace hv {

class LanguageLoader;
class MediaPlayer;
struct Settings;

// What the file chooser starts from.
struct FileChooserOpening
{
    QString filter;               // descriptions and patterns alternating: "Str file (*.str)|*.str"
    QString startFolder;          // empty, or a folder that cannot be read: the home folder
    int fileMCI = 1;              // play a clicked file
    int fileSkin = 1;             // preview a clicked skin
    LanguageFont font;            // font 1
    double displayScale = 1.0;
    ControlCaptions captions;     // loadControlCaptions(path, CaptionForm::Open, displayScale)
    double opacity = 1.0;         // fileChooserOpacity(settings)
    bool stayOnTop = false;       // frmTopCheck or frmBottomCheck
    QStringList drives;           // the drive box's folders; empty: chooserDrives()
};

// What the caller takes back, whichever way the chooser closed. The path is there only after OK
// with a file chosen.
struct FileChooserResult
{
    std::optional<QString> path;
    int fileMCI = 0;
    int fileSkin = 0;
};

// The home folder, then the root of every mounted volume that is valid and ready.
QStringList chooserDrives();

// The opening from the settings (fileMCI, fileSkin, transOpenCheck/Count, the stacking), font 1
// and the "ctrls" captions of the language file, which is resolved first.
FileChooserOpening fileChooserOpening(const Settings &settings, const LanguageTable &language,
                                      LanguageLoader &loader, double displayScale, QString filter,
                                      QString startFolder = {});

// Picks one file: a drive box, the folders of the current folder (".." goes up, a double click
// or Enter goes in), the current folder's path, its files as the filter box says, and a preview
// panel. A clicked file plays
// through the player when open_mci is checked, and a clicked skin shows its background when
// open_skin is. Built for one use:
//
//     const FileChooserResult chosen = runFileChooser(opening, player, this);
//
// The player is closed on OK and Cancel if the chooser opened a file in it; a player of the
// chooser's own keeps an alarm's sound out of this.
class Tfrm_open : public QDialog
{
    Q_OBJECT

public:
    Tfrm_open(const FileChooserOpening &opening, MediaPlayer &player, QWidget *parent = nullptr);

    // The file after OK, and the check boxes as they are now.
    FileChooserResult chosen() const;
    // The folder whose files are listed.
    QString folder() const { return m_folder; }

    // OK: the selected file, or a typed name of an existing file, is taken.
    void accept() override;
    // Cancel and Escape.
    void reject() override;

protected:
    // Enter in the folder list goes into the folder instead of pressing OK.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open_drive_Change(int index);
    void open_folder_DblClick(QListWidgetItem *item);
    void open_file_Click();
    void open_filter_Change();

    // False, changing nothing, when the folder cannot be read.
    bool showFolder(const QString &path);
    // The drive box and the path show the folder's drive and the folder.
    void showWhereWeAre();
    void listFiles();
    void playFile(const QString &path);
    void showSkinPreview(const QString &path);
    void closePlayer();
    std::optional<QString> enteredFile() const;

    MediaPlayer &m_player;
    std::vector<FileFilter> m_filters;
    QString m_folder;
    bool m_playerUsed = false;
    std::optional<QString> m_chosen;

    QComboBox *m_open_drive;
    QListWidget *m_open_folder;
    QListWidget *m_open_file;
    QLineEdit *m_open_edtFile;
    QLineEdit *m_open_edtFolder;
    QComboBox *m_open_filter;
    QCheckBox *m_open_mci;
    QCheckBox *m_open_skin;
    QLabel *m_open_preview;
    QPushButton *m_open_btnOk;
    QPushButton *m_open_btnCan;
};

FileChooserResult runFileChooser(const FileChooserOpening &opening, MediaPlayer &player, QWidget *parent = nullptr);

} // namespace hv
