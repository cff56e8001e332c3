#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace hv {

class OptionsServices;
struct Settings;

// The main skin file with a summary of its head, and the two colour changes.
class SkinPage : public QWidget
{
public:
    SkinPage(OptionsServices &services, QWidget *parent);

    // A skin file that no longer exists is forgotten: the edit stays empty.
    void load(Settings &settings);
    void takeOver(Settings &settings) const;

private:
    void skin_edtMain_Change();

    OptionsServices &m_services;
    QLineEdit *m_skin_edtMain;
    QLabel *m_skin_lblMain1;
    QLabel *m_skin_lblMain2;
    QLabel *m_skin_lblMain3;
};

} // namespace hv
