// The number lists of the .DAT files: decimal numbers separated by commas and/or line ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace talvorin {

struct DataNumbers {
    std::vector<double> values;
    std::string error;  // empty on success, else what is wrong and on which line
};

// Reads the numbers of a data file. Blanks around a number are ignored; a number may carry a sign,
// a decimal point and an exponent. Lines end with CR LF or LF; a line of blanks adds nothing, a
// comma at the end of a line only separates, an empty field before a comma is 0. Records are
// `perRecord` numbers in a row. Text that is not a number, a value for which `fits` is false, more
// than `maxRecords` records or a last record cut short is an error (the message names the line).
DataNumbers ParseDataNumbers(std::string_view text, std::size_t maxRecords, std::size_t perRecord,
                             bool (*fits)(double));

}  // namespace talvorin
