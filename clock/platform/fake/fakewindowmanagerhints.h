#pragma once

#include "clock/platform/windowmanagerhints.h"

#include <QList>
#include <QStringList>

namespace hv {

// Records what was asked, in order, and changes nothing.
class FakeWindowManagerHints final : public WindowManagerHints
{
public:
    void setStaysOnTop(QWindow &, bool onTop) override
    {
        staysOnTop.append(onTop);
        asked.append(onTop ? QStringLiteral("+above") : QStringLiteral("-above"));
    }
    void setStaysBelow(QWindow &, bool below) override
    {
        staysBelow.append(below);
        asked.append(below ? QStringLiteral("+below") : QStringLiteral("-below"));
    }
    void skipTaskbar(QWindow &) override { ++skipTaskbarRequests; }
    std::optional<QPoint> placedAt(const QWindow &) override { return placed; }
    void markAsNotice(QWindow &) override { ++noticeMarks; }

    QList<bool> staysOnTop;
    QList<bool> staysBelow;
    QStringList asked; // both states in the order asked: "+above", "-below", ...
    int skipTaskbarRequests = 0;
    int noticeMarks = 0;
    std::optional<QPoint> placed; // what the window system would say
};

} // namespace hv
