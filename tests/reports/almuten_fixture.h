// A chart of the tests' own making and the lines a report section writes for it.
#pragma once

#include <string>
#include <vector>

#include "reports/report_input.h"

namespace talvorin {

struct SectionFixture {
    ChartState chart;
    ProgramOptions options;
    OrbTable orbs;
    DataTables tables;
    RegionalSettings regional;

    SectionFixture() {
        // Bodies a degree and a half apart from 3 Aries: no body falls on another's antiscion.
        for (int i = 1; i <= BodyCount; ++i) chart.ZodiacLongitude[i] = 1.5 + 1.5 * i;
        for (int k = 1; k <= 12; ++k) chart.ComputedCusps[k] = 30.0 * k - 25.0;
        const char* names[] = {"",          "SUN      ", "MERCURY  ", "VENUS    ", "MARS     ",
                               "JUPITER  ", "SATURN   ", "URANUS   ", "NEPTUNE  ", "PLUTO    ",
                               "MOON     ", "NN       ", "",          "PART F.  ", "ASCENDANT"};
        for (int i = 1; i <= 14; ++i) chart.BodyNames[i] = names[i];
        chart.NightChart = true;
    }

    // The lines the section writes, in order.
    std::vector<std::string> Run(ReportSection section) const {
        DataBuffers buffers;
        ReportWriter out(buffers);
        const ReportInput in{chart, options, orbs, tables, regional, chart.RetrogradeMarks};
        section(in, out);
        return {buffers.CurrentReport.begin(), buffers.CurrentReport.end() - 1};
    }
};

}  // namespace talvorin
