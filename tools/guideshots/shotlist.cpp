/*
 * Builds the table of shots that the main program lists, filters and runs. Each row pairs a file
 * name with a closure that calls one method of the clock or tool shots, so no window is opened
 * while the table is made. The demo skins come first, as found in the built clock's folder,
 * followed by the fixed shots. A row whose skin file is missing stays in the table with a reason
 * to skip it.
 */
#include "tools/guideshots/shotlist.h"

#include "tools/guideshots/clockshots.h"
#include "tools/guideshots/toolshots.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace hv::guide {

// The three fixed names are returned even when their files are missing, so that guideShots() can
// report them as skipped. With analog.hm1 and extra.hm1 in skins/, the result is analog, digital,
// daynight, extra.
QStringList guideSkins(const QString &clockDir)
{
    QStringList skins{u"analog"_s, u"digital"_s, u"daynight"_s};
    for (const QFileInfo &file : QDir(QDir(clockDir).filePath(u"skins"_s)).entryInfoList({u"*.hm1"_s}, QDir::Files,
                                                                                         QDir::Name)) {
        if (!skins.contains(file.completeBaseName()))
            skins << file.completeBaseName();
    }
    return skins;
}

std::vector<Shot> guideShots(const ShotSetup &setup)
{
    // Both objects are local and gone when the list is returned, while the shots are taken later.
    // Each closure therefore captures its own copy; a reference would dangle.
    const ClockShots clock(setup);
    const ToolShots tools(setup);
    std::vector<Shot> shots;
    for (const QString &skin : guideSkins(setup.clockDir)) {
        const QString file = setup.skinFile(skin);
        // The check looks at the built file, not at the scratch copy the shot will show, because
        // the scratch folder is not stocked yet when this runs.
        const QString built = QDir(setup.clockDir).filePath(u"skins/"_s + skin + u".hm1"_s);
        shots.push_back({u"clock-"_s + skin, [clock, file] { return clock.clock(file); },
                         QFileInfo(built).isFile() ? QString() : u"the build made no demo skin "_s + built});
    }
    shots.push_back({u"clock-menu"_s, [clock] { return clock.contextMenu(); }, {}});
    // The options dialog's pages: standard, periodical, schedule, countdown, launcher, clipboard,
    // skin, language, custom.
    const std::vector<std::pair<QString, int>> pages{{u"options-timer"_s, 0},    {u"options-signal"_s, 1},
                                                     {u"options-launcher"_s, 4}, {u"options-clip"_s, 5},
                                                     {u"options-skin"_s, 6},     {u"options-language"_s, 7},
                                                     {u"options-custom"_s, 8}};
    // The number is the page's place in the options dialog, counted from 0, so reordering the
    // dialog's pages means changing it here. Schedule (2) and countdown (3) get no shot.
    for (const auto &[name, page] : pages)
        shots.push_back({name, [clock, page] { return clock.optionsPage(page); }, {}});
    shots.push_back({u"alarm-message"_s, [clock] { return clock.alarmMessage(); }, {}});
    shots.push_back({u"launcher-menu"_s, [clock] { return clock.launcherMenu(); }, {}});
    shots.push_back({u"clip-menu"_s, [clock] { return clock.clipMenu(); }, {}});
    shots.push_back({u"setup-wizard"_s, [tools] { return tools.setupWizard(); }, {}});
    shots.push_back({u"compress"_s, [tools] { return tools.compress(); }, {}});
    shots.push_back({u"editor-main"_s, [tools] { return tools.editorMain(); }, {}});
    shots.push_back({u"editor-background"_s, [tools] { return tools.editorPart(u"skin_btnBack"_s); }, {}});
    shots.push_back({u"editor-hands"_s, [tools] { return tools.editorHands(); }, {}});
    shots.push_back({u"editor-buttons"_s, [tools] { return tools.editorPart(u"skin_btnSkey"_s); }, {}});
    shots.push_back({u"editor-preview"_s, [tools] { return tools.editorPreview(); }, {}});
    return shots;
}

} // namespace hv::guide
