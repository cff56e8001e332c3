#pragma once

#include "skin/model/skinmodel.h"

#include <QList>
#include <QPoint>

#include <array>

namespace hv {

// Which skin buttons are held down: a button acts only when pressed and released over it.
class SkinButtonPresses
{
public:
    // Marks every used button under the cursor; true when one was hit, so the press neither
    // drags the window nor opens the menu.
    bool press(const SkinModel &skin, QPoint cursor);
    // The buttons to run, in button order: those under the cursor that were pressed.
    // Every pressed flag is cleared.
    QList<SkinButton> release(const SkinModel &skin, QPoint cursor);

    const std::array<int, skinButtonCount> &pressed() const { return m_pressed; }

private:
    std::array<int, skinButtonCount> m_pressed{};
};

} // namespace hv
