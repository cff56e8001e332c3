#include "skin/render/halfsecond.h"

#include "skin/render/digitaldisplays.h"

namespace hv {

namespace {

bool hasColonToken(QStringView format)
{
    bool found = false;
    forEachFormatToken(format, [&found](QStringView token) { found = found || token == u"::"; });
    return found;
}

} // namespace

bool secondHalfCanDiffer(const SkinModel &skin, const FrameInput &input)
{
    if (scheduledBackground(skin, halfSecondCount(input.reading, 0))
        != scheduledBackground(skin, halfSecondCount(input.reading, 5)))
        return true;
    if (input.colonFrash != 1)
        return false;
    // Modes that hide under a countdown are still counted: waking once too often costs little.
    for (int k = 0; k < digitDisplayCount; ++k) {
        if (skin.digitMode[size_t(k)] != 0 && hasColonToken(skin.digitFormat[size_t(k)]))
            return true;
    }
    return false;
}

} // namespace hv
