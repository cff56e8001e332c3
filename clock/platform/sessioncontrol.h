#pragma once

namespace hv {

// Ends the user's session or the machine's run. Each says whether the request was accepted; a
// refusal (no right to do it, no session manager) is not an error the user is told about.
class SessionControl
{
public:
    virtual ~SessionControl() = default;
    virtual bool logOff() = 0;
    virtual bool restart() = 0;
    virtual bool shutDown() = 0;
};

} // namespace hv
