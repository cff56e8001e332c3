#pragma once

#include "skin/file/skinfile.h"

#include <array>

namespace hv {

// One group of picture slots of a main skin file. The groups follow each other in file order,
// each after its own copy of the marker; the archive keeps one row per group.
struct SkinPictureGroup
{
    int count;
    const char *fileItem;  // in parse messages: "digit pictures"
    const char *slotName;  // one slot, for people: "digit set 2"
    int firstNumber;       // the number people give the group's first slot
    const char *fieldName; // the model's array, as `hvskin info` names it
    int first = 0;         // the group's first slot; filled in below
};

inline constexpr std::array<SkinPictureGroup, skinFileLaterMarkerCount> skinPictureGroups = [] {
    std::array<SkinPictureGroup, skinFileLaterMarkerCount> groups{{
        {10, "background pictures", "background", 0, "background"},
        {3, "digit pictures", "digit set", 1, "digitImage"},
        {3, "string pictures", "string set", 1, "stringImage"},
        {3, "hand pictures", "hand picture", 1, "handImage"},
        {13, "button pictures", "button picture", 1, "buttonImage"},
    }};
    int first = 0;
    for (SkinPictureGroup &group : groups) {
        group.first = first;
        first += group.count;
    }
    return groups;
}();
static_assert(skinPictureGroups.back().first + skinPictureGroups.back().count == skinFilePictureCount);

// Where a slot lies: its group and its place within the group.
struct SkinPictureSlotIndex
{
    int group;
    int offset;
};

constexpr SkinPictureSlotIndex skinPictureSlotIndex(int slot)
{
    int group = 0;
    while (group + 1 < int(skinPictureGroups.size()) && slot >= skinPictureGroups[size_t(group + 1)].first)
        ++group;
    return {group, slot - skinPictureGroups[size_t(group)].first};
}

} // namespace hv
