#pragma once

#include "skin/model/countdownstate.h"
#include "skin/model/skinmodel.h"

#include <QRect>

namespace hv {

// What the shown picture of a skin button depends on.
struct ButtonContext
{
    CountdownState countdownState = CountdownState::Stopped;
    int frmTopCheck = 0;
    int frmMoveCheck = 1;
};

// Three frames side by side in every button picture.
enum class ButtonFrame { Normal = 0, Hover = 1, Pressed = 2 };

// The picture whose size gives the button its area.
ButtonImage referencePicture(SkinButton button);
// The picture drawn for the button in the given state.
ButtonImage shownPicture(SkinButton button, const ButtonContext &context);

// The button's area in window coordinates: its position and one frame of its reference picture;
// empty for a button far outside the face, which is neither drawn nor hit.
QRect buttonArea(const SkinModel &skin, SkinButton button);
// The source rectangle of a frame within a button picture of that width and height; the third
// frame runs to the picture's right edge.
QRect buttonFrameRect(const QImage &picture, ButtonFrame frame);

} // namespace hv
