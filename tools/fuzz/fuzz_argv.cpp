// libFuzzer harness: the command line of talvorin-cli. The input is split at NUL bytes into the
// words after the command name and read by the option parser of every command and by the
// casting commands' reading of the moment, the place and the choices (no file is read).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/cast_options.h"

namespace talvorin::cli {
// The harness links the option reading without the command table.
int PrintCommandHelp(const char*) {
    return 0;
}
}  // namespace talvorin::cli

namespace {

using namespace talvorin::cli;

// A message shows no control character and no word beyond its limit.
void CheckShown(const std::string& text, std::size_t longest) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) std::abort();
    }
    // Each byte becomes at most four ("\x1b"), plus the "..." of a cut word.
    if (longest != std::string::npos && text.size() > 4 * longest + 3) std::abort();
}

void ReadAsEveryCommand(int argc, char** argv) {
    const OptionNames tables[] = {
        {{}, {}},                  // version
        {{}, {"folder"}},          // options
        {{}, {"folder", "file"}},  // orbs
    };
    for (const OptionNames& names : tables) {
        Args args;
        if (auto error = Args::Parse(argc, argv, 1, names, args)) {
            CheckShown(*error, std::string::npos);
            if (error->empty()) std::abort();
        }
    }
    // cast, aspects and report, then wheel with its own options.
    const CommandOptions commands[] = {{}, {{"european"}, {"out", "size"}, nullptr}};
    // The inputs hold the data tables (megabytes): made once, and the parts the command line
    // fills made fresh for each reading.
    static CastInputs& in = *new CastInputs;
    for (const CommandOptions& own : commands) {
        in.args = Args{};
        in.choices = {};
        in.entered = {};
        in.folder.clear();
        in.optionOverrides.clear();
        in.clock.reset();
        if (auto failure = ParseCastLine(argc, argv, own, in)) {
            if (failure->help) continue;
            if (failure->status != ExitRefused || failure->lines.empty()) std::abort();
            for (const std::string& line : failure->lines) {
                if (line.empty()) std::abort();
                CheckShown(Shown(line, std::string::npos), std::string::npos);
            }
            continue;
        }
        // A line that was taken holds a moment the dialog would store.
        if (!in.choices.ClockRunning &&
            (in.entered.Month < 1 || in.entered.Month > 12 || in.entered.Day < 1 ||
             in.entered.Day > 31 || in.entered.Minute > 59 || in.entered.LatitudeMinutes > 59)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"cast"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 0) words.push_back(word);
    if (words.size() > 64) return 0;
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ReadAsEveryCommand(static_cast<int>(words.size()), argv.data());
    for (const std::string& w : words) CheckShown(Shown(w), 200);
    return 0;
}
