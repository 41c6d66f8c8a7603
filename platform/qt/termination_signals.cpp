/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call on the Qt event loop through a socket pair. The
 * handler writes a byte into one end, and a QSocketNotifier on the other end reads it and runs the
 * callback.
 */
#include "platform/qt/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace talvorin {

namespace {

// The handler may only write to a descriptor; the notifier turns that into an event.
int signalPipe[2] = {-1, -1};

void WriteSignalByte(int) {
    const char byte = 1;
    // write() is among the few calls allowed in a signal handler. Its result is ignored, because
    // one pending byte is enough to wake the notifier.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void WhenTerminationRequested(QObject* context, std::function<void()> onRequest) {
    static QSocketNotifier* notifier = nullptr;
    // The socket pair is made once per process; if it cannot be made, no handler is installed.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    delete notifier;
    notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
    // A notifier deleted along with its context clears the static pointer, so the next call does
    // not delete it twice.
    QObject::connect(notifier, &QObject::destroyed, [] { notifier = nullptr; });
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [callback = std::move(onRequest)] {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
                         if (callback) callback();
                     });
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // SA_RESTART lets system calls interrupted by the signal resume.
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

void DismissModalWindows() {
    // Each pass closes the innermost window; one that will not go is not tried again.
    QList<QPointer<QWidget>> tried;
    while (QWidget* window = QApplication::activeModalWidget()) {
        if (tried.contains(window)) break;
        tried.append(window);
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->done(QDialog::Rejected);
        } else {
            window->hide();
        }
    }
}

}  // namespace talvorin
