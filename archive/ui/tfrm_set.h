#pragma once

#include <QByteArray>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hv {

class ArchiveDialogs;

// The unpacker wizard: introduction, archive, the user's text, output folder, closing page.
class Tfrm_set : public QWidget
{
    Q_OBJECT

public:
    Tfrm_set(ArchiveDialogs &dialogs, const QString &initialFolder, QWidget *parent = nullptr);

    int step() const { return m_step; }
    // Step 1 with the archive filled in, then Next: on step 2 when its header is taken.
    void startWithArchive(const QString &path);

public Q_SLOTS:
    void set_btnNext_Click();
    void set_btnBack_Click();
    void set_btn1_Click();

private:
    void buildControls();
    void showStep(int step);
    // The header check of the remembered archive; false when it was refused (and said so).
    bool checkHeader();
    void nextFromArchive();
    void nextFromUserText();
    void nextFromFolder();
    void showError(const QString &text);

    ArchiveDialogs &m_dialogs;
    int m_step = 0;
    QString m_archivePath;
    QString m_promptLine; // what step 2 shows above the edit
    QByteArray m_label;
    QString m_typedText; // the user text as typed in step 2
    QString m_outputFolder;

    QLabel *m_lblTitle = nullptr;
    QLabel *m_lbl1 = nullptr;
    QLabel *m_lbl2 = nullptr;
    QLabel *m_lbl3 = nullptr;
    QLineEdit *m_edt1 = nullptr;
    QLineEdit *m_edt2 = nullptr;
    QPushButton *m_btn1 = nullptr;
    QPushButton *m_btnBack = nullptr;
    QPushButton *m_btnNext = nullptr;
};

} // namespace hv
