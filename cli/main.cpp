// talvorin-cli: the headless door to the program's engine, files, reports and drawing.
#include <cstdio>
#include <cstring>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
    using namespace talvorin::cli;
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
        !std::strcmp(argv[1], "help")) {
        PrintHelp();
        return argc < 2 ? 2 : 0;
    }
    for (int i = 0; i < kCommandCount; ++i) {
        if (std::string(argv[1]) != kCommands[i].name) continue;
        for (int a = 2; a < argc; ++a) {
            if (!std::strcmp(argv[a], "--help")) {
                std::printf("talvorin-cli %s - %s\n\n%s", kCommands[i].name, kCommands[i].synopsis,
                            kCommands[i].help);
                return 0;
            }
        }
        return kCommands[i].run(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "talvorin-cli: unknown command '%s' (see talvorin-cli --help)\n", argv[1]);
    return 2;
}
