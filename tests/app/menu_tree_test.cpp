/*
 * Checks the table from MainMenuTree: names and shortcuts are unique, and the top-level captions,
 * separators and checkable groups have the expected shape. It also checks how option 27,
 * house-system items and one-letter house codes map to one another. Finally it checks that each
 * row's command matches what its name looks up, and that every shortcut is listed in both help
 * files.
 */
#include "app/menu_tree.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "dialogs/help_texts.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace talvorin {
namespace {

TEST(MenuTree, NamesAndShortcutsAreUnique) {
    std::set<std::string_view> names, shortcuts;
    for (const MenuRow& row : MainMenuTree()) {
        // set::insert returns false in .second when the value is already present, so a repeated
        // name fails here.
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate name " << row.name;
        if (!row.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(row.shortcut).second)
                << "duplicate shortcut " << row.shortcut;
        }
    }
    // Only non-empty shortcuts are counted, so this is the number of distinct keys.
    EXPECT_EQ(shortcuts.size(), 34u);  // the election finder's Ctrl+E among them
}

TEST(MenuTree, ShapeOfTheTree) {
    std::string topLevel;
    std::map<std::string_view, int> groups;
    int separators = 0;
    for (const MenuRow& row : MainMenuTree()) {
        // Only Menu and Command rows are top level; the captions are joined with '|', so this
        // checks their order as well as their text.
        if (row.kind == MenuRowKind::Menu || row.kind == MenuRowKind::Command) {
            topLevel += std::string(row.caption) + "|";
        }
        if (row.kind == MenuRowKind::Separator) ++separators;
        if (!row.group.empty()) {
            EXPECT_TRUE(row.checkable) << row.name;
            // A row in a radio group must be checkable, and the rows are counted per group to
            // check the group sizes below.
            ++groups[row.group];
        }
        // Only items take shortcuts; no item uses an access key twice in a caption.
        if (row.kind != MenuRowKind::Item) {
            EXPECT_TRUE(row.shortcut.empty()) << row.name;
        }
        // '&' marks the access key, so a caption may contain at most one.
        EXPECT_LE(std::count(row.caption.begin(), row.caption.end(), '&'), 1) << row.name;
    }
    EXPECT_EQ(topLevel, "&File|&House|&Data|&Elect|&Update|&Aspects|&Print|&Options|He&lp|");
    EXPECT_EQ(separators, 9);
    EXPECT_EQ(groups["house"], 8);
    EXPECT_EQ(groups["wheel"], 2);
    // ASSERT ends the test here so that the dereferences below never touch a null row.
    ASSERT_NE(FindMenuRow("mnuHelpPrntfile"), nullptr);
    EXPECT_EQ(FindMenuRow("mnuHelpPrntfile")->caption, "&File To Print  Window");
    EXPECT_TRUE(FindMenuRow("mnuCTAmerican")->checkedAtDesign);
    EXPECT_EQ(FindMenuRow("nothing"), nullptr);
}

TEST(MenuTree, HouseItemByOption27) {
    // Values 1 to 8 pick their own systems; 9, 0 and the non-integer 2.5 all fall back to
    // Placidus.
    const std::pair<float, const char*> cases[] = {
        {1, "mnuHousePlacidus"}, {2, "mnuHouseRegiomontanus"}, {3, "mnuHouseKoch"},
        {4, "mnuHouseCampanus"}, {5, "mnuHousePorphyry"},      {6, "mnuHouseEqual"},
        {7, "mnuHouseMeridian"}, {8, "mnuHouseMorinus"},       {9, "mnuHousePlacidus"},
        {0, "mnuHousePlacidus"}, {2.5f, "mnuHousePlacidus"},
    };
    for (const auto& [option, item] : cases) EXPECT_EQ(HouseItemForOption(option), item) << option;
    const std::string codes = "PRKCOEMI";
    // Each of the eight codes must survive the round trip code to item and back to the same code.
    for (char code : codes) EXPECT_EQ(HouseCodeOfItem(HouseItemOfCode(code)), code);
    EXPECT_EQ(HouseCodeOfItem("mnuFileExit"), 0);
}

// The commands that take their subject from the item's name find it; every item and top-level
// command carries a command, menus and separators none.
TEST(MenuTree, EveryItemCarriesACommandThatFindsItsSubject) {
    int helpItems = 0;
    for (const MenuRow& row : MainMenuTree()) {
        const bool chosen = row.kind == MenuRowKind::Item || row.kind == MenuRowKind::Command;
        EXPECT_EQ(row.command != MenuCommand::None, chosen) << row.name;
        // Both checks run in both directions: a row carries ChooseHouseSystem exactly when its
        // name has a house code, and ShowHelpText exactly when its name is a help item.
        EXPECT_EQ(row.command == MenuCommand::ChooseHouseSystem, HouseCodeOfItem(row.name) != 0)
            << row.name;
        EXPECT_EQ(row.command == MenuCommand::ShowHelpText, FindHelpItem(row.name) != nullptr)
            << row.name;
        if (row.command == MenuCommand::ShowHelpText) ++helpItems;
    }
    // The number of help rows must equal the size of HelpItems, so a help item left out of the
    // menu shows up here.
    EXPECT_EQ(helpItems, static_cast<int>(HelpItems.size()));
}

// The help texts that list the keys name every shortcut the menus have: a key added to the menus
// is a key the user can look up.
TEST(MenuTree, EveryShortcutIsInTheHelpTexts) {
    const FileText keys = ReadWholeFile(TALVORIN_SOURCE_DIR "/data/SHORTCUT.HLP");
    const FileText window = ReadWholeFile(TALVORIN_SOURCE_DIR "/data/TALVORIN.HLP");
    // ASSERT stops the test if either file cannot be read, since every lookup in its empty content
    // would fail.
    ASSERT_TRUE(keys.ok() && window.ok());
    for (const MenuRow& row : MainMenuTree()) {
        if (row.shortcut.empty()) continue;
        const std::string key(row.shortcut);
        // SHORTCUT.HLP lists a key as two spaces, the key, then a space; TALVORIN.HLP writes it in
        // parentheses, for example "(Ctrl+E)".
        EXPECT_NE(keys.content.find("  " + key + " "), std::string::npos) << key << " SHORTCUT.HLP";
        EXPECT_NE(window.content.find("(" + key + ")"), std::string::npos)
            << key << " TALVORIN.HLP";
    }
}

}  // namespace
}  // namespace talvorin
