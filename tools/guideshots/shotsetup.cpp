/*
 * Works out where the windows' files lie in the scratch folder and fills that folder from the
 * built clock's. The path methods only join names and do not check that a file exists;
 * stockScratch() must have run before a shot opens one.
 */
#include "tools/guideshots/shotsetup.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace hv::guide {

QString ShotSetup::skinFile(const QString &skin) const
{
    return QDir(scratchDir).filePath(u"skins/"_s + skin + u".hm1"_s);
}

QString ShotSetup::demoArchive() const
{
    return QDir(scratchDir).filePath(u"skins/horvane-demo.hvm"_s);
}

QString ShotSetup::languageFile() const
{
    return QDir(scratchDir).filePath(language == Language::Japanese ? u"lang/lang_hv_japanese.str"_s
                                                                   : u"lang/lang_hv_english.str"_s);
}

bool stockScratch(const ShotSetup &setup)
{
    const QDir clock(setup.clockDir);
    const QDir scratch(setup.scratchDir);
    // Language files lie directly in the clock's folder but go into lang/, while skins keep their
    // subfolder. A missing source folder gives an empty list, which is not an error here.
    const std::pair<QString, QStringList> folders[] = {
        {u"skins"_s, QDir(clock.filePath(u"skins"_s)).entryList({u"*.hm1"_s, u"*.hvm"_s}, QDir::Files)},
        {u"lang"_s, clock.entryList({u"lang_hv_*.str"_s}, QDir::Files)}};
    for (const auto &[folder, names] : folders) {
        if (!scratch.mkpath(folder))
            return false;
        for (const QString &name : names) {
            const QString from = folder == u"lang"_s ? clock.filePath(name) : clock.filePath(folder + u'/' + name);
            // QFile::copy fails if the target exists, so the scratch folder must start out empty.
            if (!QFile::copy(from, scratch.filePath(folder + u'/' + name))) {
                std::fprintf(stderr, "hv_guideshots: cannot copy %s into %s\n", qPrintable(from),
                             qPrintable(setup.scratchDir));
                return false;
            }
        }
    }
    return true;
}

} // namespace hv::guide
