/*
 * Pairs presses with releases, so a skin button acts only when both happen inside its area.
 */
#include "clock/core/window/skinbuttonpresses.h"

#include "skin/render/skinbuttons.h"

namespace hv {

bool SkinButtonPresses::press(const SkinModel &skin, QPoint cursor)
{
    bool hit = false;
    for (int i = 0; i < skinButtonCount; ++i) {
        const auto button = SkinButton(i);
        if (skin.use(button) == 1 && buttonArea(skin, button).contains(cursor)) {
            // The loop goes on after a hit, so overlapping buttons are all marked.
            m_pressed[size_t(i)] = 1;
            hit = true;
        }
    }
    return hit;
}

QList<SkinButton> SkinButtonPresses::release(const SkinModel &skin, QPoint cursor)
{
    QList<SkinButton> actions;
    for (int i = 0; i < skinButtonCount; ++i) {
        const auto button = SkinButton(i);
        if (skin.use(button) == 1 && m_pressed[size_t(i)] == 1 && buttonArea(skin, button).contains(cursor))
            actions.append(button);
        // Cleared even when the button did not act; otherwise a press released elsewhere would let
        // a later release trigger it.
        m_pressed[size_t(i)] = 0;
    }
    return actions;
}

} // namespace hv
