/*
 * Turns an editor work file into a skin file from the command line. The arguments are checked
 * first, then the work file is loaded into a document and the document is exported. The result is
 * the exit status: 0 when written, 1 when loading or exporting fails, 2 for wrong arguments. The
 * message is set only when the status is not 0.
 */
#include "tools/hvskin/exportcommand.h"

#include "editor/document/skinexport.h"
#include "editor/document/workfile.h"
#include "tools/hvskin/commandline.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace hv {

int runExport(const QStringList &arguments, QString *message)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(u"o"_s, QString(), u"OUT.hm1"_s));
    if (const std::optional<QString> problem = parseCommandArguments(parser, arguments)) {
        *message = *problem;
        return 2;
    }
    const QStringList positional = parser.positionalArguments();
    // The parser accepts a missing -o and any number of file names, so both are checked here.
    if (positional.size() != 1 || !parser.isSet(u"o"_s)) {
        *message = u"export needs one work file and -o OUT.hm1"_s;
        return 2;
    }
    // Relative bitmap paths are read from the work file's folder, as in the editor.
    SkinDocument document;
    if (const WorkFileResult loaded = loadWorkFile(document, positional.first()); !loaded.ok) {
        *message = loaded.message + u'\n' + loaded.fault.detail;
        return 1;
    }
    const SkinExportResult exported = exportSkinFile(document, parser.value(u"o"_s), *QRandomGenerator::global());
    if (!exported.ok) {
        *message = exported.message + u'\n' + exported.detail;
        return 1;
    }
    return 0;
}

} // namespace hv
