/*
 * Answers questions about the screens from a list of rectangles that a test can replace at any
 * time. Nothing is cached, so each answer follows the list as it stands.
 */
#pragma once

#include "clock/platform/screeninfo.h"

#include <QList>

namespace hv {

// A monitor layout given by its screens; the first is the primary one.
class FakeScreenInfo final : public ScreenInfo
{
public:
    struct Screen
    {
        QRect geometry;
        QRect workArea;
    };

    // The default work area is 40 pixels shorter than the monitor (1080 less 1040), as with a
    // taskbar along the bottom.
    explicit FakeScreenInfo(QList<Screen> screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}})
        : m_screens(std::move(screens))
    {
    }

    void setScreens(QList<Screen> screens) { m_screens = std::move(screens); }
    void setDisplayScale(double scale) { m_displayScale = scale; }

    int monitorCount() const override { return int(m_screens.size()); }
    QRect virtualDesktop() const override
    {
        QRect united;
        // The null rectangle at the start adds nothing: united() then returns the other one.
        for (const Screen &s : m_screens)
            united = united.united(s.geometry);
        return united;
    }
    // value(0) on an empty list gives a default Screen, hence a size of 0 x 0 rather than an
    // access out of range.
    QSize screenSize() const override { return m_screens.value(0).geometry.size(); }
    QRect workArea() const override { return m_screens.value(0).workArea; }
    QRect workAreaAt(QPoint point) const override
    {
        for (const Screen &s : m_screens) {
            if (s.geometry.contains(point))
                return s.workArea;
        }
        // A point outside every monitor gets the primary one's work area.
        return workArea();
    }
    double displayScale() const override { return m_displayScale; }

private:
    QList<Screen> m_screens;
    double m_displayScale = 1.0;
};

} // namespace hv
