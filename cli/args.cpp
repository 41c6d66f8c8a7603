#include "cli/args.h"

#include <algorithm>

namespace talvorin::cli {

std::optional<std::string> Args::Parse(int argc, char** argv, int first,
                                       const std::vector<std::string>& flags, Args& out) {
    for (int i = first; i < argc; ++i) {
        std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            out.positional_.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        auto eq = name.find('=');
        if (eq != std::string::npos) {
            out.values_[name.substr(0, eq)].push_back(name.substr(eq + 1));
            continue;
        }
        if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
            out.values_[name].push_back("1");
            continue;
        }
        if (i + 1 >= argc) return "option --" + name + " needs a value";
        out.values_[name].push_back(argv[++i]);
    }
    return std::nullopt;
}

std::string Args::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return (it == values_.end() || it->second.empty()) ? fallback : it->second.back();
}

std::vector<std::string> Args::All(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace talvorin::cli
