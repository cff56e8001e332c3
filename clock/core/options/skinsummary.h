#pragma once

#include <QString>

namespace hv {

// The three lines the skin page shows about the main skin file in its edit.
struct SkinSummary
{
    QString label1;
    QString label2;
    QString label3;

    bool operator==(const SkinSummary &) const = default;
};

// An empty path gives "1.", "2." and "3.". Otherwise the file's head (items 1-7) is read and
//     label 1 = "1. " + msg11 + " " + version 1 + "." + version 2 + "    " + msg12 + " " + credit
//     label 2 = "2. "
//     label 3 = "3. " + user text
// with msg11 and msg12 the language texts langOptSkinViewMsg11 and langOptSkinViewMsg12. A file
// that cannot be read, or ends or breaks inside its head, still gives all three lines: the items
// read before the fault fill their places and the items not reached are empty, so nothing of an
// earlier file can linger.
SkinSummary skinSummary(const QString &path, const QString &msg11, const QString &msg12);

} // namespace hv
