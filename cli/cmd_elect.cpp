// talvorin-cli elect: search a span of time for election windows at one place and print the best
// of them as text, JSON or CSV. The place and choice options are those of cast; --from gives the
// date and time that the data dialog's checks see, so both refuse the same place.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "cli/cast_options.h"
#include "cli/commands.h"
#include "elect/election_output.h"
#include "elect/election_search.h"

namespace talvorin::cli {

namespace {

// The options elect takes beyond those of cast, as names without their leading dashes.
const std::vector<std::string> ElectOptions = {"from",  "to",  "step",   "reject",
                                               "score", "top", "format", "threads"};

// Returns the first problem found as the message to show, or nullopt when the elect options fit.
// Required moments are checked first, then the cast options that elect refuses, then the moment
// texts, then --format.
std::optional<std::string> CheckElectOptions(const Args& args) {
    for (const char* required : {"from", "to"})
        if (!args.Has(required)) return std::string("--") + required + " is needed";
    for (const char* charts : {"now", "clock", "helio", "declination"})
        if (args.Has(charts)) return std::string("--") + charts + " does not go with elect";
    for (const char* moment : {"from", "to"}) {
        // RunElect dereferences both parsed moments without a check, so any --from or --to that
        // ParseIsoMoment cannot read has to be refused here.
        if (!ParseIsoMoment(args.Get(moment)))
            return "--" + std::string(moment) + " '" + args.Get(moment) +
                   "' is not YYYY-MM-DDTHH:MM";
    }
    // An absent --format counts as text, the same default RunElect uses when it picks the writer.
    const std::string format = args.Get("format", "text");
    if (format != "text" && format != "json" && format != "csv")
        return "--format must be text, json or csv";
    return std::nullopt;
}

// A whole number in [low, high] or nullopt.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    // Empty text is refused here because strtol would read no digits, leave end on the terminator
    // and return 0, which a low of 0 would accept.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Trailing text such as "5m" leaves end short of the terminator and is refused. strtol accepts
    // leading blanks and a sign, so " +7" reads as 7. An overflowing value is clamped to LONG_MAX,
    // which fails the range test, so the int cast only ever sees values within [low, high].
    if (*end != '\0' || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

// The line with --date and --time taken from --from, for the shared cast options.
std::vector<std::string> WithDateAndTime(int argc, char** argv) {
    // Copies every word and appends a --date and --time pair for each --from that has a following
    // word, so the shared cast options see the start of the span. In a YYYY-MM-DDTHH:MM text,
    // characters 0 to 9 become the date and characters 11 to 15 become the time. A value shorter
    // than 16 characters adds nothing and is left to CheckElectOptions to refuse.
    std::vector<std::string> words(argv, argv + argc);
    for (int i = 1; i + 1 < argc; ++i) {
        if (words[static_cast<std::size_t>(i)] != "--from") continue;
        const std::string from = words[static_cast<std::size_t>(i) + 1];
        if (from.size() >= 16) {
            words.insert(words.end(), {"--date", from.substr(0, 10), "--time", from.substr(11, 5)});
        }
    }
    return words;
}

// Total stays 0 until the search has counted its moments, and nothing is printed until then, which
// also avoids dividing by zero. The leading \r redraws the same line, so 37 done of 200 shows as
// 18%.
void ShowProgress(const SearchControl& control) {
    const long long total = control.Total.load();
    const long long done = control.Done.load();
    if (total > 0) std::fprintf(stderr, "\rsearching: %3lld%%", done * 100 / total);
}

}  // namespace

// A --date or --time from the user is refused before anything else, because WithDateAndTime makes
// that pair from --from and a second pair would disagree with it.
int RunElect(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--date" || word == "--time")
            return Report("elect", {ExitRefused, {word + " does not go with elect: use --from"}});
    }
    std::vector<std::string> words = WithDateAndTime(argc, argv);
    // An argv-like array of pointers into the buffers of words, ending in nullptr. words must stay
    // alive and unchanged while line is in use.
    std::vector<char*> line;
    for (std::string& w : words) line.push_back(w.data());
    line.push_back(nullptr);
    // The options elect adds to those of cast, each taking a value, with CheckElectOptions as
    // their check.
    const CommandOptions own{{},
                             {"from", "to", "step", "reject", "score", "top", "format", "threads"},
                             CheckElectOptions};
    CastInputs in;
    if (auto failure = ReadCastInputs(static_cast<int>(words.size()), line.data(), own, in))
        return Report("elect", *failure);
    const Args& args = in.args;

    ElectionQuery query;
    query.From = *ParseIsoMoment(args.Get("from"));
    query.To = *ParseIsoMoment(args.Get("to"));
    // The place comes from in.entered, whether it was given as --lon and --lat or as --place.
    query.Place = in.entered;
    query.HouseSystemCode = in.choices.HouseSystemCode;
    // Each numeric option has a text default that goes through the same WholeNumber check as a
    // value the user typed.
    const auto step = WholeNumber(args.Get("step", "5"), 1, MaxStepMinutes);
    if (!step) return Report("elect", {ExitRefused, {"--step must be 1 to 60 minutes"}});
    query.StepMinutes = *step;
    const auto top = WholeNumber(args.Get("top", "10"), 1, MaxTopWindows);
    if (!top) return Report("elect", {ExitRefused, {"--top must be 1 to 100000"}});
    query.Top = *top;
    // 0 is allowed here, unlike for --step and --top; the help text gives it as one worker per
    // core.
    const auto threads = WholeNumber(args.Get("threads", "0"), 0, 256);
    if (!threads) return Report("elect", {ExitRefused, {"--threads must be 0 to 256"}});
    query.Threads = *threads;
    // Both parsers write the word they could not use into this string, so the refusal can name it.
    std::string refused;
    // Without --reject or --score, query keeps whatever ElectionQuery itself sets.
    if (args.Has("reject")) {
        const auto conditions = ParseConditions(args.Get("reject"), &refused);
        if (!conditions)
            return Report("elect", {ExitRefused, {"--reject: no condition '" + refused + "'"}});
        query.Reject = *conditions;
    }
    if (args.Has("score")) {
        const auto terms = ParseScoreTerms(args.Get("score"), &refused);
        if (!terms) return Report("elect", {ExitRefused, {"--score: no term '" + refused + "'"}});
        query.Score = *terms;
    }
    // CheckQuery runs only after every field is filled, and an empty string means the query is
    // accepted.
    if (std::string problem = CheckQuery(query); !problem.empty())
        return Report("elect", {ExitRefused, {problem}});

    SearchControl control;
    SearchResult result;
    std::atomic<bool> finished{false};
    // The lambda captures by reference, and join runs before any captured local goes out of scope.
    // result is written only by this thread and read only after join, so the atomic flag is only
    // for polling.
    std::thread search([&] {
        result = SearchElections(query, in.options, in.tables, control);
        finished = true;
    });
    // Progress goes to stderr only when stderr is a terminal, so redirected error output does not
    // collect \r lines.
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    if (terminal) {
        // The search thread reports by the counter; this one shows it until the search ends.
        while (!finished) {
            ShowProgress(control);
            // The screen is redrawn at most every 200 ms, so the last percentage shown may fall
            // short of 100 before the closing line.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    // Join runs whether or not progress was shown, and it is the wait for the search in both
    // cases.
    search.join();
    if (terminal)
        std::fprintf(stderr, "\rsearching: done, %lld moments, %lld windows\n", result.Moments,
                     result.WindowCount);

    // The format was already limited to text, json or csv, so any value that is not json or csv
    // gets the text writer.
    const std::string format = args.Get("format", "text");
    const std::string text = format == "json"  ? WindowsJson(result.Windows)
                             : format == "csv" ? WindowsCsv(result.Windows)
                                               : WindowsText(result.Windows);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // ExitDone is returned even when no window was found. A failed write to stdout is caught by
    // the flush check in main.
    return ExitDone;
}

}  // namespace talvorin::cli
