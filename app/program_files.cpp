/*
 * Reads and writes the settings file and fills the data tables from the program's data files. Each
 * data file is described as a list of columns, spans over DataTables arrays, one per value of a
 * record. Its text is parsed with a record limit taken from the shortest column. The values are
 * then dealt out to the columns in turn.
 */
#include "app/program_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <variant>

#include "app/data_numbers.h"
#include "app/settings_text.h"
#include "common/numeric.h"
#include "common/program_file_names.h"
#include "common/text_file.h"

namespace talvorin {

namespace {

constexpr std::size_t MaxSettingsBytes = 1u << 20;
// The largest data file, CHIRON.DAT, is about 1.5 MB; a file far beyond that is not ours.
constexpr std::size_t MaxDataFileBytes = 16u << 20;

// Rounds half to even before the range check, so 32767.4 fits while 32767.5 rounds to 32768 and
// fails; an infinite value from an oversized number never fits.
bool FitsInt16(double v) {
    if (!std::isfinite(v)) return false;
    long r = RoundHalfEven(v);
    return r >= INT16_MIN && r <= INT16_MAX;
}

// Infinity fails the comparison, and so does NaN.
bool FitsSingle(double v) {
    return std::fabs(v) <= std::numeric_limits<float>::max();
}

// One column of a data file: the array that receives every perRecord-th value.
using Column = std::variant<std::span<int16_t>, std::span<float>>;

struct DataFile {
    const char* name;
    std::vector<Column> columns;  // one per value of a record
};

void Store(const Column& column, std::size_t entry, double value) {
    if (auto* whole = std::get_if<std::span<int16_t>>(&column)) {
        (*whole)[entry] = RoundHalfEven16(value);
    } else {
        std::get<std::span<float>>(column)[entry] = static_cast<float>(value);
    }
}

// The records a file may hold: the entries of its shortest column.
std::size_t Entries(const std::vector<Column>& columns) {
    // Every file listed below has at least one column, so the starting SIZE_MAX is always
    // replaced.
    std::size_t entries = SIZE_MAX;
    for (const Column& column : columns) {
        entries = std::min(entries, std::visit([](auto span) { return span.size(); }, column));
    }
    return entries;
}

bool IsSingle(const Column& column) {
    return std::holds_alternative<std::span<float>>(column);
}

// Reads one data file into its columns. Returns "" or a message naming the file.
std::string ReadDataFile(const std::string& folder, const DataFile& file) {
    std::string path = JoinPath(folder, file.name);
    FileText text = ReadWholeFile(path, MaxDataFileBytes);
    if (!text.ok()) return "The data file " + path + " " + text.error + ".";
    const std::size_t perRecord = file.columns.size();
    // The range check follows the first column's type; both columns of the Chiron file are single,
    // so one check serves all.
    DataNumbers numbers = ParseDataNumbers(text.content, Entries(file.columns), perRecord,
                                           IsSingle(file.columns[0]) ? FitsSingle : FitsInt16);
    if (!numbers.error.empty()) {
        return "The data file " + path + " is damaged: " + numbers.error + ".";
    }
    // Value i goes to column i % perRecord, entry i / perRecord: for two columns, values 0 to 3 go
    // to longitude[0], declination[0], longitude[1], declination[1].
    for (std::size_t i = 0; i < numbers.values.size(); ++i) {
        Store(file.columns[i % perRecord], i / perRecord, numbers.values[i]);
    }
    return {};
}

}  // namespace

IniSettings LoadSettings(const std::string& programFolder) {
    FileText text = ReadWholeFile(JoinPath(programFolder, SettingsFileName), MaxSettingsBytes);
    // A missing or unreadable settings file yields default settings without a message.
    return text.ok() ? ParseSettingsText(text.content) : IniSettings{};
}

std::string SaveSettings(const std::string& programFolder, const IniSettings& settings) {
    std::string path = JoinPath(programFolder, SettingsFileName);
    std::string error = WriteFileAtomically(path, FormatSettingsText(settings));
    // The error is prefixed with the path so that the message names the file.
    return error.empty() ? error : path + " " + error;
}

// Start removes stale temporaries of exactly these files, the only ones this code writes.
std::vector<std::string> WrittenProgramFiles() {
    return {SettingsFileName, OptionsFileName};
}

std::string LoadDataFiles(const std::string& programFolder, DataTables& tables) {
    const DataFile files[] = {
        {CuspLabelPlacesFileName, {std::span<int16_t>(tables.HCDATA)}},
        {RadiusFileName, {std::span<int16_t>(tables.RADIUS)}},
        {AlmutenDay1FileName, {std::span<int16_t>(tables.AlmutenDay1)}},
        {AlmutenDay2FileName, {std::span<int16_t>(tables.AlmutenDay2)}},
        {AlmutenNight1FileName, {std::span<int16_t>(tables.AlmutenNight1)}},
        {AlmutenNight2FileName, {std::span<int16_t>(tables.AlmutenNight2)}},
        {ChironFileName,
         {std::span<float>(tables.ChironGeoLongitude), std::span<float>(tables.ChironDeclination)}},
        {ChironHelioFileName, {std::span<float>(tables.ChironHelioLongitude)}},
    };
    // Reading stops at the first failing file; tables already filled from earlier files keep their
    // values.
    for (const DataFile& file : files) {
        std::string error = ReadDataFile(programFolder, file);
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace talvorin
