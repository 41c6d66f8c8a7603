// The files that ship in the program folder: they load, they hold what the generators make, and
// a damaged copy of them is reported or read without a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <sys/wait.h>

#include "app/program_files.h"
#include "dialogs/option_files.h"
#include "temp_folder.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

const char* const kShippedFiles[] = {"OPTIONS.OPT", "OPTIONS.MST", "NATAL.ORB",       "HCDATA.DAT",
                                     "RADIUS.DAT",  "ALMUTD1.DAT", "ALMUTD2.DAT",     "ALMUTN1.DAT",
                                     "ALMUTN2.DAT", "CHIRON.DAT",  "CHIRON_HELIO.DAT"};

// A copy of the built program folder's files, or skip when the folder is not complete yet.
#define COPY_PROGRAM_FOLDER(folder)                                                \
    for (const char* name : kShippedFiles) {                                       \
        if (!fs::exists(fs::path(TALVORIN_PROGRAM_DIR) / name)) {                  \
            GTEST_SKIP() << "the program folder has no " << name << " yet";        \
        }                                                                          \
        fs::copy_file(fs::path(TALVORIN_PROGRAM_DIR) / name, (folder).File(name)); \
    }

TEST(ProgramFolder, ShippedFilesLoad) {
    TempFolder folder;
    COPY_PROGRAM_FOLDER(folder);
    DataTables tables;
    EXPECT_EQ(LoadDataFiles(folder.Path(), tables), "");
    ProgramOptions options;
    ASSERT_EQ(LoadProgramOptions(folder.Path(), options), "");
    // The home place New York, Placidus, tropical zodiac, mean node, aspect lines, no title.
    const std::pair<int, float> expected[] = {{18, 5},  {19, 74}, {20, 0},    {21, 0}, {22, 40},
                                              {23, 43}, {24, 0},  {27, 1},    {29, 0}, {47, 1},
                                              {48, 0},  {123, 0}, {34, 7.5f}, {130, 8}};
    for (auto [index, value] : expected) EXPECT_EQ(options[index], value) << "option " << index;
    OrbTable orbs;
    ASSERT_EQ(ReadOrbFile(folder.File("NATAL.ORB"), orbs), "");
    EXPECT_EQ(orbs[1], 8);
    EXPECT_GT(orbs[17], 0);
}

TEST(ProgramFolder, MissingOrOversizedDataFileIsNamed) {
    struct Case {
        const char* file;
        bool remove;
        const char* says;
    };
    const Case cases[] = {{"CHIRON.DAT", true, "is missing"},
                          {"RADIUS.DAT", false, "more than 361 numbers"}};
    for (const auto& c : cases) {
        TempFolder folder;
        COPY_PROGRAM_FOLDER(folder);
        if (c.remove) {
            fs::remove(folder.File(c.file));
        } else {
            std::string numbers;
            for (int i = 0; i < 400; ++i) numbers += "217\r\n";
            folder.Write(c.file, numbers);
        }
        DataTables tables;
        std::string error = LoadDataFiles(folder.Path(), tables);
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ProgramFolder, DamagedFilesNeverCrash) {
    TempFolder folder;
    COPY_PROGRAM_FOLDER(folder);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 50; ++round) {
        std::string noise(static_cast<std::size_t>(round * 97), '\0');
        for (char& c : noise) c = static_cast<char>(byte(random));
        folder.Write("OPTIONS.OPT", noise);
        folder.Write("NATAL.ORB", noise);
        ProgramOptions options;
        OrbTable orbs;
        EXPECT_EQ(LoadProgramOptions(folder.Path(), options), "");
        EXPECT_EQ(ReadOrbFile(folder.File("NATAL.ORB"), orbs), "");
    }
    folder.Write("ALMUTD1.DAT", "1\r\n2\r\nSaturn\r\n");
    DataTables tables;
    std::string error = LoadDataFiles(folder.Path(), tables);
    EXPECT_NE(error.find("ALMUTD1.DAT"), std::string::npos) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

// The tables of essential dignity give each degree one or two almutens; only degree 199 by night
// (Mercury, Venus and Saturn at 5) has three, and the report adds Saturn there itself.
TEST(ProgramFolder, AlmutenTablesHoldOneOrTwoPlanetsPerDegree) {
    TempFolder folder;
    COPY_PROGRAM_FOLDER(folder);
    DataTables t;
    ASSERT_EQ(LoadDataFiles(folder.Path(), t), "");
    const std::set<int> planets = {1, 2, 3, 4, 5, 6, 10};
    for (auto [first, second] : {std::pair{&t.AlmutenDay1, &t.AlmutenDay2},
                                 std::pair{&t.AlmutenNight1, &t.AlmutenNight2}}) {
        for (int d = 0; d <= 360; ++d) {
            EXPECT_TRUE(planets.count((*first)[d])) << d;
            EXPECT_TRUE((*second)[d] == 0 ||
                        ((*second)[d] > (*first)[d] && planets.count((*second)[d])))
                << d;
        }
        EXPECT_EQ((*first)[360], (*first)[0]);
        EXPECT_EQ((*second)[360], (*second)[0]);
    }
    EXPECT_EQ(t.AlmutenNight1[199], 2);  // Mercury: triplicity by night 3 + term 2
    EXPECT_EQ(t.AlmutenNight2[199], 3);  // Venus: domicile 5 (Saturn: exaltation 4 + face 1)
    EXPECT_EQ(t.AlmutenDay1[199], 6);    // by day Saturn also rules the triplicity
    EXPECT_EQ(t.AlmutenDay2[199], 0);
    EXPECT_EQ(t.AlmutenDay1[135], 1);  // 15 Leo: the Sun by domicile and triplicity

    // Degrees scored by hand from the dignity tables (domicile 5, exaltation 4, triplicity 3,
    // term 2, face 1): one case for each kind of dignity deciding the almuten.
    struct Sample {
        int degree, day1, day2, night1, night2;
        const char* why;
    };
    const Sample samples[] = {
        {0, 1, 0, 4, 0, "Aries: Sun 4+3 by day; Mars 5+face 1 by night beats Jupiter 3+2"},
        {15, 1, 0, 1, 4, "Sun's face: by night Sun 4+1 ties Mars 5"},
        {25, 1, 4, 4, 0, "Mars' term: Mars 5+2 ties Sun 7 by day"},
        {45, 3, 0, 10, 0, "Taurus: Moon 4+3+face 1 by night"},
        {100, 5, 0, 5, 0, "Cancer: Jupiter exaltation 4+term 2 beats the Moon's 5"},
        {160, 2, 0, 2, 0, "Virgo: Mercury domicile and exaltation"},
        {275, 3, 6, 6, 0, "Capricorn: Venus 3+2 ties Saturn 5 by day"},
        {320, 6, 0, 6, 0, "Aquarius: Saturn"},
        {350, 4, 0, 4, 0, "Pisces: Mars 3+2+1 beats Jupiter 5"},
    };
    for (const Sample& s : samples) {
        EXPECT_EQ(t.AlmutenDay1[s.degree], s.day1) << s.why;
        EXPECT_EQ(t.AlmutenDay2[s.degree], s.day2) << s.why;
        EXPECT_EQ(t.AlmutenNight1[s.degree], s.night1) << s.why;
        EXPECT_EQ(t.AlmutenNight2[s.degree], s.night2) << s.why;
    }
}

// The committed data files are what their generators write.
TEST(ProgramFolder, GeneratedFilesMatchTheirGenerators) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    for (const char* tool : {"make_options_files.py", "make_almuten_tables.py"}) {
        std::string command = std::string("python3 ") + TALVORIN_SOURCE_DIR + "/tools/" + tool +
                              " --check " + TALVORIN_SOURCE_DIR + "/data";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

}  // namespace
}  // namespace talvorin

namespace talvorin {
namespace {

struct CommandOutput {
    int status;
    std::string text;  // standard output and error together
};

CommandOutput RunCli(const std::string& arguments) {
    std::string command =
        std::string(TALVORIN_PROGRAM_DIR) + "/talvorin-cli " + arguments + " 2>&1";
    CommandOutput out{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.text.append(buf, n);
    int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

TEST(CommandLine, PrintsTheTablesAndNamesAMissingFile) {
    if (!fs::exists(fs::path(TALVORIN_PROGRAM_DIR) / "talvorin-cli")) GTEST_SKIP() << "no cli";
    TempFolder folder;
    folder.Write("OPTIONS.OPT", "5\r\n-1.5   note\r\n");
    folder.Write("MY.ORB", "8\r\n");

    CommandOutput options = RunCli("options --folder " + folder.Path());
    EXPECT_EQ(options.status, 0);
    EXPECT_EQ(options.text.substr(0, 16), "1 5\n2 -1.5\n3 0\n4");
    EXPECT_NE(options.text.find("\n130 0\n"), std::string::npos);

    CommandOutput orbs = RunCli("orbs --file " + folder.File("MY.ORB"));
    EXPECT_EQ(orbs.status, 0);
    EXPECT_EQ(orbs.text.substr(0, 8), "1 8\n2 0\n");
    EXPECT_NE(orbs.text.find("\n17 0\n"), std::string::npos);

    CommandOutput missing = RunCli("orbs --folder " + folder.Path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.text.find(folder.File("NATAL.ORB")), std::string::npos) << missing.text;
}

}  // namespace
}  // namespace talvorin
