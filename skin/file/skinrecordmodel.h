#pragma once

#include "skin/file/skinfile.h"
#include "skin/model/skinmodel.h"

#include <array>
#include <optional>

namespace hv {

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

// The fields and the transparency mode of a record given their meaning; pictures are left null
// and markers and load state are left as they are.
void applySkinRecordFields(const SkinFileRecord &record, SkinModel &model);

// Every picture of the model as a 24-bit bitmap file; empty for a null picture.
SkinPictureBytes encodeSkinPictures(const SkinModel &model);

} // namespace hv
