/*
 * Prepares the skin and the input of each frame. Loading picks the built-in skin or the named
 * file's and tints either one before handing it out; each frame then combines the reading, the
 * settings and the passing state.
 */
#include "clock/core/face/clockface.h"

#include "clock/core/face/skinadjustment.h"
#include "skin/file/skinloader.h"
#include "skin/model/defaultskin.h"

namespace hv {

std::optional<FaceSkin> loadFaceSkin(const QString &skinFile, const Settings &settings)
{
    FaceSkin face;
    if (skinFile.isEmpty()) {
        std::optional<SkinModel> builtin = buildDefaultSkin();
        if (!builtin)
            return std::nullopt;
        face.skin = std::move(*builtin);
    } else {
        std::optional<SkinLoad> load = loadSkinFile(skinFile);
        if (!load)
            return std::nullopt;
        face.skin = std::move(load->model);
        // The loader can return a usable model together with a reason, so a refusal does not make
        // this function fail.
        face.refusal = load->reason;
    }
    tintFace(face.skin, settings);
    return face;
}

void tintFace(SkinModel &skin, const Settings &settings)
{
    applyBackgroundTint(skin, backgroundAdjustment(settings));
    applyCharacterTint(skin, characterAdjustment(settings));
}

FrameInput faceInput(const ClockReading &reading, int tickInSecond, const Settings &settings, const FaceState &state)
{
    FrameInput input;
    input.reading = reading;
    input.tickInSecond = tickInSecond;
    // Fills part of input.buttons; the countdown state goes into the same struct afterwards.
    applyFrameSettings(input, settings);
    input.buttons.countdownState = state.countdownState;
    input.countdownSeconds = state.countdownSeconds;
    input.cursor = state.cursor;
    input.pressed = state.pressed;
    return input;
}

} // namespace hv
