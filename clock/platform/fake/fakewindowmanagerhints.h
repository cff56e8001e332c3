#pragma once

#include "clock/platform/windowmanagerhints.h"

#include <QList>

namespace hv {

// Records what was asked, in order, and changes nothing.
class FakeWindowManagerHints final : public WindowManagerHints
{
public:
    void setStaysOnTop(QWindow &, bool onTop) override { staysOnTop.append(onTop); }
    void skipTaskbar(QWindow &) override { ++skipTaskbarRequests; }
    std::optional<QPoint> placedAt(const QWindow &) override { return placed; }
    void markAsNotice(QWindow &) override { ++noticeMarks; }

    QList<bool> staysOnTop;
    int skipTaskbarRequests = 0;
    int noticeMarks = 0;
    std::optional<QPoint> placed; // what the window system would say
};

} // namespace hv
