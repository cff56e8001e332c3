#pragma once

#include <QStringList>

#include <array>

namespace hv {

// The five record lists of the clock, one text line per record. Their record formats belong to
// the timer and launcher code; here they are opaque lines.
struct RecordLists
{
    QStringList standard;
    QStringList periodical;
    QStringList schedule;
    QStringList countdown;
    QStringList launcher;

    bool operator==(const RecordLists &) const = default;
};

struct RecordListFile
{
    QStringView fileName;
    QStringList RecordLists::*list;
};

// The list files in the order they are loaded and saved.
inline constexpr std::array<RecordListFile, 5> recordListFiles{{
    {u"s001Stan.dat", &RecordLists::standard},
    {u"s001Peri.dat", &RecordLists::periodical},
    {u"s002Sche.dat", &RecordLists::schedule},
    {u"s001Cont.dat", &RecordLists::countdown},
    {u"s001Laun.dat", &RecordLists::launcher},
}};

} // namespace hv
