#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace hv {

// The folder of the user guide inside a shipped-data folder.
inline constexpr QStringView guideFolderName = u"help";

// The guide page `page` ("index", "hs_create") from the help/ of the first of `folders` that has
// one to show, so the pages of one installation are kept together: its Japanese page
// (page.ja.html) when `japanese` and present, else its English page (page.html). Empty when no
// folder has the page.
QString guidePage(const QStringList &folders, QStringView page, bool japanese);

// The help/ folders guidePage looks in, for telling the user where the guide was not found.
QStringList guideFolders(const QStringList &folders);

} // namespace hv
