// talvorin-cli elect from the outside: the JSON it prints, the formats agreeing, and its refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
// GCC 12 reports a false maybe-uninitialized inside <regex> when built with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

namespace {

// The path is fixed at build time. The tests skip when no file exists there.
const std::string Cli = std::string(TALVORIN_PROGRAM_DIR) + "/talvorin-cli";

// status stays -1 when the command could not be started or did not exit normally.
struct CliRun {
    int status = -1;
    std::string out;
};

// Each word is wrapped in single quotes for the shell. Standard error is discarded, so out holds
// only what the program prints to standard output.
CliRun Elect(const std::vector<std::string>& words) {
    std::string command = "'" + Cli + "' elect";
    for (const auto& w : words) command += " '" + w + "'";
    command += " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    // Reads in 4096-byte chunks until fread returns 0, which happens at end of stream.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    const int raw = pclose(pipe);
    // pclose returns a raw wait status, so the exit code is taken out only for a normal exit.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// These base words give a two-day search with step 10 at a fixed zone and place, keeping the top
// 3. Extra words are appended after them, so an override such as --step 0 comes after the base
// --step 10.
std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> words = {"--from", "2027-03-01T00:00",
                                      "--to",   "2027-03-03T00:00",
                                      "--step", "10",
                                      "--zone", "5",
                                      "--lon",  "74w00",
                                      "--lat",  "40n43",
                                      "--top",  "3"};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST(CliElect, JsonListsTheBestWindowsFirst) {
    if (!std::filesystem::exists(Cli)) GTEST_SKIP() << "talvorin-cli is not built yet";
    const CliRun json = Elect(With({"--format", "json"}));
    ASSERT_EQ(json.status, 0);
    // Group 1 captures the start time and group 2 the score. The "why" list must hold at least one
    // quoted string.
    const std::regex window(
        R"re(\{"start": "(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)", "end": "[^"]+", "best": "[^"]+", )re"
        R"re("score": (-?[0-9.e+-]+), "why": \[("[^"]*"(, )?)+\]\})re");
    std::vector<double> scores;
    for (auto it = std::sregex_iterator(json.out.begin(), json.out.end(), window);
         it != std::sregex_iterator(); ++it)
        scores.push_back(std::stod((*it)[2]));
    ASSERT_EQ(scores.size(), 3u) << json.out;
    // rfind with position 0 can match only at the start, so this checks that the output begins
    // with the windows array.
    EXPECT_EQ(json.out.rfind("{\"windows\": [", 0), 0u);
    // Scores must not rise from one window to the next, so the best window comes first.
    EXPECT_GE(scores[0], scores[1]);
    EXPECT_GE(scores[1], scores[2]);
    // The CSV holds the same windows: a header and three lines.
    const CliRun csv = Elect(With({"--format", "csv"}));
    ASSERT_EQ(csv.status, 0);
    // One header line plus one line for each of the three windows makes four newlines.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 4);
}

TEST(CliElect, RefusesWhatItCannotSearch) {
    if (!std::filesystem::exists(Cli)) GTEST_SKIP() << "talvorin-cli is not built yet";
    // Out-of-range steps, unknown names, a zero top, an end before the start, a date without a
    // time, the single-moment options, a missing --to and an impossible latitude.
    const std::vector<std::vector<std::string>> refused = {
        With({"--step", "0"}),
        With({"--step", "61"}),
        With({"--reject", "void,x"}),
        With({"--score", "harmony:fortune"}),
        With({"--format", "xml"}),
        With({"--top", "0"}),
        With({"--to", "2027-02-01T00:00"}),
        With({"--from", "2027-03-01"}),
        With({"--date", "2027-03-01"}),
        With({"--now"}),
        {"--from", "2027-03-01T00:00", "--zone", "5", "--lon", "74w00", "--lat", "40n43"},
        With({"--lat", "95n00"}),
    };
    for (const auto& words : refused) {
        const CliRun run = Elect(words);
        std::string line;
        for (const auto& w : words) line += w + " ";
        // Every refusal must exit with 2 and print nothing to standard output.
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_EQ(run.out, "") << line;
    }
}

}  // namespace
