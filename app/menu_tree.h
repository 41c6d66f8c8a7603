// The main window's menu tree, declared once as data: one row per menu, item, separator or
// top-level command, in menu order. The window builds its menus from this table.
#pragma once

#include <span>
#include <string_view>

namespace talvorin {

enum class MenuRowKind {
    Menu,       // a top-level menu; the rows after it up to the next top-level row are its items
    Item,       // an item of the current menu
    Separator,  // a separator line in the current menu
    Command     // a command placed directly on the menu bar
};

// What choosing an item does: one value per command. The main window handles them in one switch
// without a default, so a command without a handler does not build.
enum class MenuCommand {
    None,  // menus and separators; an item without a command is shown disabled
    ExitProgram,
    ChooseHouseSystem,  // the house system of the item (HouseCodeOfItem)
    ShowBasicsReport,
    ShowAlmutensReport,
    ShowOtherDegreesReport,
    ShowCosmodynesReport,
    ToggleHeliocentricChart,
    ToggleClockRunning,
    EnterChartData,
    OpenElectionFinder,
    AddDay,
    GoBackDay,
    AddHour,
    GoBackHour,
    AddMinute,
    GoBackMinute,
    AddMultipleHours,
    GoBackMultipleHours,
    AddMultipleMinutes,
    GoBackMultipleMinutes,
    ShowAspects,
    PrintChartWheel,
    EditOptions,
    ChooseAmericanWheel,
    ChooseEuropeanWheel,
    SelectNewOrbFile,
    EditOrbFile,
    ToggleDeclinationChart,
    ShowHelpText,  // the help file of the item (FindHelpItem)
    ShowAbout,
};

struct MenuRow {
    std::string_view name;      // the item's name (the action's objectName)
    std::string_view caption;   // "&" marks the access key
    std::string_view shortcut;  // key sequence text ("F12", "Ctrl+F2", "Shift+F1"), or empty
    MenuRowKind kind = MenuRowKind::Item;
    bool checkable = false;
    std::string_view group;  // exclusive group ("house", "wheel") or empty
    bool checkedAtDesign = false;
    MenuCommand command = MenuCommand::None;
};

// Every row of the menu tree in order.
std::span<const MenuRow> MainMenuTree();

// The row named `name`, or nullptr.
const MenuRow* FindMenuRow(std::string_view name);

// The house-system item chosen by the start-up house option (the row number of HouseSystems
// counted from 1; anything else is the first row, Placidus), and the letter of each house item;
// the letter of a name that is no house item is 0.
std::string_view HouseItemForOption(float houseOption);
char HouseCodeOfItem(std::string_view itemName);
std::string_view HouseItemOfCode(char code);

}  // namespace talvorin
