/*
 * Tests how the program picks the folder it reads and writes its files in. UserFolderPath builds
 * the per-user folder from a home path and an XDG_DATA_HOME value; ChooseProgramFolder, given the
 * executable's folder and that pair, uses a build folder holding OPTIONS.MST as it is, or else
 * makes the user folder and copies the defaults from prefix/share/talvorin into it. When the user
 * folder cannot be made, the installed folder is chosen and a problem text names the reason.
 * IsUsersOwnFile separates the options and orb files, which an upgrade keeps, from the tables it
 * renews.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/temp_folder.h"
#include "platform/program_folder.h"
#include "platform/user_folder.h"

namespace talvorin {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(UserFolder, PathFollowsTheXdgRules) {
    struct Row {
        std::string home, xdgDataHome, expected;
    };
    // An XDG_DATA_HOME that is not absolute is ignored, and an empty or relative home gives an
    // empty path, meaning no user folder.
    const std::vector<Row> rows = {
        {"/home/ann", "", "/home/ann/.local/share/talvorin"},
        {"/home/ann", "/data/ann", "/data/ann/talvorin"},
        {"/home/ann", "data/ann", "/home/ann/.local/share/talvorin"},  // relative: ignored
        {"", "", ""},
        {"ann", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UserFolderPath(row.home, row.xdgDataHome), row.expected)
            << row.home << " | " << row.xdgDataHome;
    }
}

TEST(UserFolder, OnlyTheOptionsAndOrbFilesAreTheUsersOwn) {
    // The .ORB suffix is matched without regard to case and for any name; a bare "ORB" does not
    // count.
    for (const char* name : {"OPTIONS.OPT", "NATAL.ORB", "natal.orb", "MINE.ORB"}) {
        EXPECT_TRUE(IsUsersOwnFile(name)) << name;
    }
    for (const char* name : {"OPTIONS.MST", "CHIRON.DAT", "TALVORIN.HLP", "dazedo.ttf", "ORB"}) {
        EXPECT_FALSE(IsUsersOwnFile(name)) << name;
    }
}

// An installed tree: prefix/bin for the executables, prefix/share/talvorin for the defaults.
class InstalledCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(Bin());
        fs::create_directories(Installed());
        Install("OPTIONS.MST", "master\r\n");
        Install("OPTIONS.OPT", "options\r\n");
        Install("NATAL.ORB", "orbs\r\n");
        Install("CHIRON.DAT", "tables 1\r\n");
    }
    std::string Bin() const { return root.File("usr/bin"); }
    std::string Installed() const { return root.File("usr/share/talvorin"); }
    std::string Home(const std::string& user) const { return root.File("home/" + user); }
    std::string UserFolder(const std::string& user) const {
        return Home(user) + "/.local/share/talvorin";
    }
    void Install(const std::string& name, const std::string& text) const {
        root.Write("usr/share/talvorin/" + name, text);
    }
    ProgramFolderChoice Choose(const std::string& user) const {
        // The empty second member leaves XDG_DATA_HOME unset, so the folder is
        // home/.local/share/talvorin.
        return ChooseProgramFolder(Bin(), {Home(user), ""});
    }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every path of the fixture lies under this one folder, removed with the fixture.
    TempFolder root;
};

TEST_F(InstalledCopy, FirstStartCopiesTheDefaultsIntoEachUsersFolder) {
    // Two users share one installed tree, yet each gets a separate copy of the defaults.
    for (const std::string user : {"ann", "bob"}) {
        const ProgramFolderChoice choice = Choose(user);
        EXPECT_EQ(choice.folder, UserFolder(user));
        EXPECT_EQ(choice.problem, "");
        for (const char* name : {"OPTIONS.MST", "OPTIONS.OPT", "NATAL.ORB", "CHIRON.DAT"}) {
            EXPECT_EQ(Read(UserFolder(user) + "/" + name), Read(Installed() + "/" + name)) << name;
        }
    }
    // Each user writes only in the own folder.
    root.Write("home/ann/.local/share/talvorin/OPTIONS.OPT", "ann's options\r\n");
    EXPECT_EQ(Read(UserFolder("bob") + "/OPTIONS.OPT"), "options\r\n");
    EXPECT_EQ(Read(Installed() + "/OPTIONS.OPT"), "options\r\n");
    // When an XDG data folder is given, the user folder moves under it.
    EXPECT_EQ(ChooseProgramFolder(Bin(), {Home("ann"), root.File("xdg")}).folder,
              root.File("xdg") + "/talvorin");
}

// The second Choose brings back a table the user deleted, without touching the files written
// meanwhile.
TEST_F(InstalledCopy, AnUpgradeRenewsTheTablesAndKeepsTheUsersFiles) {
    Choose("ann");
    root.Write("home/ann/.local/share/talvorin/OPTIONS.OPT", "ann's options\r\n");
    root.Write("home/ann/.local/share/talvorin/NATAL.ORB", "ann's orbs\r\n");
    root.Write("home/ann/.local/share/talvorin/TALVORIN.INI", "settings\r\n");
    fs::remove(UserFolder("ann") + "/CHIRON.DAT");
    Choose("ann");
    EXPECT_EQ(Read(UserFolder("ann") + "/CHIRON.DAT"), "tables 1\r\n");  // a lost table returns

    // A newer install renews the table, adds a new one, and leaves the user's options and orbs,
    // and TALVORIN.INI, which is never installed, as they were.
    Install("CHIRON.DAT", "tables 2\r\n");
    Install("OPTIONS.OPT", "new options\r\n");
    Install("NATAL.ORB", "new orbs\r\n");
    Install("RADIUS.DAT", "radius\r\n");
    EXPECT_EQ(Choose("ann").folder, UserFolder("ann"));
    EXPECT_EQ(Read(UserFolder("ann") + "/CHIRON.DAT"), "tables 2\r\n");
    EXPECT_EQ(Read(UserFolder("ann") + "/RADIUS.DAT"), "radius\r\n");
    EXPECT_EQ(Read(UserFolder("ann") + "/OPTIONS.OPT"), "ann's options\r\n");
    EXPECT_EQ(Read(UserFolder("ann") + "/NATAL.ORB"), "ann's orbs\r\n");
    EXPECT_EQ(Read(UserFolder("ann") + "/TALVORIN.INI"), "settings\r\n");
    // No temporary file is left behind by the copies.
    for (const auto& entry : fs::directory_iterator(UserFolder("ann"))) {
        // The copies leave no name containing ".tmp" in the user folder.
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    }
}

TEST_F(InstalledCopy, AFolderThatCannotBeMadeFallsBackToTheInstalledDefaults) {
    fs::create_directories(root.File("home"));
    // A plain file stands where ann's home folder would be, so the user folder cannot be made and
    // the problem text names it.
    root.Write("home/ann", "a file where the home folder should be");
    const ProgramFolderChoice choice = Choose("ann");
    EXPECT_EQ(choice.folder, Installed());
    EXPECT_NE(choice.problem.find(UserFolder("ann")), std::string::npos) << choice.problem;

    // An empty home gives no user folder at all and also falls back, with a non-empty problem.
    const ProgramFolderChoice homeless = ChooseProgramFolder(Bin(), {"", ""});
    EXPECT_EQ(homeless.folder, Installed());
    EXPECT_NE(homeless.problem, "");
}

TEST_F(InstalledCopy, ABuildFolderIsUsedAsItIs) {
    root.Write("usr/bin/OPTIONS.MST", "master\r\n");
    const ProgramFolderChoice choice = Choose("ann");
    EXPECT_EQ(choice.folder, Bin());
    EXPECT_EQ(choice.problem, "");
    // The build folder case creates nothing under the home.
    EXPECT_FALSE(fs::exists(Home("ann")));
}

}  // namespace
}  // namespace talvorin
