// A chart for the wheel tests: cusps, bodies and the shipped options and placement tables.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/program_files.h"
#include "common/tables.h"
#include "dialogs/option_files.h"
#include "display/wheel.h"
#include "engine/chart_state.h"

namespace talvorin::test {

struct WheelFixture {
    ChartState chart;
    WheelState wheel;
    ProgramOptions options;
    DataTables tables;

    WheelFixture() {
        const std::string data = std::string(TALVORIN_SOURCE_DIR) + "/data";
        LoadProgramOptions(data, options);
        LoadDataFiles(data, tables);
        // Cusps in cusp order (1 = the 10th): the Ascendant at 150.2, unequal houses.
        const double cusps[13] = {0, 58, 95, 125, 150.2, 175, 205, 238, 275, 305, 330.2, 355, 25};
        for (int i = 1; i <= 12; ++i) chart.CuspLongitude[i] = cusps[i];
        const double bodies[17] = {0,    253.4, 262.1, 301.7, 5.3,   88.9,  120.4, 200.0, 310.2,
                                   10.6, 44.4,  80.0,  260.0, 190.5, 150.2, 58.0,  12.0};
        for (int b = 1; b <= BodyCount; ++b) chart.BodyLongitude[b] = bodies[b];
        chart.RetrogradeMarks = std::string(BodyCount, ' ');
        chart.RetrogradeMarks[5] = 'R';
        for (int i = 1; i <= 7; ++i) chart.CaptionLines[i] = "Caption line " + std::to_string(i);
        Refresh();
    }
    // Moves bodies: {body, longitude} pairs.
    void Put(std::initializer_list<std::pair<int, double>> moves) {
        for (auto [b, lon] : moves) chart.BodyLongitude[b] = lon;
        Refresh();
    }
    void Refresh() {
        chart.HousePositions = std::string(10 * BodyCount, ' ');  // the wheel finds the houses
        wheel = CopyWheelState(chart);
    }
    WheelContext Context(int typeChart = 0) const {
        WheelContext c{chart, wheel, options, tables};
        c.TypeChart = typeChart;
        c.StartScale = 300;
        c.areaWidth = 1024;
        c.areaHeight = 768;
        return c;
    }
};

}  // namespace talvorin::test
