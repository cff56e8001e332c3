#include "skin/render/halfsecond.h"

namespace hv {

namespace {

// Formats are read in two-character tokens, at most five of them.
bool hasColonToken(QStringView format)
{
    for (qsizetype i = 0; i + 1 < format.size() && i < 10; i += 2) {
        if (format.mid(i, 2) == u"::")
            return true;
    }
    return false;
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
