// talvorin-cli cast from the outside: the JSON it prints, and its refusals and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build supplies this folder as a macro; the CLI and the data files it loads are looked up
// there.
const std::string ProgramDir = TALVORIN_PROGRAM_DIR;
const std::string Cli = ProgramDir + "/talvorin-cli";

// status stays -1 when the shell cannot be started or the program ends without a normal exit;
// otherwise it holds the exit code.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Wraps a word in single quotes for the shell and turns each inner quote into '\'' so that it's
// becomes 'it'\''s'. This lets spaces, quotes and control bytes in paths or arguments reach the
// program unchanged.
std::string Quoted(const std::string& word) {
    std::string q(1, '\'');
    for (char c : word) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

// Reads 4096-byte chunks until fread returns zero, which happens at end of stream or on an error,
// so a read error only shortens the text.
std::string ReadAll(FILE* f) {
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    return text;
}

// The command line is the quoted CLI path, the subcommand name and each quoted word. Standard
// output comes back through the popen pipe. Standard error is redirected by the shell to a
// temporary file named after this process id, because popen captures only one stream.
CliRun RunCommand(const std::string& name, const std::vector<std::string>& words) {
    const fs::path errFile =
        fs::temp_directory_path() / ("cli_cast_err_" + std::to_string(getpid()));
    std::string command = Quoted(Cli) + " " + name;
    for (const auto& w : words) command.append(" ").append(Quoted(w));
    command.append(" 2>").append(Quoted(errFile.string()));
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // All output is read before pclose so the child never blocks on a full pipe. pclose then waits
    // for the child and returns its wait status.
    run.out = ReadAll(pipe);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The error file is read only after pclose, when the program has finished writing it; if the
    // file is missing, err stays empty.
    if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
        run.err = ReadAll(f);
        std::fclose(f);
    }
    // Every call in this process reuses the same file name, so the file is removed each time.
    fs::remove(errFile);
    return run;
}

CliRun Cast(const std::vector<std::string>& words) {
    return RunCommand("cast", words);
}

class CliCast : public ::testing::Test {
  protected:
    // Skips rather than fails a test while the CLI or any data file it loads is absent from the
    // program folder.
    void SetUp() override {
        for (const char* name : {"talvorin-cli", "OPTIONS.OPT", "CHIRON.DAT", "CHIRON_HELIO.DAT",
                                 "HCDATA.DAT", "RADIUS.DAT", "ALMUTD1.DAT"}) {
            if (!fs::exists(fs::path(ProgramDir) / name)) {
                GTEST_SKIP() << name << " is not in the program folder yet";
            }
        }
    }
};

// Noon on 1 January 2000 at zone 0 on the Greenwich meridian; other tests append more words to it.
const std::vector<std::string> Greenwich = {"--date", "2000-01-01", "--time", "12:00", "--zone",
                                            "0",      "--lon",      "0w00",   "--lat", "51n28"};

// Extra words are appended after the base ones. The refusal rows rely on a repeated option taking
// its last value, as with --lat 66n01 after 51n28.
std::vector<std::string> With(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST_F(CliCast, J2000AtGreenwich) {
    const CliRun run = Cast(Greenwich);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"DayNumber\": 2451545,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"JulianDay\": 2451545,"), std::string::npos);
    EXPECT_NE(run.out.find("\"CaptionLines\": [\" - election chart\", \"01 Jan 2000\", "
                           "\"12.00 P.M. ( 0)\", \"0w00\", \"51n28\", \"18H  41M  50S \", "
                           "\"Placidus\"]"),
              std::string::npos)
        << run.out;
    // The output must be a single JSON object ending in a newline, with nothing written to
    // standard error on success.
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "}\n");
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(CliCast, EventTextIsEscaped) {
    const CliRun run = Cast(With(Greenwich, {"--event", "a \"quoted\" \\ text\t\x01"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(R"("ChartCaption": "a \"quoted\" \\ text\t\u0001 - election chart")"),
              std::string::npos)
        << run.out;
}

TEST_F(CliCast, RunningClockAtTheHomePlace) {
    // --clock fixes the running clock so the result repeats. 00:15 folds to 12.15 A.M. and the
    // caption reads Now.
    const CliRun run = Cast({"--now", "--clock", "2026-12-05T00:15:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"ChartCaption\": \"Now\""), std::string::npos);
    EXPECT_NE(run.out.find("\"12.15 A.M. ("), std::string::npos) << run.out;
}

TEST_F(CliCast, RefusalsPrintOnlyAMessageAndExit2) {
    // Every row must exit with 2, print nothing on standard output and name its reason on standard
    // error. 2001-02-29 fails because 2001 is not a leap year, and 1582-10-10 lies in the days
    // dropped when the Gregorian calendar began. The last two rows set options 22 and 23, giving a
    // latitude of 66°1', or option 18, giving zone -14, so those refusals come from the home-place
    // checks.
    struct Row {
        std::vector<std::string> words;
        const char* message;
    } rows[] = {
        {With(Greenwich, {"--lon", "74x00"}), "--lon"},
        // The values go through the data dialog's checks and refuse with its messages.
        {With(Greenwich, {"--date", "2000-13-01"}), "Error in election data. Please correct."},
        {With(Greenwich, {"--date", "2001-02-29"}), "Error in election data. Please correct."},
        {With(Greenwich, {"--zone", "-14"}), "Error in election data. Please correct."},
        {With(Greenwich, {"--lat", "40n60"}), "Error in election data. Please correct."},
        {With(Greenwich, {"--lat", "66n01"}), "Warning! Your latitude is too high."},
        {With(Greenwich, {"--lat", "91n00", "--house", "M"}),
         "Error in election data. Please correct."},
        // Beyond the dialog: a day the calendar skipped.
        {With(Greenwich, {"--date", "1582-10-10"}), "not a day of the calendar"},
        {With(Greenwich, {"--time", "24:00"}), "hour"},
        {With(Greenwich, {"--house", "X"}), "--house"},
        {With(Greenwich, {"--option", "131=1"}), "--option"},
        {With(Greenwich, {"--colour", "red"}), "unknown option --colour"},
        {{"--date", "2000-01-01"}, "--time is needed"},
        {{"--now", "--clock", "2026-12-05T00:15:00", "--option", "22=66", "--option", "23=1"},
         "Your latitude is too high."},
        {{"--now", "--clock", "2026-12-05T00:15:00", "--option", "18=-14"},
         "Error in natal input data section. Please correct."},
    };
    for (const Row& r : rows) {
        const CliRun run = Cast(r.words);
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_TRUE(run.out.empty()) << r.message;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << r.message << ": " << run.err;
    }
}

TEST_F(CliCast, LatitudeAbove66IsAcceptedByMeridianAndMorinus) {
    for (const char* system : {"M", "I"}) {
        // A latitude of 70°, which Placidus refuses, must pass under Meridian (M) and Morinus (I).
        const CliRun run = Cast(With(Greenwich, {"--lat", "70n00", "--house", system}));
        EXPECT_EQ(run.status, 0) << system << ": " << run.err;
    }
}

// The array of a key as printed, brackets included.
std::string ArrayOf(const std::string& json, const std::string& key) {
    // Returns the text from the quoted key up to the first closing bracket after it, so it suits
    // only flat arrays. A missing key gives an empty string.
    const std::size_t start = json.find("\"" + key + "\": [");
    if (start == std::string::npos) return "";
    return json.substr(start, json.find(']', start) + 1 - start);
}

TEST_F(CliCast, ChironWithoutAPositionIsNullAndTheSpanIsMarked) {
    struct Row {
        const char* date;
        // 2000 has a Chiron position. 1850 and 2080 lack one but lie inside the accurate span, and
        // 1700 lacks one and lies outside it.
        bool chironKnown, outside;
    } rows[] = {
        {"2000-01-01", true, false},
        {"1850-06-01", false, false},
        {"1700-06-01", false, true},
        {"2080-06-01", false, false},
    };
    for (const Row& r : rows) {
        const CliRun run = Cast(With(Greenwich, {"--date", r.date}));
        ASSERT_EQ(run.status, 0) << run.err;
        const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
        EXPECT_NE(run.out.find("\"ChironKnown\": " + flag(r.chironKnown)), std::string::npos)
            << r.date;
        EXPECT_NE(run.out.find("\"OutsideAccurateSpan\": " + flag(r.outside)), std::string::npos)
            << r.date;
        for (const char* key : {"BodyLongitude", "ZodiacLongitude", "BodyDeclination",
                                "HelioLongitude", "DailyMotion"}) {
            const std::string values = ArrayOf(run.out, key);
            ASSERT_FALSE(values.empty()) << key;
            EXPECT_EQ(values.ends_with(", null]"), !r.chironKnown) << r.date << " " << values;
            // null appears only once, at values.size() - 5, where the final "null]" begins, so
            // Chiron is the last entry of each of these arrays.
            EXPECT_EQ(values.find("null"), r.chironKnown ? std::string::npos : values.size() - 5);
        }
        // The text Outside 1800-2099 must appear exactly when the date leaves the accurate span.
        EXPECT_EQ(run.out.find("Outside 1800-2099") != std::string::npos, r.outside) << r.date;
    }
}

TEST_F(CliCast, MissingProgramFileExits1NamingIt) {
    const fs::path empty =
        fs::temp_directory_path() / ("cli_cast_empty_" + std::to_string(getpid()));
    fs::create_directories(empty);
    // An empty folder given by --folder leaves the first data file unreadable. The CLI must then
    // exit with 1, not 2, and name OPTIONS.OPT.
    const CliRun run = Cast(With(Greenwich, {"--folder", empty.string()}));
    fs::remove_all(empty);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("OPTIONS.OPT"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// The time-zone database comes with the Qt build; a build without Qt refuses --tz.
bool CliKnowsTimeZones() {
    // The static local runs this probe once per test process; exit status 0 means --tz was
    // accepted.
    static const bool knows = Cast({"--tz", "Etc/UTC", "--date", "2000-01-01", "--time", "12:00",
                                    "--lon", "0w00", "--lat", "51n28"})
                                  .status == 0;
    return knows;
}

TEST_F(CliCast, PlaceAndTimeZoneGiveTheCoordinatesAndTheZoneForTheDate) {
    if (!CliKnowsTimeZones()) GTEST_SKIP() << "talvorin-cli was built without time zones";
    // Zones count hours west of Greenwich. Summer New York is 4, winter New York 5, summer London
    // -1, and Sydney in January -11. --zone -10 overrides the place's zone but keeps its
    // coordinates.
    struct Row {
        std::vector<std::string> words;
        const char* caption;  // the time with its zone, then the place
    } rows[] = {
        {{"--place", "New York", "--date", "2026-07-04", "--time", "12:00"},
         "\"12.00 P.M. ( 4)\", \"74w00\", \"40n43\""},
        {{"--place", "New York", "--date", "2026-01-04", "--time", "12:00"},
         "\"12.00 P.M. ( 5)\", \"74w00\", \"40n43\""},
        {{"--tz", "Europe/London", "--lon", "0w00", "--lat", "51n28", "--date", "2026-07-04",
          "--time", "12:00"},
         "\"12.00 P.M. (-1)\""},
        // --zone still wins over the place's zone.
        {{"--place", "Sydney", "--zone", "-10", "--date", "2026-01-04", "--time", "09:00"},
         "\"9.00 A.M. (-10)\", \"151e12\", \"33s52\""},
        {{"--place", "Sydney", "--date", "2026-01-04", "--time", "09:00"}, "\"9.00 A.M. (-11)\""},
    };
    for (const Row& r : rows) {
        const CliRun run = Cast(r.words);
        ASSERT_EQ(run.status, 0) << r.words[1] << ": " << run.err;
        EXPECT_NE(run.out.find(r.caption), std::string::npos) << ArrayOf(run.out, "CaptionLines");
    }
}

TEST_F(CliCast, TimeZoneRefusalsAndLocalMeanTime) {
    if (!CliKnowsTimeZones()) GTEST_SKIP() << "talvorin-cli was built without time zones";
    struct Row {
        std::vector<std::string> words;
        const char* message;
    } rows[] = {
        {{"--tz", "Mars/Olympus"}, "'Mars/Olympus' is not a time zone"},
        {{"--tz", "America/New_York", "--date", "2026-03-08", "--time", "02:30"},
         "does not exist in America/New_York"},
        {{"--tz", "America/New_York", "--date", "2026-11-01", "--time", "01:30"},
         "came twice in America/New_York"},
        {{"--tz", "Europe/London", "--date", "2026-03-29", "--time", "01:30"},
         "does not exist in Europe/London"},
        {{"--tz", "Europe/London", "--date", "2026-10-25", "--time", "01:30"},
         "came twice in Europe/London"},
        {{"--tz", "Europe/London", "--zone", "0"}, "give --zone or --tz, not both"},
        {{"--place", "Atlantis of the Deep", "--lon", "0w00"}, "not both"},
        {{"--zone", "0", "--place", "Atlantis of the Deep"}, "not both"},
        {{"--date", "2026-01-01", "--place", "Atlantis of the Deep"}, "not both"},
    };
    // noZone already carries --lon and --lat, so each --place row clashes with them and is refused
    // with not both, whatever else it adds. The time rows pick 02:30 on a spring-forward date,
    // which never occurs, and 01:30 on a fall-back date, which occurs twice.
    const std::vector<std::string> noZone = {"--date", "2000-01-01", "--time", "12:00",
                                             "--lon",  "0w00",       "--lat",  "51n28"};
    for (const Row& r : rows) {
        const CliRun run = Cast(With(noZone, r.words));
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
    }
    const CliRun nowhere =
        Cast({"--place", "Atlantis of the Deep", "--date", "2026-01-01", "--time", "12:00"});
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.err.find("matches no place of the atlas"), std::string::npos) << nowhere.err;
    // The gap names the zones to choose from.
    const CliRun gapOnly = Cast({"--tz", "America/New_York", "--lon", "74w00", "--lat", "40n43",
                                 "--date", "2026-03-08", "--time", "02:30"});
    // The gap refusal offers a --zone value for each offset in force around the gap.
    EXPECT_NE(gapOnly.err.find("--zone 5  (America/New_York, EST"), std::string::npos)
        << gapOnly.err;
    EXPECT_NE(gapOnly.err.find("--zone 4  (America/New_York, EDT"), std::string::npos);

    // Before 1883 New York kept its local mean time: taken, with a note.
    const CliRun old = Cast({"--tz", "America/New_York", "--lon", "74w00", "--lat", "40n43",
                             "--date", "1870-06-01", "--time", "12:00"});
    ASSERT_EQ(old.status, 0) << old.err;
    // Local mean time is the longitude turned into hours: 74°00' west / 15 = 4.933333. It is used
    // as the zone, with a note on standard error.
    EXPECT_NE(old.out.find("\"12.00 P.M. ( 4.933333)\""), std::string::npos)
        << ArrayOf(old.out, "CaptionLines");
    EXPECT_NE(old.err.find("local mean time"), std::string::npos) << old.err;
}

TEST_F(CliCast, PlaceCommandListsTheBestMatchFirst) {
    // The first text line shows the best match's name, region, country, coordinates, zone and
    // population. --json --limit 1 gives one record. An unknown name, no query, or a limit of 0
    // must each exit with 2.
    const CliRun text = RunCommand("place", {"London"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "London, England, United Kingdom (GB)  51n31 0w08  Europe/London  population "
              "8961989");
    const CliRun json = RunCommand("place", {"london, ontario", "--json", "--limit", "1"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"Name\": \"London\", \"Region\": \"Ontario\""), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"TimeZone\": \"America/Toronto\""), std::string::npos);
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"Atlantis of the Deep"}, {}, {"London", "--limit", "0"}}) {
        EXPECT_EQ(RunCommand("place", words).status, 2);
    }
}

}  // namespace
