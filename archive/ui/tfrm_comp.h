#pragma once

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hv {

class ArchiveDialogs;

// The packer's window: a list of main skin files, the two texts for the unpacker, and the button
// that packs them into one archive.
class Tfrm_comp : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tfrm_comp(ArchiveDialogs &dialogs, QWidget *parent = nullptr);

    QStringList skinFiles() const;
    // What the Add button does with the files chosen.
    void addSkinFiles(const QStringList &paths);

public Q_SLOTS:
    void main_btnAdd_Click();
    void main_btnDel_Click();
    void main_btnAll_Click();
    void main_list_Click();
    void comp_saveMain_Click();
    void menu_ver_Click();

private:
    void buildControls();
    void buildMenu();

    ArchiveDialogs &m_dialogs;
    // The entry that Delete acts on; after a build, the number of listed files.
    int m_rememberedIndex = 0;

    QLabel *m_lbl1 = nullptr;
    QLabel *m_lbl2 = nullptr;
    QLineEdit *m_edt1 = nullptr;
    QLineEdit *m_edt2 = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_btnAdd = nullptr;
    QPushButton *m_btnDel = nullptr;
    QPushButton *m_btnAll = nullptr;
    QPushButton *m_saveMain = nullptr;
};

} // namespace hv
