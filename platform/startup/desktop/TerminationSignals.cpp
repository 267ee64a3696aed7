/*
 * Turns termination signals into an ordinary call from the Qt event loop. Little is allowed inside
 * a signal handler, so it only sends a byte through a socket pair; a notifier on the other end
 * then wakes the loop, which calls the given function. The socket pair is global, so one object at
 * a time may use it.
 */
#include "platform/startup/desktop/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array caught{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the notifier.
int signalSocket[2] = {-1, -1};

extern "C" void noteSignal(int) {
    // The interrupted code may be about to read errno, which send can change.
    const int savedErrno = errno;
    const char byte = 1;
    // Never blocks: with the socket full, a signal is already waiting to be read.
    [[maybe_unused]] const ssize_t written =
        ::send(signalSocket[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : caught) {
        struct sigaction previous = {};
        // A signal ignored from the start, as nohup does with SIGHUP, stays ignored.
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Handlers go before the sockets close, so that none writes to a closed descriptor.
    for (int signal : caught) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == noteSignal)
            ::sigaction(signal, &action, nullptr);
    }
    delete notifier_;
    for (int& fd : signalSocket) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::readSignals() {
    char bytes[16];
    // Signals that arrived together are drained together and give one call.
    while (::recv(signalSocket[1], bytes, sizeof bytes, MSG_DONTWAIT) > 0) {
    }
    if (onSignal_)
        onSignal_();
}
