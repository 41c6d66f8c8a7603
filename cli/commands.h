// The commands of talvorin-cli. Each lives in its own file and returns the exit status:
// 0 done, 1 a missing or damaged program file, 2 refused input or a malformed command line.
#pragma once

#include <string>

namespace talvorin::cli {

struct Command {
    const char* name;
    const char* synopsis;               // one line for --help
    const char* help;                   // the options, for --help
    int (*run)(int argc, char** argv);  // argv[0] is the command name
};

// The commands that are built, in the order --help lists them.
extern const Command kCommands[];
extern const int kCommandCount;

// Prints the help of the command named `name` on standard output; returns 0.
int PrintCommandHelp(const char* name);

// One function per command, each defined in its own cmd_NAME.cpp.
int RunVersion(int argc, char** argv);
int RunCast(int argc, char** argv);       // cmd_cast.cpp
int RunOptions(int argc, char** argv);    // cmd_options.cpp
int RunOrbs(int argc, char** argv);       // cmd_options.cpp
int RunWheel(int argc, char** argv);      // cmd_wheel.cpp
int RunAspects(int argc, char** argv);    // cmd_aspects.cpp
int RunReport(int argc, char** argv);     // cmd_report.cpp
int RunElect(int argc, char** argv);      // cmd_elect.cpp
int RunPlace(int argc, char** argv);      // cmd_place.cpp
int RunPrintText(int argc, char** argv);  // cmd_print_text.cpp

// The program folder a command reads when no --folder is given: the folder of this executable
// when it holds the program files, else the user's folder of an installed copy.
std::string DefaultProgramFolder();

}  // namespace talvorin::cli
