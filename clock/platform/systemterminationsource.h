#pragma once

#include "clock/platform/terminationsource.h"

class QSocketNotifier;

namespace hv {

// The system's termination requests (SIGTERM and SIGINT on Unix), delivered on the window
// thread instead of ending the program mid-tick. One at a time per program.
class SystemTerminationSource : public TerminationSource
{
    Q_OBJECT

public:
    explicit SystemTerminationSource(QObject *parent = nullptr);
    ~SystemTerminationSource() override;

private:
    QSocketNotifier *m_notifier = nullptr; // child of this object
};

} // namespace hv
