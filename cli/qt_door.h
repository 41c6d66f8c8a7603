// The steps of the command line that need Qt: drawing the wheel, printing into a PDF and the
// system's time-zone database. Their bodies live in qt/; a build without Qt has stand-ins that say
// so (without_qt.cpp), and the rest of cli/ stays plain C++.
#pragma once

#include <string>
#include <vector>

#include "cli/cast_options.h"
#include "engine/chart_state.h"

namespace talvorin::cli {

// The picture talvorin-cli wheel writes.
struct WheelPicture {
    std::string out, lowerOut;  // the file name as given and in lower case
    std::string page;           // "full" or "half": the printed page; empty: the window's picture
    int width = 1024, height = 768;
};

inline bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Draws the cast chart's wheel into picture.out: the printed page when picture.page is set, else
// a PDF or an SVG by the name's ending, else a PNG. Returns the exit status. program: argv[0],
// for the Qt application it starts.
int WriteWheelPicture(const CastInputs& in, const ChartState& chart, const WheelPicture& picture,
                      char* program);

// Prints the lines as the print window does into the PDF out. Returns the exit status.
int PrintTextToPdf(const std::vector<std::string>& lines, const ProgramOptions& options,
                   const std::string& out, char* program);

}  // namespace talvorin::cli
