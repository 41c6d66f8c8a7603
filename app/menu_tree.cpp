/*
 * Declares the main menu as one constant table, assembled at compile time from three parts: the
 * rows before the house items, one generated row per entry of HouseSystems, and the rows after.
 * Because a Menu row owns every row up to the next top-level row, the generated house items land
 * in the House menu only because they are joined right after its header. MainMenuTree and
 * FindMenuRow both read that single table. The three house lookups map between the start-up option
 * number, the item name and the house letter, all through the HouseSystems order.
 */
#include "app/menu_tree.h"

#include <array>

#include "engine/house_systems.h"

namespace talvorin {

namespace {

using K = MenuRowKind;
using C = MenuCommand;

// Each helper fills every MenuRow field in declaration order, so the tables below name only what
// differs; menus and separators carry no shortcut and no command.
constexpr MenuRow Menu(std::string_view name, std::string_view caption) {
    return {name, caption, "", K::Menu, false, "", false, C::None};
}
constexpr MenuRow Item(std::string_view name, std::string_view caption, std::string_view shortcut,
                       MenuCommand command) {
    return {name, caption, shortcut, K::Item, false, "", false, command};
}
// Rows sharing a non-empty group form one exclusive set; a row without a group is an independent
// switch.
constexpr MenuRow Check(std::string_view name, std::string_view caption, std::string_view shortcut,
                        MenuCommand command, std::string_view group = "", bool checked = false) {
    return {name, caption, shortcut, K::Item, true, group, checked, command};
}
// The caption "-" and the Separator kind are set together; the name still has to be unique for
// FindMenuRow.
constexpr MenuRow Split(std::string_view name) {
    return {name, "-", "", K::Separator, false, "", false, C::None};
}
// A bar command has no shortcut; it also ends the item list of the menu before it.
constexpr MenuRow Command(std::string_view name, std::string_view caption, MenuCommand command) {
    return {name, caption, "", K::Command, false, "", false, command};
}

// Ends on the House header so that the generated rows which follow become its items.
constexpr auto TreeBeforeHouses = std::to_array<MenuRow>({
    Menu("mnuFile", "&File"),
    Item("mnuFileExit", "E&xit", "F12", C::ExitProgram),

    Menu("mnuHouseSystem", "&House"),
});

// One checkable item per house system, in the table's order; the default system is checked.
constexpr std::array<MenuRow, HouseSystems.size()> HouseRows() {
    // The array is value-initialized first so the loop can overwrite each row inside a constant
    // expression.
    std::array<MenuRow, HouseSystems.size()> rows{};
    for (std::size_t i = 0; i < HouseSystems.size(); ++i) {
        const HouseSystemRow& h = HouseSystems[i];
        // All house rows share the group "house", so only one can be checked; exactly the row
        // whose system is DefaultHouseSystem starts checked.
        rows[i] = Check(h.menuItem, h.menuCaption, h.menuShortcut, C::ChooseHouseSystem, "house",
                        h.system == DefaultHouseSystem);
    }
    return rows;
}

// Aspects and Print are bar commands, so the Update menu's items stop before them; the help items
// all share ShowHelpText and differ only by name.
constexpr auto TreeAfterHouses = std::to_array<MenuRow>({
    Menu("mnuDataDazedo", "&Data"),
    Item("mnuDazedoBasics", "&Basics", "F3", C::ShowBasicsReport),
    Item("mnuDazedoAlmutens", "&Almutens, Dispositors, Antiscions", "F4", C::ShowAlmutensReport),
    Item("mnuDazedoOtherDegrees", "&Other Degrees and Dwads", "F5", C::ShowOtherDegreesReport),
    Split("mnuSplit31"),
    Item("mnuDataCosmodynes", "&Cosmodynes", "Ctrl+C", C::ShowCosmodynesReport),

    Menu("mnuElections", "&Elect"),
    Check("mnuHelioChart", "Helio Chart", "Ctrl+H", C::ToggleHeliocentricChart),
    Check("mnuElectionsRunning", "Clock &Running", "F11", C::ToggleClockRunning),
    Split("mnuSplit0"),
    Item("mnuElectionsData", "Change &Data", "F2", C::EnterChartData),
    Split("mnuSplitElect"),
    Item("mnuElectFind", "&Find election\u2026", "Ctrl+E", C::OpenElectionFinder),

    Menu("mnuUpdate", "&Update"),
    Item("mnuUpdateAddDay", "&Add a Day", "Shift+F1", C::AddDay),
    Item("mnuUpdateSubDay", "&Go back a day", "Shift+F2", C::GoBackDay),
    Item("mnuUpdateAddHour", "Add an &hour", "Shift+F3", C::AddHour),
    Item("mnuUpdateSubHour", "Go &back an hour", "Shift+F4", C::GoBackHour),
    Item("mnuUpdateAddMinute", "Add a &minute", "Shift+F5", C::AddMinute),
    Item("mnuUpdateSubMinute", "Go bac&k a minute", "Shift+F6", C::GoBackMinute),
    Split("mnuSplit302"),
    Item("mnuUpdateAddMultHour", "Add multiple hours", "Shift+F7", C::AddMultipleHours),
    Item("mnuUpdateSubMultHour", "Go back multiple hours", "Shift+F8", C::GoBackMultipleHours),
    Item("mnuUpdateAddMultMinute", "Add multiple minutes", "Shift+F11", C::AddMultipleMinutes),
    Item("mnuUpdateSubMultMinute", "Go back multiple minutes", "Shift+F12",
         C::GoBackMultipleMinutes),

    Command("mnuAspects", "&Aspects", C::ShowAspects),
    Command("mnuPrintChartwheel", "&Print", C::PrintChartWheel),

    Menu("mnuOptions", "&Options"),
    Item("mnuOptionsOptions", "Optio&ns", "F6", C::EditOptions),
    Check("mnuCTAmerican", "&American", "F7", C::ChooseAmericanWheel, "wheel", true),
    Check("mnuCTEuropean", "&European", "F8", C::ChooseEuropeanWheel, "wheel"),
    Item("mnuOrbsChange", "&Select new orb file", "Ctrl+F11", C::SelectNewOrbFile),
    Item("mnuOrbsEdit", "&Edit orb file", "Ctrl+F12", C::EditOrbFile),
    Split("mnuSplit371"),
    Check("mnuDeclinationChart", "Declination chart", "F9", C::ToggleDeclinationChart),

    Menu("mnuHelp", "He&lp"),
    Item("mnuHelpTALVORIN", "&TALVORIN Window", "F1", C::ShowHelpText),
    Split("mnuSplit1"),
    Item("mnuHelpOptions", "&Options Window", "", C::ShowHelpText),
    Item("mnuHelpOutputD1", "Da&ta Window", "", C::ShowHelpText),
    Item("mnuHelpSelect", "&Select A File Window", "", C::ShowHelpText),
    Item("mnuHelpPrntfile", "&File To Print  Window", "", C::ShowHelpText),
    Item("mnuHelpAboutWindow", "A&bout Window", "", C::ShowHelpText),
    Split("mnuSplit2"),
    Item("mnuHelpHints", "&Hints", "", C::ShowHelpText),
    Item("mnuShortcutKeys", "Shortcut &keys", "", C::ShowHelpText),
    Item("mnuHelpLicense", "&License Agreement", "", C::ShowHelpText),
    Split("mnuSplit3"),
    Item("mnuHelpRevisions", "Re&vision history", "", C::ShowHelpText),
    Split("mnuSplit4"),
    Item("mnuHelpAbout", "Abo&ut", "", C::ShowAbout),
});

// Copies the three arrays end to end, keeping their order; the size is the sum fixed at compile
// time.
template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<MenuRow, A + B + C> Joined(const std::array<MenuRow, A>& a,
                                                const std::array<MenuRow, B>& b,
                                                const std::array<MenuRow, C>& c) {
    std::array<MenuRow, A + B + C> rows{};
    std::size_t n = 0;
    for (const MenuRow& r : a) rows[n++] = r;
    for (const MenuRow& r : b) rows[n++] = r;
    for (const MenuRow& r : c) rows[n++] = r;
    return rows;
}

// Built once, at compile time, and never changed, so pointers and spans into it stay valid for the
// whole run.
constexpr auto Tree = Joined(TreeBeforeHouses, HouseRows(), TreeAfterHouses);

}  // namespace

// The span views the static table; callers must not expect a copy.
std::span<const MenuRow> MainMenuTree() {
    return Tree;
}

// A linear search that returns the first row with that name, or nullptr for any name not in the
// table.
const MenuRow* FindMenuRow(std::string_view name) {
    for (const MenuRow& row : Tree) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// The option value must equal a row number exactly: 3 selects HouseSystems[2], while 1, 0, 2.5 or
// anything past the last row fall back to row 0.
std::string_view HouseItemForOption(float houseOption) {
    for (std::size_t i = 1; i < HouseSystems.size(); ++i) {
        if (houseOption == static_cast<float>(i + 1)) return HouseSystems[i].menuItem;
    }
    return HouseSystems[0].menuItem;
}

// Returns 0 for any name that is no house item, such as another menu row.
char HouseCodeOfItem(std::string_view itemName) {
    for (const HouseSystemRow& h : HouseSystems) {
        if (h.menuItem == itemName) return h.letter;
    }
    return 0;
}

// Unlike HouseCodeOfItem, an unknown letter falls back to the first house item instead of an empty
// answer.
std::string_view HouseItemOfCode(char code) {
    for (const HouseSystemRow& h : HouseSystems) {
        if (h.letter == code) return h.menuItem;
    }
    return HouseSystems[0].menuItem;
}

}  // namespace talvorin
