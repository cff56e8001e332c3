#include "clock/platform/systemterminationsource.h"

namespace hv {

// Elsewhere the session ends the clock through its windows' close events.
SystemTerminationSource::SystemTerminationSource(QObject *parent)
    : TerminationSource(parent)
{
}

SystemTerminationSource::~SystemTerminationSource() = default;

} // namespace hv
