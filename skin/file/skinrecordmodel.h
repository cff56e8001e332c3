#pragma once

#include "skin/file/skinfile.h"
#include "skin/model/skinmodel.h"

#include <array>
#include <optional>

namespace hv {

using SkinPictureBytes = std::array<QByteArray, skinFilePictureCount>;

// The model field a picture slot of the file fills, in file order: backgrounds 0-9, digit sets,
// string sets, hand pictures, button pictures. The tinted copy is null for hand pictures.
struct SkinPictureSlot
{
    QImage *picture;
    QImage *tinted;
};
SkinPictureSlot skinPictureSlot(SkinModel &model, int index);
// "background 3", "button picture 12": for messages.
QString skinPictureSlotName(int index);

// The numbers and texts of a record given their meaning; pictures are left null and markers
// and load state are left as they are.
void applySkinRecordFields(const SkinFileRecord &record, SkinModel &model);

// A record of the model's numbers and texts, with a fresh random marker in all six copies and
// the given picture bytes. Colours are stored as their red, green and blue bytes.
SkinFileRecord skinRecordFromModel(const SkinModel &model, const SkinPictureBytes &pictures);

// Every picture of the model as a 24-bit bitmap file; empty for a null picture.
SkinPictureBytes encodeSkinPictures(const SkinModel &model);

} // namespace hv
