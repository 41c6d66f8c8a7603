// libFuzzer harness: the number lists of the .DAT files, as a 16-bit table of 361 entries (the
// first byte even) or as the two-value single-precision records of CHIRON.DAT (odd).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/data_numbers.h"

namespace {

bool FitsInt16(double v) {
    return std::isfinite(v) && v > -32768.5 && v < 32767.5;
}
bool FitsSingle(double v) {
    return std::fabs(v) <= std::numeric_limits<float>::max();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool chiron = data[0] & 1;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t records = chiron ? 60000 : 361, perRecord = chiron ? 2 : 1;
    auto numbers =
        talvorin::ParseDataNumbers(text, records, perRecord, chiron ? FitsSingle : FitsInt16);
    if (numbers.values.size() > records * perRecord) std::abort();
    if (numbers.error.empty() && numbers.values.size() % perRecord != 0) std::abort();
    for (double v : numbers.values) {
        if (!(chiron ? FitsSingle(v) : FitsInt16(v))) std::abort();
    }
    return 0;
}
