// The committed generated files are what their scripts make: the placement tables and the glyph
// face are built again into a temporary folder and compared byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which then
// fails the comparison unless the other side is empty too.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The name holds the process id, so concurrent runs do not collide; the folder is created if it is
// absent but is not emptied.
fs::path TempFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() /
                   (std::string("talvorin_") + name + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// TALVORIN_SOURCE_DIR has to be defined when this file is compiled; it is the root the scripts and
// committed data files are found under.
const std::string kSource = TALVORIN_SOURCE_DIR;

TEST(GeneratedFiles, PlacementTablesMatchTheirGenerator) {
    // Probing the interpreter first lets machines without it skip the test rather than fail it.
    if (std::system("/usr/bin/python3 -c 'import math' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no /usr/bin/python3";
    }
    fs::path dir = TempFolder("geometry");
    std::string cmd =
        "/usr/bin/python3 " + kSource + "/tools/make_wheel_geometry.py " + dir.string();
    // A nonzero exit from the script ends the test before any comparison.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const char* name : {"RADIUS.DAT", "HCDATA.DAT"}) {
        EXPECT_EQ(Contents(dir / name), Contents(fs::path(kSource) / "data" / name)) << name;
    }
    fs::remove_all(dir);
}

TEST(GeneratedFiles, GlyphFaceMatchesItsScript) {
    // Both the fontTools module and the DejaVu Sans file must be present, or the test is skipped.
    if (std::system("/usr/bin/python3 -c 'import fontTools' >/dev/null 2>&1") != 0 ||
        !fs::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        GTEST_SKIP() << "no python3-fonttools or DejaVu Sans";
    }
    fs::path dir = TempFolder("font");
    std::string cmd = "/usr/bin/python3 " + kSource + "/tools/make_glyph_font.py " +
                      (dir / "dazedo.ttf").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(Contents(dir / "dazedo.ttf"), Contents(fs::path(kSource) / "data" / "dazedo.ttf"));
    fs::remove_all(dir);
}

}  // namespace
