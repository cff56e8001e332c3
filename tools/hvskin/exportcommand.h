#pragma once

#include <QString>
#include <QStringList>

namespace hv {

// `hvskin export WORK.hs1 -o OUT.hm1`: the editor's export of a work file, without its window.
// Exit code 0 on success; 1 when the work file does not load or the skin cannot be written,
// with the editor's message and the reason; 2 for arguments that make no sense.
int runExport(const QStringList &arguments, QString *message);

inline constexpr char exportUsage[] = "       hvskin export WORK.hs1 -o OUT.hm1\n";

} // namespace hv
