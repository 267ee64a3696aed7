/*
 * Raises real signals in the test process to check when the callback given to TerminationSignals
 * runs, and which handlers stand during and after that object's life.
 */
#include "platform/startup/desktop/TerminationSignals.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// With a null new action, sigaction only reports the current handler and changes nothing.
void (*handlerOf(int signal))(int) {
    struct sigaction action = {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

TEST(TerminationSignals, EachSignalIsHandledByTheEventLoopThenTheDefaultReturns) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int handled = 0;
        {
            const TerminationSignals watch([&] { ++handled; });
            ASSERT_EQ(std::raise(signal), 0);
            // Nothing runs inside the signal handler; the event pump runs the rest.
            EXPECT_EQ(handled, 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return handled > 0; }, 2000));
            EXPECT_EQ(handled, 1);
        }
        EXPECT_EQ(handlerOf(signal), SIG_DFL);
    }
}

TEST(TerminationSignals, SignalIgnoredAtTheStartStaysIgnored) {
    std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
    {
        const TerminationSignals watch([] {});
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    // Handlers belong to the whole process, so the default is put back for later tests.
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
