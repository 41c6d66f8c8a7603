// The picture talvorin-cli wheel writes, and the one step of it that needs Qt: the drawing.
#pragma once

#include <string>

#include "cli/cast_options.h"
#include "engine/chart_state.h"

namespace talvorin::cli {

struct WheelPicture {
    std::string out, lowerOut;  // the file name as given and in lower case
    int width = 1024, height = 768;
};

inline bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Draws the cast chart's wheel into picture.out: a PDF or an SVG by the name's ending, else a
// PNG. Returns the exit status. program: argv[0], for the Qt application it starts.
int WriteWheelPicture(const CastInputs& in, const ChartState& chart, const WheelPicture& picture,
                      char* program);

}  // namespace talvorin::cli
