#pragma once

#include <QObject>

namespace hv {

// Asks the clock to end the normal way (settings saved): logout, `kill`, Ctrl+C.
class TerminationSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void terminationRequested();
};

} // namespace hv
