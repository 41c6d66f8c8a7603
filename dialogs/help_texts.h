// The help texts of the help menu: which file each item shows, and the reading of a help file
// for the help window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/message.h"

namespace talvorin {

struct HelpItem {
    std::string_view menuItem;
    std::string_view fileName;
};

// The help menu's items that show a text, in menu order.
inline constexpr std::array<HelpItem, 10> HelpItems{{
    {"mnuHelpTALVORIN", "TALVORIN.HLP"},
    {"mnuHelpOptions", "OPTIONS.HLP"},
    {"mnuHelpOutputD1", "OUTPUTD1.HLP"},
    {"mnuHelpSelect", "SELECT.HLP"},
    {"mnuHelpPrntfile", "PRNTFILE.HLP"},
    {"mnuHelpAboutWindow", "ABOUT.HLP"},
    {"mnuHelpHints", "HINTS.HLP"},
    {"mnuShortcutKeys", "SHORTCUT.HLP"},
    {"mnuHelpLicense", "LICENSE.HLP"},
    {"mnuHelpRevisions", "REVISION.HLP"},
}};

// The data window's own help item shows the same text as "Da&ta Window".
inline constexpr std::string_view DataWindowHelpFile = "OUTPUTD1.HLP";

// The help file a menu item shows, or nullptr for an item that shows none.
const HelpItem* FindHelpItem(std::string_view menuItem);

struct HelpText {
    std::string text;                 // each line of the file followed by CR LF
    std::optional<Message> notFound;  // set when the file cannot be read; the window stays shut
};

// Reads the help file `fileName` of the program folder.
HelpText ReadHelpText(const std::string& programFolder, std::string_view fileName);

}  // namespace talvorin
