#pragma once

#include <QSize>
#include <QTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace hv {

class LanguageTable;
struct Settings;

// Every setting without a page of its own, made from the custom page's table.
class CustomPage : public QWidget
{
public:
    CustomPage(const LanguageTable &language, std::function<QTime()> timeOfDay, QWidget *parent);

    // The place edits run from 0 to the screen size minus the clock window's size.
    void load(const Settings &settings, QSize screen, QSize clockWindow);
    void takeOver(Settings &settings) const;

    // The desktop session's start entry is no setting: the dialog reads and writes its file.
    void showAutostart(bool on);
    bool autostart() const;

    // The half-second refresh: the time now and corrected by the difference, while it is on.
    void refreshTimePreview();

private:
    void setPlaceRanges();
    void showBareTitles();

    const LanguageTable &m_language;
    std::function<QTime()> m_timeOfDay;
    QCheckBox *m_cus_chkTime;
    QCheckBox *m_cus_chkAutostart;
    QComboBox *m_cus_cmbZoom;
    QLabel *m_cus_lblTimeNow;
    QLabel *m_cus_lblTimeRev;
    QSize m_screen;
    QSize m_clockWindow;
};

} // namespace hv
