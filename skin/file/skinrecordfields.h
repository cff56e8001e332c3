#pragma once

#include "skin/file/skinfile.h"
#include "skin/model/skinfields.h"

namespace hv {

// Items 10-21 of a main skin file (metrics, formats and styles, numbers) are a skin's fields in
// file order. One walk over them serves both directions, so the clock reads an item from the place
// the editor wrote it. Formats are stored as UTF-8; styles and numbers as they are.
void readSkinFields(const SkinFileRecord &record, SkinFields &fields);
void writeSkinFields(const SkinFields &fields, SkinFileRecord &record);

// A record of the fields: format version 1, the marker in all six copies, the transparency mode
// and the pictures given; the texts of items 4-8 are left empty.
SkinFileRecord skinRecordOf(const SkinFields &fields, qint32 transparencyMode, qint32 marker,
                            const SkinPictureBytes &pictures);

} // namespace hv
