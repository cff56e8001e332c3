#pragma once

#include "clock/platform/sessioncontrol.h"

#include <QVariantList>

class QString;

namespace hv {

// systemd-logind on the system bus. Nothing is asked interactively: where the policy wants a
// password, the request is refused and the clock goes on.
class SystemSessionControl final : public SessionControl
{
public:
    bool logOff() override;
    bool restart() override;
    bool shutDown() override;

private:
    static bool askLogind(const QString &method, const QVariantList &arguments);
};

} // namespace hv
