#include "platform/qt/termination_signals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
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

// A modal box waits for a user; a shutdown must not. The request comes while the box's own event
// loop runs (as during start-up, before the program's main loop), and the box goes.
TEST(TerminationSignals, DismissOpenModalBoxes) {
    const QMessageBox::StandardButtons buttonSets[] = {
        QMessageBox::Ok, QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    for (const auto buttons : buttonSets) {
        QObject context;
        WhenTerminationRequested(&context, [] { DismissModalWindows(); });
        QMessageBox box(QMessageBox::Critical, "WARNING!", "already running", buttons);
        bool guardFired = false;
        // Only if the request did not end the box: the test fails instead of waiting for ever.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guardFired = true;
            box.done(0);
        });
        guard.start(5000);
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        QElapsedTimer waited;
        waited.start();
        box.exec();
        EXPECT_FALSE(guardFired) << "buttons " << buttons;
        EXPECT_LT(waited.elapsed(), 4000);
    }
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace talvorin
