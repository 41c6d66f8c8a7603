// The text of TALVORIN.INI: ten lines in a fixed order, one "Key=value" per setting, and after
// them the home zone's line "HomeZone=America/New_York" when one is set (older copies skip a
// line they do not know).
#pragma once

#include <string>
#include <string_view>

#include "app/program_files.h"

namespace talvorin {

// The settings that the text sets over the defaults. Each line is matched by the start of its key
// (case-sensitive), later lines win, a value that fails its key's test (the 16-bit values tested
// as rounded half to even) is not taken, and a value beyond the 16-bit range ends the reading
// there, keeping what was read before it.
IniSettings ParseSettingsText(std::string_view text);

// The ten lines, each ended by CR LF, values as number text ("FontSize= 10"); then the home zone
// line when a home zone is set.
std::string FormatSettingsText(const IniSettings& settings);

}  // namespace talvorin
