// libFuzzer harness: the settings file's text. What is read, written back and read again must
// come out the same (the number text keeps 15 significant digits of the three font values).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings_text.h"

namespace {

bool Close(double a, double b) {
    return std::fabs(a - b) <= 1e-14 * std::fabs(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    talvorin::IniSettings read = talvorin::ParseSettingsText(text);
    talvorin::IniSettings again = talvorin::ParseSettingsText(talvorin::FormatSettingsText(read));
    bool same = again.DataTop == read.DataTop && again.DataLeft == read.DataLeft &&
                again.DataHeight == read.DataHeight && again.DataWidth == read.DataWidth &&
                again.StartScale == read.StartScale && again.TypeChart == read.TypeChart &&
                Close(read.FontBold, again.FontBold) && Close(read.FontItalic, again.FontItalic) &&
                Close(read.FontSize, again.FontSize);
    if (!same) std::abort();
    return 0;
}
