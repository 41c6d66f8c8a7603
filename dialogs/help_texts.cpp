#include "dialogs/help_texts.h"

#include "common/text_file.h"

namespace talvorin {

namespace {

// The help texts are a few kilobytes; anything far larger is not one of them.
constexpr std::size_t MaxHelpFileBytes = 4u << 20;

}  // namespace

const HelpItem* FindHelpItem(std::string_view menuItem) {
    for (const HelpItem& item : HelpItems) {
        if (item.menuItem == menuItem) return &item;
    }
    return nullptr;
}

HelpText ReadHelpText(const std::string& programFolder, std::string_view fileName) {
    const std::string name(fileName);
    FileText file = ReadWholeFile(JoinPath(programFolder, name), MaxHelpFileBytes);
    if (!file.ok()) {
        return {{}, Message{name + " Help File Not Found", "Warning!", MessageIcon::Exclamation}};
    }
    HelpText help;
    help.text.reserve(file.content.size() + 64);
    for (const std::string& line : SplitLines(file.content)) help.text += line + "\r\n";
    return help;
}

}  // namespace talvorin
