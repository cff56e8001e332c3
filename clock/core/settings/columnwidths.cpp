/*
 * Keeps the column widths of the timer lists as numbered integers in an INI file in the data
 * folder. Reading and storing both walk the columns through forEachColumn, so they agree on the
 * key names. A listColumn other than 1 turns the file off: reading then gives the defaults and
 * storing deletes it.
 */
#include "clock/core/settings/columnwidths.h"

#include "common/inidocument.h"

#include <QDir>
#include <QFile>

namespace hv {

namespace {

constexpr QStringView section = u"ctrls";

// Calls visit(key, width) for the lists' columns in file order; Widths may be const.
template<typename Widths, typename Visit>
void forEachColumn(Widths &widths, Visit &&visit)
{
    const auto each = [&](TimerPageKind page, auto &list) {
        // With the prefix tmr, the third column's key is tmr_listW2.
        const QString stem = timerPageSpec(page).prefix.toString() + QStringLiteral("_listW");
        for (size_t i = 0; i < list.size(); ++i)
            visit(stem + QString::number(i), list[i]);
    };
    each(TimerPageKind::Standard, widths.standard);
    each(TimerPageKind::Periodical, widths.periodical);
    each(TimerPageKind::Schedule, widths.schedule);
}

QString widthsPath(const QString &dataDir)
{
    return QDir(dataDir).filePath(columnWidthsFileName.toString());
}

} // namespace

ColumnWidths readColumnWidths(const QString &dataDir, int listColumn, const ColumnWidths &defaults)
{
    const QString path = widthsPath(dataDir);
    if (listColumn != 1 || !QFile::exists(path))
        return defaults;
    const IniDocument ini = IniDocument::load(path);
    ColumnWidths widths = defaults;
    // width still holds its default here, so it serves as its own fallback.
    forEachColumn(widths, [&](const QString &key, int &width) { width = ini.readInt(section, key, width); });
    return widths;
}

bool storeColumnWidths(const QString &dataDir, const ColumnWidths &widths, int listColumn, bool languageChanged)
{
    const QString path = widthsPath(dataDir);
    // A file that is already absent counts as success.
    if (listColumn != 1 || languageChanged)
        return !QFile::exists(path) || QFile::remove(path);
    IniDocument ini = IniDocument::load(path);
    forEachColumn(widths, [&](const QString &key, int width) { ini.writeInt(section, key, width); });
    return ini.save(path);
}

} // namespace hv
