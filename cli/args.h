// The command line's words: a command name followed by --name value options and --flag switches.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talvorin::cli {

// The options a command knows: switches stand alone, every other name takes a value (the next
// word, or the text after "=").
struct OptionNames {
    std::vector<std::string> switches;
    std::vector<std::string> valued;
};

class Args {
  public:
    // Reads argv[first..argc). "--help" in the place of an option asks for the command's help
    // (as the value of an option it is just that value). Returns the refusal text for an unknown
    // option, a switch given a value, or an option without its value.
    static std::optional<std::string> Parse(int argc, char** argv, int first,
                                            const OptionNames& names, Args& out);

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    bool HelpAsked() const { return help_; }
    // The last value given for the option, or `fallback`.
    std::string Get(const std::string& name, const std::string& fallback = "") const;
    // Every value given for a repeatable option, in order.
    std::vector<std::string> All(const std::string& name) const;
    const std::vector<std::string>& Positional() const { return positional_; }

  private:
    std::map<std::string, std::vector<std::string>> values_;
    std::vector<std::string> positional_;
    bool help_ = false;
};

// A word of the command line as a message may show it: at most `longest` characters (longer ones
// end in "..."), control characters escaped ("\n", "\x1b") so that a message stays one line and
// cannot drive the terminal.
std::string Shown(const std::string& word, std::size_t longest = 200);

}  // namespace talvorin::cli
