#pragma once

#include "clock/platform/sessioncontrol.h"

#include <QStringList>

namespace hv {

// Ends nothing: records "log off", "restart" and "shut down", and answers with `accepts`.
class FakeSessionControl final : public SessionControl
{
public:
    bool logOff() override { return record(QStringLiteral("log off")); }
    bool restart() override { return record(QStringLiteral("restart")); }
    bool shutDown() override { return record(QStringLiteral("shut down")); }

    QStringList requests;
    bool accepts = true;

private:
    bool record(const QString &request)
    {
        requests.append(request);
        return accepts;
    }
};

} // namespace hv
