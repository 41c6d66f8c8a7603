// The command line's words: a command name followed by --name value options and --flag switches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talvorin::cli {

class Args {
  public:
    // Options named in `flags` take no value; every other --name takes the next word.
    // Returns an error text for a malformed line.
    static std::optional<std::string> Parse(int argc, char** argv, int first,
                                            const std::vector<std::string>& flags, Args& out);

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    // The last value given for the option, or `fallback`.
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // Every value given for a repeatable option, in order.
    std::vector<std::string> All(const std::string& name) const;
    const std::vector<std::string>& Positional() const { return positional_; }

  private:
    std::map<std::string, std::vector<std::string>> values_;
    std::vector<std::string> positional_;
};

}  // namespace talvorin::cli
