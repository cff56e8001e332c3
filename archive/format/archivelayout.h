#pragma once

#include "skin/file/skinfile.h"
#include "skin/file/skinpicturegroups.h"

#include <QByteArray>

#include <array>
#include <numeric>
#include <span>

namespace hv {

// One archived skin: its file name (without folder) and the items of its main skin file.
struct ArchiveSkin
{
    QByteArray name;
    SkinFileRecord record;

    bool operator==(const ArchiveSkin &) const = default;
};

// The rows of an archive that hold runs of one flat array of the skin file record. Each run is
// one row: every skin gives that many values before the next skin's turn.
namespace archiverows {

inline constexpr std::array<int, 8> metricRuns{9, 6, 3, 3, 3, 3, 3, 3};
inline constexpr std::array<int, 7> textRuns{6, 3, 3, 3, 3, 3, 1};
inline constexpr std::array<int, 21> numberRuns{6, 3, 3, 1, 9, 10, 6, 3, 1, 10, 27,
                                                27, 27, 27, 27, 27, 12, 6, 6, 2, 18};
// The pictures keep the skin file's groups.
inline constexpr std::array<int, skinPictureGroups.size()> pictureRuns = [] {
    std::array<int, skinPictureGroups.size()> runs{};
    for (size_t g = 0; g < runs.size(); ++g)
        runs[g] = skinPictureGroups[g].count;
    return runs;
}();

constexpr int sum(std::span<const int> runs)
{
    return std::accumulate(runs.begin(), runs.end(), 0);
}
static_assert(sum(metricRuns) == skinFileMetricCount);
static_assert(sum(textRuns) == skinFileTextCount);
static_assert(sum(numberRuns) == skinFileNumberCount);
static_assert(sum(pictureRuns) == skinFilePictureCount);

// Calls visit(skinIndex, firstIndex, count) row by row, then skin by skin within the row.
template<typename Visit>
bool forEachRun(std::span<const int> runs, qsizetype skinCount, Visit &&visit)
{
    int first = 0;
    for (const int count : runs) {
        for (qsizetype skin = 0; skin < skinCount; ++skin) {
            if (!visit(skin, first, count))
                return false;
        }
        first += count;
    }
    return true;
}

} // namespace archiverows

} // namespace hv
