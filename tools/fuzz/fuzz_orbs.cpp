// libFuzzer harness: an orb file's text (17 value lines at most), read into the orb table as the
// program reads it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/tables.h"
#include "dialogs/value_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    talvorin::OrbTable orbs;
    auto values = talvorin::ParseValueLines(text, talvorin::OrbTable::Count);
    if (values.size() > talvorin::OrbTable::Count) std::abort();
    std::copy(values.begin(), values.end(), orbs.value.begin() + 1);
    if (orbs.value[0] != 0) std::abort();
    return 0;
}
