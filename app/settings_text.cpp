#include "app/settings_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "common/numeric.h"
#include "common/text_file.h"

namespace talvorin {

namespace {

constexpr const char* Header = "[Talvorin] - Do NOT change the order of these variables.";

// One key of the file: where its value lives and the test a value must pass to be taken.
struct Key {
    const char* name;
    double IniSettings::*real;    // the three font values are kept as read
    int16_t IniSettings::*whole;  // the others are rounded half to even
    bool (*accepts)(double value);
};

bool Any(double) {
    return true;
}
bool Positive(double v) {
    return v > 0;
}
bool ReadableFontSize(double v) {
    return v >= 7.75;
}

// In the order of the file.
constexpr Key Keys[] = {
    {"FontSize", &IniSettings::FontSize, nullptr, ReadableFontSize},
    {"FontBold", &IniSettings::FontBold, nullptr, Any},
    {"FontItalic", &IniSettings::FontItalic, nullptr, Any},
    {"DataTop", nullptr, &IniSettings::DataTop, Positive},
    {"DataLeft", nullptr, &IniSettings::DataLeft, Any},
    {"DataHeight", nullptr, &IniSettings::DataHeight, Positive},
    {"DataWidth", nullptr, &IniSettings::DataWidth, Positive},
    {"StartScale", nullptr, &IniSettings::StartScale, Any},
    {"TypeChart", nullptr, &IniSettings::TypeChart, Any},
};

constexpr std::string_view HomeZoneKey = "HomeZone=";

// An IANA zone name: letters, digits and "/_-+", no path steps.
bool ZoneNameText(std::string_view text) {
    if (text.empty() || text.size() > 64 || text.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' ||
               c == '+';
    });
}

}  // namespace

IniSettings ParseSettingsText(std::string_view text) {
    IniSettings settings;
    for (const std::string& line : SplitLines(std::string(text))) {
        if (line.starts_with(HomeZoneKey)) {
            const std::string_view name = std::string_view(line).substr(HomeZoneKey.size());
            if (ZoneNameText(name)) settings.HomeZone = name;
            continue;
        }
        std::size_t eq = line.find('=');
        double value = ValueOf(eq == std::string::npos ? std::string_view(line)
                                                       : std::string_view(line).substr(eq + 1));
        for (const Key& key : Keys) {
            if (!line.starts_with(key.name)) continue;
            if (key.real) {
                if (key.accepts(value)) settings.*key.real = value;
                continue;
            }
            // The whole values are tested as rounded, so a DataHeight of .3 is not taken as 0.
            long rounded = RoundHalfEven(value);
            if (!key.accepts(static_cast<double>(rounded))) continue;
            if (rounded < INT16_MIN || rounded > INT16_MAX) return settings;  // overflow: stop
            settings.*key.whole = static_cast<int16_t>(rounded);
        }
    }
    return settings;
}

std::string FormatSettingsText(const IniSettings& settings) {
    std::string text = std::string(Header) + "\r\n";
    for (const Key& key : Keys) {
        double value = key.real ? settings.*key.real : settings.*key.whole;
        text += std::string(key.name) + "=" + Str(value) + "\r\n";
    }
    if (!settings.HomeZone.empty()) text += std::string(HomeZoneKey) + settings.HomeZone + "\r\n";
    return text;
}

}  // namespace talvorin
