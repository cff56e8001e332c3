#pragma once

#include "clock/core/options/launcherpagemodel.h"
#include "clock/ui/launchericons.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hv {

class OptionsServices;

// The launcher page of the options dialog: the dialog's copy of the launcher list, edited with
// the buttons, reordered by dragging inside the list and filled by files dropped on it. The
// decisions are LauncherPageModel's; this page shows them.
//
//     page.load(launcher.entries());           // the dialog is being shown
//     launcher.setEntries(page.entries());     // OK
class LauncherPage : public QWidget
{
    Q_OBJECT

public:
    explicit LauncherPage(OptionsServices &services, QWidget *parent = nullptr);

    // A copy of the entries; the selection index and the drag start afresh.
    void load(const QStringList &entries);
    QStringList entries() const { return m_model.entries(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void laun_edtFileChange();
    void laun_inputClick();
    void laun_btnAddClick();
    void laun_listClick(int row);

    // The list's own mouse rule for reordering.
    bool listMouse(QEvent *event);
    // Files from the desktop.
    bool listDrop(QEvent *event);
    void showChange(const LauncherPageChange &change);
    void showEntries();

    OptionsServices &m_services;
    LauncherPageModel m_model;
    LauncherIcons m_icons;
    bool m_showingEntries = false; // the list's own changes are no clicks

    QLabel *m_laun_lblTitle;
    QFrame *m_laun_shpFrame1;
    QFrame *m_laun_shpFrame2;
    QListWidget *m_laun_list;
    QLineEdit *m_laun_edtFile;
    QPushButton *m_laun_input;
    QPushButton *m_laun_clear;
    QPushButton *m_laun_btnAdd;
    QPushButton *m_laun_btnDel;
    QPushButton *m_laun_btnAll;
    QPushButton *m_laun_btnUp;
    QPushButton *m_laun_btnDown;
    QLabel *m_laun_lblCount;
    QLabel *m_laun_lblIcon;
    QLabel *m_laun_imgIcon;
};

} // namespace hv
