// The short body names and the 12-character aspect names that the Basics sections print.
#pragma once

#include <array>
#include <string_view>

#include "common/body_names.h"
#include "engine/chart_state.h"

namespace talvorin {

// The 12-character name of aspect code 2..16 ("Conjunct    "); blanks for any other code.
std::string_view AspectName(int code);

}  // namespace talvorin
