/*
 * Splits the words from index `first` into positional words and named options: "--name=value",
 * "--name value", bare switches stored as "1", and "--help". Each name keeps its values in the
 * order given; Get returns the last and All returns all of them. Parsing stops at the first bad
 * word with a message, and Shown makes a word printable and short for such messages.
 */
#include "cli/args.h"

#include <algorithm>
#include <cstdio>

namespace talvorin::cli {

namespace {

bool Listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::optional<std::string> Args::Parse(int argc, char** argv, int first, const OptionNames& names,
                                       Args& out) {
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            out.positional_.push_back(word);
            continue;
        }
        if (word == "--help") {
            out.help_ = true;
            continue;
        }
        const auto eq = word.find('=');
        // For "--from=2027", eq is 6 and substr(2, 4) gives "from"; with no '=', npos takes the
        // rest of the word.
        const std::string name = word.substr(2, eq == std::string::npos ? eq : eq - 2);
        if (Listed(names.switches, name)) {
            // "--helio=0" would read as on; a switch has no value to give.
            if (eq != std::string::npos) return "option --" + Shown(name) + " takes no value";
            // A repeated switch pushes another "1", so the switch still counts as on.
            out.values_[name].push_back("1");
            continue;
        }
        if (!Listed(names.valued, name)) return "unknown option --" + Shown(name);
        if (eq != std::string::npos) {
            out.values_[name].push_back(word.substr(eq + 1));
            continue;
        }
        if (i + 1 >= argc) return "option --" + name + " needs a value";
        // The next word is taken as the value even when it starts with "--", so "--to --helio"
        // gives "--to" the value "--helio".
        out.values_[name].push_back(argv[++i]);
    }
    return std::nullopt;
}

std::string Args::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    // The last value given wins, so a later "--from" overrides an earlier one.
    return (it == values_.end() || it->second.empty()) ? fallback : it->second.back();
}

std::vector<std::string> Args::All(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

std::string Shown(const std::string& word, std::size_t longest) {
    std::string shown;
    // Copies at most `longest` bytes. Newline, tab and CR become their backslash escapes, and
    // other control bytes become hex, e.g. 0x1b gives "\x1b". Bytes of 0x80 and above pass
    // unchanged.
    for (std::size_t i = 0; i < word.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            // "\x" plus two hex digits and the terminator need 5 bytes, within the 8 given.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    // A cut word ends in "..." so the message shows that it was shortened.
    if (word.size() > longest) shown += "...";
    return shown;
}

}  // namespace talvorin::cli
