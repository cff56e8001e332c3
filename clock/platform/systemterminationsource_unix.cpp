/*
 * Turns SIGTERM and SIGINT into a Qt signal. The handler writes a byte to one end of a socket
 * pair; a notifier on the other end wakes the event loop, which reads the byte and emits the
 * request.
 */
#include "clock/platform/systemterminationsource.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace hv {

namespace {

// Written by the signal handler, read on the window thread; a handler may do no more than write.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

SystemTerminationSource::SystemTerminationSource(QObject *parent)
    : TerminationSource(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        Q_EMIT terminationRequested();
    });
    // Handlers go in last, once the pair and the notifier are ready for them.
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

SystemTerminationSource::~SystemTerminationSource()
{
    if (!m_notifier)
        return;
    // Default handling returns before the ends close, or a signal in between would write to a
    // closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace hv
