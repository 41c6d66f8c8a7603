// A message for the user. Pure code never shows one: it returns it, and the caller shows it
// through the platform's message boxes (or prints it, on the command line).
#pragma once

#include <string>
#include <vector>

namespace talvorin {

enum class MessageIcon { Information, Exclamation, Critical, Question };

struct Message {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Information;

    bool operator==(const Message&) const = default;
};

using MessageList = std::vector<Message>;

}  // namespace talvorin
