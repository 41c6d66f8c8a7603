// The table of built commands, in the order --help lists them.
#include <cstdio>

#include "cli/commands.h"

namespace talvorin::cli {

const Command kCommands[] = {
    {"version", "print the program's version", "  (no options)\n", RunVersion},
    {"options", "print the option table of OPTIONS.OPT as 'N value' lines",
     "  --folder DIR   the program folder (default: the folder of this executable)\n", RunOptions},
    {"orbs", "print the orb table of NATAL.ORB as 'N value' lines",
     "  --folder DIR   the program folder (default: the folder of this executable)\n"
     "  --file PATH    another orb file\n",
     RunOrbs},
};
const int kCommandCount = sizeof kCommands / sizeof kCommands[0];

int RunVersion(int, char**) {
    std::printf("TALVORIN Version 2.30\n");
    return 0;
}

}  // namespace talvorin::cli
