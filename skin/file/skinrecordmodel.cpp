/*
 * Ties the file's flat run of picture slots to the separate picture arrays of a SkinModel. A slot
 * index is split into group and offset, and the group picks the pair of arrays. Encoding walks the
 * slots through the same lookup, so both agree on the order. Fields take another route, through
 * readSkinFields.
 */
#include "skin/file/skinrecordmodel.h"

#include "skin/file/skinbitmap.h"
#include "skin/file/skinpicturegroups.h"
#include "skin/file/skinrecordfields.h"

#include <span>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// The model's picture arrays in the order of the file's picture groups; hand pictures have no
// tinted copy.
struct PictureArrays
{
    std::span<QImage> pictures;
    std::span<QImage> tinted;
};

std::array<PictureArrays, skinPictureGroups.size()> pictureArrays(SkinModel &m)
{
    // Must stay in the order of skinPictureGroups, since the group number indexes this list.
    return {{{m.background, m.backgroundTinted},
             {m.digitImage, m.digitImageTinted},
             {m.stringImage, m.stringImageTinted},
             {m.handImage, {}},
             {m.buttonImage, m.buttonImageTinted}}};
}

} // namespace

SkinPictureSlot skinPictureSlot(SkinModel &m, int index)
{
    // Slot 12 falls in the group that starts at 10, with offset 2: digitImage[2], named "digit set
    // 3".
    const SkinPictureSlotIndex at = skinPictureSlotIndex(index);
    const PictureArrays arrays = pictureArrays(m)[size_t(at.group)];
    Q_ASSERT(arrays.pictures.size() == size_t(skinPictureGroups[size_t(at.group)].count));
    const auto offset = size_t(at.offset);
    return {&arrays.pictures[offset], arrays.tinted.empty() ? nullptr : &arrays.tinted[offset]};
}

QString skinPictureSlotName(int index)
{
    const SkinPictureSlotIndex at = skinPictureSlotIndex(index);
    const SkinPictureGroup &group = skinPictureGroups[size_t(at.group)];
    return u"%1 %2"_s.arg(QLatin1StringView(group.slotName)).arg(group.firstNumber + at.offset);
}

void applySkinRecordFields(const SkinFileRecord &record, SkinModel &model)
{
    readSkinFields(record, model);
    model.transparencyMode = record.transparencyMode;
}

SkinPictureBytes encodeSkinPictures(const SkinModel &model)
{
    // The lookup needs a model it can give non-const pointers into; the copy shares its pixels.
    SkinModel m = model;
    SkinPictureBytes bytes;
    for (int i = 0; i < skinFilePictureCount; ++i)
        bytes[size_t(i)] = encodeSkinBitmap(*skinPictureSlot(m, i).picture);
    return bytes;
}

} // namespace hv
