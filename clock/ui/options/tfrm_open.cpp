/*
 * Lets the user pick one file in a modal dialog that can play or preview what is clicked. The
 * current folder, m_folder, is the centre: showFolder() sets it and then refreshes the folder
 * list, the path, the drive box and the file list, and file names are turned into paths against
 * it. The constructor fills the boxes and shows a first folder before it connects their signals.
 * OK and Cancel both close the player if the chooser used it, then fix or drop the chosen path,
 * which chosen() hands out with the two check boxes.
 */
#include "clock/ui/options/tfrm_open.h"

#include "clock/core/window/displayscale.h"
#include "clock/core/language/languageloader.h"
#include "clock/core/options/skinpreviewscale.h"
#include "clock/core/settings/settings.h"
#include "clock/core/window/windowopacity.h"
#include "clock/core/window/windowstacking.h"
#include "clock/platform/mediaplayer.h"
#include "clock/ui/controlcaptions.h"
#include "clock/ui/dialogfont.h"
#include "clock/ui/options/pagewidgets.h"
#include "skin/file/skinloader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Every row of a list as high as the language's font asks, whatever the style would give.
class RowHeightDelegate final : public QStyledItemDelegate
{
public:
    RowHeightDelegate(int height, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The width stays as the style computes it; only the height is replaced.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

private:
    int m_height;
};

void setRowHeight(QListWidget &list, int height)
{
    // A view does not own its delegate, so the list is made its parent and deletes it.
    list.setItemDelegate(new RowHeightDelegate(height, &list));
    // One size for all rows: a folder of thousands of files lays out at once.
    list.setUniformItemSizes(true);
}

// Each folder row carries its target path under this role. The row text is for display only, which
// lets ".." be an ordinary row.
constexpr int folderPathRole = Qt::UserRole;
constexpr QSize previewBaseSize(160, 120);

} // namespace

QStringList chooserDrives()
{
    QStringList drives{QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The home folder is already in the list, so a volume mounted exactly there is not added
        // twice.
        if (volume.isValid() && volume.isReady() && !drives.contains(volume.rootPath()))
            drives.append(volume.rootPath());
    }
    return drives;
}

FileChooserOpening fileChooserOpening(const Settings &settings, const LanguageTable &language,
                                      LanguageLoader &loader, double displayScale, QString filter,
                                      QString startFolder)
{
    // The drives stay empty here, which makes the dialog ask chooserDrives() itself.
    FileChooserOpening opening;
    opening.filter = std::move(filter);
    opening.startFolder = std::move(startFolder);
    opening.fileMCI = settings.fileMCI;
    opening.fileSkin = settings.fileSkin;
    opening.font = language.font1();
    opening.displayScale = displayScale;
    opening.captions = loadControlCaptions(loader.resolvePath(), CaptionForm::Open, displayScale);
    opening.opacity = fileChooserOpacity(settings);
    opening.stayOnTop = opensWindowsOnTop(settings);
    return opening;
}

// The opening is read during construction only. The player is kept by reference and must outlive
// the dialog.
Tfrm_open::Tfrm_open(const FileChooserOpening &opening, MediaPlayer &player, QWidget *parent)
    : QDialog(parent)
    , m_player(player)
    , m_filters(parseFileFilters(opening.filter))
    , m_open_drive(named<QComboBox>(this, u"open_drive"_s))
    , m_open_folder(named<QListWidget>(this, u"open_folder"_s))
    , m_open_file(named<QListWidget>(this, u"open_file"_s))
    , m_open_edtFile(named<QLineEdit>(this, u"open_edtFile"_s))
    , m_open_edtFolder(named<QLineEdit>(this, u"open_edtFolder"_s))
    , m_open_filter(named<QComboBox>(this, u"open_filter"_s))
    , m_open_mci(named<QCheckBox>(this, u"open_mci"_s))
    , m_open_skin(named<QCheckBox>(this, u"open_skin"_s))
    , m_open_preview(named<QLabel>(this, u"open_preview"_s))
    , m_open_btnOk(named<QPushButton>(this, u"open_btnOk"_s))
    , m_open_btnCan(named<QPushButton>(this, u"open_btnCan"_s))
{
    setObjectName(u"frm_open"_s);
    setModal(true);
    setWindowTitle(u"Open"_s);
    m_open_btnOk->setText(u"OK"_s);
    m_open_btnCan->setText(u"Cancel"_s);
    m_open_btnOk->setDefault(true);

    setFont(dialogFont(opening.font, opening.displayScale, QFont()));
    // The sign of the font height is dropped: a scaled height of -12 gives folder rows of 16 and
    // file rows of 14.
    const int fontHeight = std::abs(scaledByDisplay(opening.font.height, opening.displayScale));
    setRowHeight(*m_open_folder, fontHeight + 4);
    setRowHeight(*m_open_file, fontHeight + 2);
    // Only 1 counts as on. Any other stored value shows an empty box and comes back from chosen()
    // as 0.
    m_open_mci->setChecked(opening.fileMCI == 1);
    m_open_skin->setChecked(opening.fileSkin == 1);

    // Only shows the current folder; a path set in it ends in view, with the folder's own name.
    m_open_edtFolder->setReadOnly(true);
    m_open_edtFolder->setFocusPolicy(Qt::NoFocus);

    m_open_preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_open_preview->setAlignment(Qt::AlignCenter);
    m_open_preview->setAutoFillBackground(true);
    m_open_preview->setFixedSize(scaledByDisplay(previewBaseSize.width(), opening.displayScale),
                                 scaledByDisplay(previewBaseSize.height(), opening.displayScale));

    // Files on the left, folders and drives in the middle, preview and buttons on the right across
    // all four rows.
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_open_edtFolder, 0, 0, 1, 2);
    layout->addWidget(m_open_edtFile, 1, 0);
    layout->addWidget(m_open_file, 2, 0);
    layout->addWidget(m_open_filter, 3, 0);
    layout->addWidget(m_open_folder, 1, 1, 2, 1);
    layout->addWidget(m_open_drive, 3, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(m_open_preview);
    side->addWidget(m_open_mci);
    side->addWidget(m_open_skin);
    side->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_open_btnOk);
    buttons->addWidget(m_open_btnCan);
    side->addLayout(buttons);
    layout->addLayout(side, 0, 2, 4, 1);

    // The box has its entries in the order of m_filters; listFiles() uses the box index directly
    // as the index into it.
    for (const FileFilter &filter : m_filters)
        m_open_filter->addItem(filter.description);
    const QStringList drives = opening.drives.isEmpty() ? chooserDrives() : opening.drives;
    // The native spelling is only for the eye; the untouched path goes along as data, and the
    // drive handlers read that.
    for (const QString &drive : drives)
        m_open_drive->addItem(QDir::toNativeSeparators(drive), drive);

    // Tries the start folder, then home, then the root. Filters and drives must be in their boxes
    // by now, because showFolder() lists through the filter and selects the drive.
    if (opening.startFolder.isEmpty() || !showFolder(opening.startFolder)) {
        if (!showFolder(QDir::homePath()))
            showFolder(QDir::rootPath());
    }

    // Laid over the texts set above, so it comes once all widgets exist.
    applyControlCaptions(*this, opening.captions);
    // Changing a window flag hides a window that is already shown, so this is done before exec().
    setWindowFlag(Qt::WindowStaysOnTopHint, opening.stayOnTop);
    setWindowOpacity(opening.opacity);
    m_open_drive->setFocus();
    m_open_folder->installEventFilter(this);

    // Connected last on purpose: the first entry added to an empty combo box becomes current, and
    // a connected open_drive_Change() would have walked to that drive during setup.
    connect(m_open_drive, &QComboBox::currentIndexChanged, this, &Tfrm_open::open_drive_Change);
    connect(m_open_folder, &QListWidget::itemActivated, this, &Tfrm_open::open_folder_DblClick);
    connect(m_open_file, &QListWidget::itemSelectionChanged, this, &Tfrm_open::open_file_Click);
    connect(m_open_filter, &QComboBox::currentIndexChanged, this, &Tfrm_open::open_filter_Change);
    connect(m_open_btnOk, &QPushButton::clicked, this, &Tfrm_open::accept);
    connect(m_open_btnCan, &QPushButton::clicked, this, &Tfrm_open::reject);
}

FileChooserResult Tfrm_open::chosen() const
{
    return {m_chosen, m_open_mci->isChecked() ? 1 : 0, m_open_skin->isChecked() ? 1 : 0};
}

void Tfrm_open::accept()
{
    closePlayer();
    // May be empty, when nothing was entered or the name fits no file. The dialog closes all the
    // same, and the caller gets no path.
    m_chosen = enteredFile();
    QDialog::accept();
}

void Tfrm_open::reject()
{
    closePlayer();
    m_chosen.reset();
    QDialog::reject();
}

bool Tfrm_open::eventFilter(QObject *watched, QEvent *event)
{
    // The list would take the key as activation and pass it on to the default button, which
    // closed the chooser with the new folder's empty selection.
    if (watched == m_open_folder && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The current item may be null, which open_folder_DblClick() accepts. The key is
            // swallowed even then, so it does not reach the OK button.
            open_folder_DblClick(m_open_folder->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfrm_open::open_drive_Change(int index)
{
    if (index >= 0 && showFolder(m_open_drive->itemData(index).toString()))
        return;
    // A drive that is not ready: the lists keep theirs, and the box shows it again.
    showWhereWeAre();
}

// showFolder() clears the list and with it deletes this item. The path is copied out first, and
// the item must not be used afterwards.
void Tfrm_open::open_folder_DblClick(QListWidgetItem *item)
{
    if (item)
        showFolder(item->data(folderPathRole).toString());
}

void Tfrm_open::open_file_Click()
{
    // Cleared before anything else, so the picture of the last skin does not stay beside a file
    // that has none.
    m_open_preview->clear();
    const QList<QListWidgetItem *> selected = m_open_file->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    m_open_edtFile->setText(name);
    const QString path = QDir(m_folder).filePath(name);
    // The check boxes are read at the moment of selection. Ticking one later does nothing for the
    // file already selected, until another selection.
    if (m_open_mci->isChecked())
        playFile(path);
    // Lower-cased first, so "A.HM1" counts as a skin too.
    if (m_open_skin->isChecked() && name.toLower().endsWith(u".hm1"))
        showSkinPreview(path);
}

void Tfrm_open::open_filter_Change()
{
    listFiles();
}

bool Tfrm_open::showFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Both checks come before m_folder or a list is touched; callers rely on a false result
    // leaving the display as it was.
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return false;
    // Absolute and clean, without a closing slash except for the root itself. The prefix test in
    // showWhereWeAre() depends on this form.
    m_folder = QDir::cleanPath(dir.absolutePath());

    m_open_folder->clear();
    if (!dir.isRoot()) {
        auto *up = new QListWidgetItem(u".."_s, m_open_folder);
        // In "/home/a" this becomes "/home/a/..", cleaned to "/home". The root gets no such row.
        up->setData(folderPathRole, QDir::cleanPath(m_folder + u"/.."_s));
    }
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : folders) {
        auto *item = new QListWidgetItem(name, m_open_folder);
        item->setData(folderPathRole, dir.filePath(name));
    }
    showWhereWeAre();
    listFiles();
    return true;
}

void Tfrm_open::showWhereWeAre()
{
    m_open_edtFolder->setText(QDir::toNativeSeparators(m_folder));
    // The drive that holds the folder most closely; none when no drive holds it.
    int holder = -1;
    qsizetype longest = -1;
    for (int i = 0; i < m_open_drive->count(); ++i) {
        const QString root = QDir::cleanPath(QDir(m_open_drive->itemData(i).toString()).absolutePath());
        // The slash is added so that only whole folder names match: the drive "/mnt/a" holds
        // "/mnt/a/x" but not "/mnt/ab". The root "/" already ends in one.
        const bool holds = m_folder == root || m_folder.startsWith(root.endsWith(u'/') ? root : root + u'/');
        // With the drives "/" and "/mnt/a", the folder "/mnt/a/x" fits both; the lengths 1 and 6
        // decide for "/mnt/a". Between equal roots the first one stays.
        if (holds && root.size() > longest) {
            longest = root.size();
            holder = i;
        }
    }
    // Without the blocker the new index would call open_drive_Change(), which would jump from the
    // folder just shown to the top of its drive.
    const QSignalBlocker blocker(m_open_drive);
    m_open_drive->setCurrentIndex(holder);
}

void Tfrm_open::listFiles()
{
    const int index = m_open_filter->currentIndex();
    // The index is -1 while the box is empty; the matcher then gets an empty pattern list.
    const FileNameMatcher matcher(index >= 0 && size_t(index) < m_filters.size() ? m_filters[size_t(index)].patterns
                                                                                  : QStringList());
    QStringList shown;
    for (const QString &name : QDir(m_folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (matcher.matches(name))
            shown.append(name);
    }
    m_open_file->clear();
    m_open_file->addItems(shown);
    // The old name belonged to the old list. Left standing, enteredFile() would look it up in the
    // new folder.
    m_open_edtFile->clear();
}

void Tfrm_open::playFile(const QString &path)
{
    // Set before the attempt, so closePlayer() also looks after a player whose open or play
    // failed.
    m_playerUsed = true;
    if (m_player.open(path) && m_player.play())
        return;
    // A file that opened but will not play is let go; a failure is not reported.
    if (!m_player.fileName().isEmpty())
        m_player.close();
}

void Tfrm_open::showSkinPreview(const QString &path)
{
    const std::optional<SkinPreview> preview = readSkinPreview(path);
    // The panel stays empty for a skin that cannot be read, since open_file_Click() has cleared it
    // already.
    if (!preview)
        return;
    // The panel's own background colour goes into the picture, and the size is the area inside the
    // frame.
    const QRgb background = m_open_preview->palette().color(m_open_preview->backgroundRole()).rgb();
    const QImage image =
        skinPreviewImage(preview->background, preview->transparencyMode, m_open_preview->contentsRect().size(), background);
    m_open_preview->setPixmap(QPixmap::fromImage(image));
}

void Tfrm_open::closePlayer()
{
    // A player this chooser has not touched may hold a file of the caller's and is left alone.
    if (m_playerUsed && !m_player.fileName().isEmpty())
        m_player.close();
    m_playerUsed = false;
}

std::optional<QString> Tfrm_open::enteredFile() const
{
    const QString text = m_open_edtFile->text();
    if (text.isEmpty())
        return std::nullopt;
    // A bare name is looked up in the current folder and an absolute path stands for itself. In
    // "/home/a", "../b.str" becomes "/home/b.str".
    const QString path = QDir::cleanPath(QDir(m_folder).absoluteFilePath(text));
    const QList<QListWidgetItem *> selected = m_open_file->selectedItems();
    // A selected row whose name is unchanged in the edit is taken without asking the disk again; a
    // typed name must belong to an existing file.
    if (!selected.isEmpty() && selected.first()->text() == text)
        return path;
    if (QFileInfo(path).isFile())
        return path;
    return std::nullopt;
}

FileChooserResult runFileChooser(const FileChooserOpening &opening, MediaPlayer &player, QWidget *parent)
{
    Tfrm_open chooser(opening, player, parent);
    // The return code is not needed: after Cancel chosen() has no path but still carries the check
    // boxes.
    chooser.exec();
    return chooser.chosen();
}

} // namespace hv
