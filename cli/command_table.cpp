// The table of built commands, in the order --help lists them.
#include <cstdio>

#include "cli/commands.h"

namespace talvorin::cli {

const Command kCommands[] = {
    {"version", "print the program's version", "  (no options)\n", RunVersion},
};
const int kCommandCount = sizeof kCommands / sizeof kCommands[0];

int RunVersion(int, char**) {
    std::printf("TALVORIN Version 2.30\n");
    return 0;
}

}  // namespace talvorin::cli
