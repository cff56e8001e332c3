/*
 * Decides which picture a skin button shows, where it lies and which part of the picture to copy.
 * Each picture holds three frames side by side. Position and size come from a fixed reference
 * picture, so the area that is drawn and hit stays the same when the button's state changes its
 * picture.
 */
#include "skin/render/skinbuttons.h"

#include "skin/render/reach.h"

namespace hv {

ButtonImage referencePicture(SkinButton button)
{
    switch (button) {
    case SkinButton::Move: return ButtonImage::Move;
    case SkinButton::Launcher: return ButtonImage::Launcher;
    case SkinButton::Minimum: return ButtonImage::Minimum;
    case SkinButton::Start: return ButtonImage::Start;
    case SkinButton::Stop: return ButtonImage::StopOff;
    case SkinButton::Top: return ButtonImage::TopOff;
    case SkinButton::Lock: return ButtonImage::LockOff;
    case SkinButton::Opt: return ButtonImage::Opt;
    case SkinButton::End: return ButtonImage::End;
    }
    return ButtonImage::Move;
}

// A paused countdown shows Start again, while Stop follows countdownUnderWay. For Lock the flag
// works the other way round: nonzero frmMoveCheck gives LockOff.
ButtonImage shownPicture(SkinButton button, const ButtonContext &context)
{
    const CountdownState countdown = context.countdownState;
    switch (button) {
    case SkinButton::Start:
        return countdown == CountdownState::Started || countdown == CountdownState::Running ? ButtonImage::Pause
                                                                                            : ButtonImage::Start;
    case SkinButton::Stop:
        return countdownUnderWay(countdown) ? ButtonImage::StopOn : ButtonImage::StopOff;
    case SkinButton::Top:
        return context.frmTopCheck == 1 ? ButtonImage::TopOn : ButtonImage::TopOff;
    case SkinButton::Lock:
        return context.frmMoveCheck != 0 ? ButtonImage::LockOff : ButtonImage::LockOn;
    default:
        return referencePicture(button);
    }
}

QRect buttonArea(const SkinModel &skin, SkinButton button)
{
    const QImage &reference = skin.buttonPicture(referencePicture(button));
    const QPoint at = skin.position(button);
    // Out of reach gives an empty rectangle, which contains no cursor and which planButtons does
    // not stretch into.
    return rectWithinReach(at.x(), at.y(), reference.width() / 3, reference.height()).value_or(QRect());
}

QRect buttonFrameRect(const QImage &picture, ButtonFrame frame)
{
    // The third frame takes the columns a width not divisible by three leaves over.
    const int w = picture.width() / 3;
    // A width of 50 gives frames of 16, 16 and 18 columns.
    const int width = frame == ButtonFrame::Pressed ? picture.width() - 2 * w : w;
    return QRect(w * int(frame), 0, width, picture.height());
}

} // namespace hv
