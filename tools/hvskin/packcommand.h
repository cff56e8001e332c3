#pragma once

#include <QString>
#include <QStringList>

namespace hv {

// `hvskin pack OUT.hvm SKIN.hm1... [--prompt TEXT] [--label TEXT]` and
// `hvskin unpack ARCHIVE.hvm FOLDER --user TEXT`: the packer's and the unpacker's work without
// their windows. Exit code 0 on success; 1 when they refuse, with the program's own message;
// 2 for arguments that make no sense, with a message in English.
int runPack(const QStringList &arguments, QString *message);
int runUnpack(const QStringList &arguments, QString *message);

inline constexpr char packUsage[] = "       hvskin pack OUT.hvm SKIN.hm1... [--prompt TEXT] [--label TEXT]\n"
                                    "       hvskin unpack ARCHIVE.hvm FOLDER --user TEXT\n";

} // namespace hv
