// talvorin-cli: the headless door to the program's engine, files, reports and drawing.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"

namespace {

void PrintHelp() {
    using talvorin::cli::kCommandCount;
    using talvorin::cli::kCommands;
    std::printf(
        "talvorin-cli - TALVORIN without its window: cast charts, read the program files\n"
        "and draw the wheel from the command line.\n\n"
        "Usage: talvorin-cli COMMAND [OPTIONS]\n"
        "       talvorin-cli --help | COMMAND --help\n\n"
        "Every command reads the program folder given by --folder DIR; by default the folder of\n"
        "this executable when the program files lie beside it, else (an installed copy) the\n"
        "user's folder $XDG_DATA_HOME/talvorin, made from the installed defaults when missing.\n"
        "Exit status: 0 done, 1 a program file missing or damaged, 2 input refused.\n\n"
        "Commands:\n");
    for (int i = 0; i < kCommandCount; ++i) {
        std::printf("  %-10s %s\n", kCommands[i].name, kCommands[i].synopsis);
    }
    for (int i = 0; i < kCommandCount; ++i) {
        std::printf("\n%s:\n%s", kCommands[i].name, kCommands[i].help);
    }
}

// A standard descriptor that the caller closed would be taken by the next file opened, and the
// output meant for it written into that file. Each is held by /dev/null opened for reading, so
// that writes to a closed standard output still fail and are reported.
void HoldClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// Output that did not arrive (a full disk, a closed pipe or descriptor) is a failure, not a
// success with part of the answer.
int CheckedOutput(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    const int error = errno;
    std::fprintf(stderr, "talvorin-cli: cannot write the output (%s)\n", std::strerror(error));
    return status == 0 ? 1 : status;
}

int Run(int argc, char** argv) {
    using namespace talvorin::cli;
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
        !std::strcmp(argv[1], "help")) {
        PrintHelp();
        return argc < 2 ? 2 : 0;
    }
    for (int i = 0; i < kCommandCount; ++i) {
        if (std::string(argv[1]) == kCommands[i].name) return kCommands[i].run(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "talvorin-cli: unknown command '%s' (see talvorin-cli --help)\n",
                 talvorin::cli::Shown(argv[1]).c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardDescriptors();
    // A reader that went away is a write error to report, not a signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    return CheckedOutput(Run(argc, argv));
}
