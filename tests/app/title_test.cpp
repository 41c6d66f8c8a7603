/*
 * Tests BuildTitlePrefix's zodiac wording for each value of the option, and tests ReadUserName,
 * which returns a file's first line or an empty string.
 */
#include "app/title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace talvorin {
namespace {

TEST(Title, PrefixByZodiacOption) {
    EXPECT_EQ(BuildTitlePrefix("", 0), " TALVORIN (Tropical zodiac) - ");
    EXPECT_EQ(BuildTitlePrefix("Ann Smith", 1), "Ann Smith TALVORIN (Sidereal zodiac - SVP) - ");
    EXPECT_EQ(BuildTitlePrefix("", 2), " TALVORIN (Sidereal zodiac - Ayanamsa) - ");
    EXPECT_EQ(BuildTitlePrefix("", 3), " TALVORIN ");
    // Both the unlisted value 3 and the non-integer 0.5 give the bare prefix with no zodiac
    // wording.
    EXPECT_EQ(BuildTitlePrefix("", 0.5f), " TALVORIN ");
}

TEST(Title, UserNameIsTheFirstLine) {
    const auto folder = std::filesystem::temp_directory_path() / "talvorin_title_test";
    std::filesystem::create_directories(folder);
    const auto path = (folder / "MYNAME").string();
    // The CRLF line end is stripped, and only the first line is returned.
    std::ofstream(path, std::ios::binary) << "Ann Smith\r\nsecond line\r\n";
    EXPECT_EQ(ReadUserName(path), "Ann Smith");
    std::ofstream(path, std::ios::binary) << "";
    // An empty file gives "", and so does a missing file after the remove.
    EXPECT_EQ(ReadUserName(path), "");
    std::filesystem::remove(path);
    EXPECT_EQ(ReadUserName(path), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace talvorin
