#pragma once

#include <QWidget>

class QLineEdit;

namespace hv {

class OptionsServices;
struct Settings;

// The language file of the clock and its dialogs.
class LanguagePage : public QWidget
{
public:
    LanguagePage(OptionsServices &services, QWidget *parent);

    // A language file that no longer exists is forgotten: the edit stays empty.
    void load(Settings &settings);
    void takeOver(Settings &settings) const;

private:
    QLineEdit *m_lang_edtFile;
};

} // namespace hv
