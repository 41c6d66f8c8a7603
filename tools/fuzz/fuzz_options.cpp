// libFuzzer harness: the options file's text (130 value lines at most).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogs/value_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = talvorin::ParseValueLines(text, 130);
    if (values.size() > 130) std::abort();
    for (float v : values) {
        if (!std::isfinite(v)) std::abort();
    }
    return 0;
}
