#pragma once

#include "clock/core/settings/settings.h"
#include "common/clockreading.h"
#include "skin/model/countdownstate.h"
#include "skin/model/skinmodel.h"
#include "skin/render/framecomposer.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace hv {

// The clock's face: the skin it shows and what each frame is drawn from. The clock window and
// `hvskin render` both draw through here, so whatever the face gains shows in both at once.

struct FaceSkin
{
    SkinModel skin; // tinted by the settings
    // Why the named file gave way to the built-in skin; empty when it was taken or none named.
    QString refusal;
};

// The skin of the file (empty: the built-in skin), the built-in skin instead of a file that is
// missing or damaged, tinted by the settings. Nothing only when the built-in pictures are
// missing from the program.
std::optional<FaceSkin> loadFaceSkin(const QString &skinFile, const Settings &settings);

// Recolours the skin's tinted copies after the colour settings changed.
void tintFace(SkinModel &skin, const Settings &settings);

// What a frame shows besides the time, the settings and the skin.
struct FaceState
{
    CountdownState countdownState = CountdownState::Stopped;
    int countdownSeconds = 0;
    QPoint cursor{-1, -1}; // outside the window: no hover
    std::array<int, skinButtonCount> pressed{};
};

FrameInput faceInput(const ClockReading &reading, int tickInSecond, const Settings &settings, const FaceState &state);

} // namespace hv
