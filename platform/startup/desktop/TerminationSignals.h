#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a session manager, kill, Ctrl+C in the terminal that
// started the program, the terminal closing) into a call of `onSignal` on the thread that
// made this object, from its event loop or from any event pump. The signal handler only
// writes a byte to a socket, the one thing a handler may safely do; the socket's notifier
// does the rest. A signal that was ignored when the program started (nohup, a background
// job) stays ignored. One instance at a time; the default handling returns when it goes.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignals();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
