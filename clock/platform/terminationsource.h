#pragma once

#include <QObject>

class QSocketNotifier;

namespace hv {

// Turns SIGTERM and SIGINT (logout, `kill`, Ctrl+C) into a Qt signal on the window thread, so
// the clock closes the normal way and saves its settings instead of dying mid-tick.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr; // child of this object
};

} // namespace hv
