#include "platform/qt/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

namespace talvorin {
namespace {

TEST(TerminationSignals, ArriveAsAnEventOnTheWindowThread) {
    QObject context;
    int requests = 0;
    WhenTerminationRequested(&context, [&requests] { ++requests; });
    for (int signal : {SIGTERM, SIGHUP}) {
        const int before = requests;
        ASSERT_EQ(std::raise(signal), 0);
        QElapsedTimer waited;
        waited.start();
        while (requests == before && waited.elapsed() < 2000) QCoreApplication::processEvents();
        EXPECT_EQ(requests, before + 1) << "signal " << signal;
    }
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace talvorin
