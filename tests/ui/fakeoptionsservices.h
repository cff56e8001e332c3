#pragma once

#include "clock/core/language/languagetable.h"
#include "clock/platform/fake/fakefileicons.h"
#include "clock/ui/options/optionsservices.h"
#include "common/inidocument.h"

#include <QList>
#include <QPixmap>

// The options dialog as the pages see it: a language whose texts name their keys, notices and
// chooser calls recorded, a chosen file handed out, and the history's Delete counted.
class FakeOptionsServices final : public hv::OptionsServices
{
public:
    // The desktop draws every existing file as a plain square of this colour.
    static constexpr QRgb desktopColour = hv::FakeFileIcons::desktopColour;

    struct ChooserCall
    {
        hv::FilePurpose purpose;
        QString filter;
    };

    FakeOptionsServices()
        : m_language(hv::LanguageTable::read(hv::IniDocument::parse(
              "[opt]\r\n"
              "langOptLauncherNotAdd1=full 1\r\nlangOptLauncherNotAdd2=full 2\r\n"
              "langOptLauncherNotAdd3=full 3\r\nlangOptLauncherNotAddC=full C\r\n"
              "langOptAllTimerNotView1=empty 1\r\nlangOptAllTimerNotView21=timer line\r\n"
              "langOptAllTimerNotView22=empty 2\r\nlangOptAllTimerNotView3=empty 3\r\n"
              "langOptAllTimerNotViewC=empty C\r\n")))
    {
    }

    void useLanguage(hv::LanguageTable table) { m_language = std::move(table); }

    const hv::LanguageTable &language() const override { return m_language; }
    QDate today() const override { return date; }
    void showNotice(const hv::Notice &notice) override { notices.append(notice); }
    std::optional<QString> chooseFile(hv::FilePurpose purpose, const QString &filter) override
    {
        chooserCalls.append({purpose, filter});
        return chosen;
    }
    hv::FileIcons &fileIcons() override { return icons; }
    void clearClipboardHistory() override { ++historyCleared; }
    void testAction(const QString &action, const QString &parameter, bool message) override
    {
        tests.append(QStringLiteral("%1 %2 %3").arg(action, parameter, message ? u"message" : u"quiet"));
    }

    QDate date{2024, 2, 29}; // the clock's date, never the system's
    QList<hv::Notice> notices;
    QList<ChooserCall> chooserCalls;
    std::optional<QString> chosen; // what the chooser delivers; nothing: cancelled
    hv::FakeFileIcons icons;
    int historyCleared = 0;
    QStringList tests;

private:
    hv::LanguageTable m_language;
};
