// Runs a piece of a test in a child process with a time limit, so that a call that would block
// for ever (a read from a pipe with no writer) fails the test instead of hanging the suite.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace talvorin::testing {

// The child's exit status, or -1 when it was still running after `seconds` (it is then killed),
// or -2 when it ended by a signal.
inline int RunInChild(const std::function<int()>& body, int seconds = 10) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    if (child < 0) return -3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

}  // namespace talvorin::testing
