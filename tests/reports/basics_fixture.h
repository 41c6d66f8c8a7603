// A hand-made chart for the Basics sections: every body placed where a test wants it, no house
// positions (so no house scores) unless a test sets them, equal houses from 0 Aries, and the
// names the cast writes.
#pragma once

#include <string>
#include <vector>

#include "dataview/data_buffer.h"
#include "engine/chart_state.h"
#include "reports/report_input.h"

namespace talvorin::test {

struct BasicsChart {
    ChartState chart;
    ProgramOptions options;
    OrbTable orbs;
    DataTables tables;
    RegionalSettings regional;

    BasicsChart() {
        static const char* names[] = {
            "",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ", "JUPITER  ",
            "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ", "MOON     ", "NN       ",
            "",          "PART F.  ", "ASCENDANT", "",          ""};
        for (int i = 1; i <= BodyCount; ++i)
            chart.BodyNames[static_cast<std::size_t>(i)] = names[i];
        // Bodies spread over distinct degrees and signs, far from one another's aspects.
        for (int i = 1; i <= BodyCount; ++i) Place(i, 7.0 * i + 0.5);
        for (int i = 1; i <= 12; ++i)
            chart.ComputedCusps[static_cast<std::size_t>(i)] = 30.0 * ((i + 8) % 12);
        chart.HousePositions = std::string(10 * BodyCount, ' ');
        for (int i = static_cast<int>(OptionName::MoietySun);
             i <= static_cast<int>(OptionName::MoietyPluto); ++i)
            options[i] = 1;
        options[OptionName::CombustionOrb] = 8.5;
        options[OptionName::AlgolOrb] = 2;
    }

    void Place(int body, double longitude, double motion = 1.0) {
        chart.ZodiacLongitude[static_cast<std::size_t>(body)] = longitude;
        chart.DailyMotion[static_cast<std::size_t>(body)] = motion;
    }
    void House(int body, int house) {
        std::string label = std::to_string(house) + "TH HOUSE";
        if (label.size() < 10) label.insert(label.begin(), ' ');
        chart.HousePositions.replace(static_cast<std::size_t>(10 * (body - 1)), 10, label);
    }

    ReportInput Input() const {
        return {chart, options, orbs, tables, regional, chart.RetrogradeMarks};
    }

    // The lines a section writes.
    std::vector<std::string> Run(ReportSection section) const {
        DataBuffers buffers;
        ReportWriter out(buffers);
        section(Input(), out);
        std::vector<std::string> lines(buffers.CurrentReport.begin(),
                                       buffers.CurrentReport.end() - 1);
        return lines;
    }
};

// The first line that starts with `prefix`, or "" when there is none.
inline std::string LineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) return line;
    return "";
}

}  // namespace talvorin::test
