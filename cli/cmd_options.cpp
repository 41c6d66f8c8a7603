// talvorin-cli options / orbs: the option table of OPTIONS.OPT and the orb table of an orb file,
// one "N value" line per index.
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "common/program_file_names.h"
#include "common/text_file.h"
#include "dialogs/option_files.h"

namespace talvorin::cli {

namespace {

// Parses the command's --name value options; returns -1 when they are good (or 0 once the help
// was printed), else the exit status.
int ParseOptions(int argc, char** argv, const OptionNames& names, Args& args) {
    if (auto error = Args::Parse(argc, argv, 1, names, args)) {
        std::fprintf(stderr, "talvorin-cli %s: %s\n", argv[0], error->c_str());
        return 2;
    }
    if (args.HelpAsked()) return PrintCommandHelp(argv[0]);
    if (!args.Positional().empty()) {
        std::fprintf(stderr, "talvorin-cli %s: unexpected word '%s'\n", argv[0],
                     Shown(args.Positional().front()).c_str());
        return 2;
    }
    for (const std::string& name : names.valued) {
        if (args.Has(name) && args.Get(name).empty()) {
            std::fprintf(stderr, "talvorin-cli %s: --%s needs a name, not an empty word\n", argv[0],
                         name.c_str());
            return 2;
        }
    }
    return -1;
}

// The shortest text that reads back as the same single-precision value.
std::string ValueText(float value) {
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return ec == std::errc() ? std::string(buf.data(), end) : "?";
}

template <std::size_t N>
void PrintTable(const std::array<float, N>& values) {
    for (std::size_t n = 1; n < N; ++n) std::printf("%zu %s\n", n, ValueText(values[n]).c_str());
}

std::string FolderOf(const Args& args) {
    return args.Has("folder") ? args.Get("folder") : DefaultProgramFolder();
}

}  // namespace

int RunOptions(int argc, char** argv) {
    Args args;
    if (int status = ParseOptions(argc, argv, {{}, {"folder"}}, args); status >= 0) return status;
    ProgramOptions options;
    std::string error = LoadProgramOptions(FolderOf(args), options);
    if (!error.empty()) {
        std::fprintf(stderr, "talvorin-cli options: %s\n", Shown(error, std::string::npos).c_str());
        return 1;
    }
    PrintTable(options.value);
    return 0;
}

int RunOrbs(int argc, char** argv) {
    Args args;
    if (int status = ParseOptions(argc, argv, {{}, {"folder", "file"}}, args); status >= 0) {
        return status;
    }
    std::string path = args.Get("file", JoinPath(FolderOf(args), NatalOrbFileName));
    OrbTable orbs;
    std::string error = ReadOrbFile(path, orbs);
    if (!error.empty()) {
        std::fprintf(stderr, "talvorin-cli orbs: %s\n", Shown(error, std::string::npos).c_str());
        return 1;
    }
    PrintTable(orbs.value);
    return 0;
}

}  // namespace talvorin::cli
