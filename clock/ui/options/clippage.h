#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace hv {

class NumberEdit;
class OptionsServices;
struct Settings;

// The clipboard page of the options dialog: whether the history is kept, how many entries, the
// picture size and the three options. It edits copies; the settings change only at OK, except
// Delete, which clears the clock's history at once.
//
//     page.load(settings);      // the dialog is being shown
//     page.pageShown();         // with the other pages' show handlers, and on each page switch
//     page.pageHidden();        // leaving the page
//     page.takeOver(settings);  // OK; the caller then compacts the history to the new count
class ClipboardPage : public QWidget
{
    Q_OBJECT

public:
    explicit ClipboardPage(OptionsServices &services, QWidget *parent = nullptr);

    void load(const Settings &settings);
    // The working count and picture size into their edits.
    void pageShown();
    // And back out of them.
    void pageHidden();
    // The edits as they stand (a text that is no number gives 10 and 48), and the four flags,
    // whether or not the group is enabled.
    void takeOver(Settings &settings) const;

private:
    void clip_chkUseClick();
    void clip_btnForClick();
    void clip_btnDelClick();

    OptionsServices &m_services;
    QLabel *m_clip_lblTitle;
    QCheckBox *m_clip_chkUse;
    QGroupBox *m_clip_grpRec;
    QLabel *m_clip_lblRecCount1;
    NumberEdit *m_clip_edtRecCount;
    QLabel *m_clip_lblRecCount2;
    QLabel *m_clip_lblRecSize1;
    NumberEdit *m_clip_edtRecSize;
    QLabel *m_clip_lblRecSize2;
    QCheckBox *m_clip_chkRecText;
    QCheckBox *m_clip_chkRecBitmap;
    QCheckBox *m_clip_chkRecLength;
    QPushButton *m_clip_btnFor;
    QPushButton *m_clip_btnDel;
    // Working copies while the page is hidden.
    int m_recCount = 10;
    int m_recSize = 48;
};

} // namespace hv
