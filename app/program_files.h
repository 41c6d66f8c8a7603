// The settings file TALVORIN.INI and the eight data files of the program folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/tables.h"

namespace talvorin {

struct IniSettings {
    double FontSize = 10, FontBold = 0, FontItalic = 0;
    int16_t DataTop = 660, DataLeft = 0, DataHeight = 6540, DataWidth = 9600;
    int16_t StartScale = 287, TypeChart = 0;
    // The home place's IANA time zone ("America/New_York"): the running clock shows the present
    // in it, daylight saving included. Empty: the fixed zone of option 18.
    std::string HomeZone;
};

// Reads TALVORIN.INI; anything missing or malformed keeps its default, quietly.
IniSettings LoadSettings(const std::string& programFolder);
// Writes the ten lines of TALVORIN.INI. Returns an error message or "".
std::string SaveSettings(const std::string& programFolder, const IniSettings& settings);

// The files of the program folder that the program writes (each through a temporary file).
std::vector<std::string> WrittenProgramFiles();

// Reads the eight .DAT files in their order. Returns "" on success, otherwise a message naming
// the file and what is wrong with it (missing, unreadable, too many values, not a number).
std::string LoadDataFiles(const std::string& programFolder, DataTables& tables);

}  // namespace talvorin
