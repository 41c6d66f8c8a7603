// Reads the committed Chiron tables the way the program's data files are laid out: numbers
// separated by commas and line ends, two per record in CHIRON.DAT, one in CHIRON_HELIO.DAT.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "common/tables.h"
#include "common/text_file.h"

namespace talvorin::testing {

inline std::vector<double> NumbersOfFile(const std::string& path) {
    const FileText file = ReadWholeFile(path);
    std::vector<double> numbers;
    std::string token;
    for (char c : file.content + "\n") {
        if (c == ',' || c == '\r' || c == '\n') {
            if (!token.empty()) numbers.push_back(std::strtod(token.c_str(), nullptr));
            token.clear();
        } else {
            token += c;
        }
    }
    return numbers;
}

inline std::string CommittedDataFile(const char* name) {
    return std::string(TALVORIN_SOURCE_DIR) + "/data/" + name;
}

// The Chiron tables as the program holds them (single precision).
inline DataTables CommittedChironTables() {
    DataTables tables;
    const std::vector<double> geo = NumbersOfFile(CommittedDataFile("CHIRON.DAT"));
    const std::vector<double> helio = NumbersOfFile(CommittedDataFile("CHIRON_HELIO.DAT"));
    for (std::size_t d = 0; d < tables.ChironGeoLongitude.size(); ++d) {
        if (2 * d + 1 < geo.size()) {
            tables.ChironGeoLongitude[d] = static_cast<float>(geo[2 * d]);
            tables.ChironDeclination[d] = static_cast<float>(geo[2 * d + 1]);
        }
        if (d < helio.size()) tables.ChironHelioLongitude[d] = static_cast<float>(helio[d]);
    }
    return tables;
}

}  // namespace talvorin::testing
