// A chart for the wheel tests: cusps, bodies and the shipped options and placement tables.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/program_files.h"
#include "common/tables.h"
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
        LoadDataFiles(data, tables);
        // The wheel's options as shipped when these tests were written, fixed here so that a
        // change of the defaults does not move the baselines.
        const std::pair<int, float> wheelOptions[] = {
            {2, 6},  {3, 8},    {4, 8},   {5, 8},   {6, 1},    {10, 3},  {47, 1}, {60, 0},
            {61, 0}, {62, 0},   {63, 0},  {68, 10}, {69, 9},   {70, 12}, {71, 7}, {72, 16},
            {73, 9}, {74, 12},  {75, 7},  {76, 9},  {77, 12},  {88, 0},  {89, 0}, {90, 4},
            {91, 8}, {92, 1},   {93, 0},  {94, 4},  {95, 8},   {96, 12}, {97, 1}, {98, 4},
            {99, 2}, {100, 15}, {101, 0}, {102, 8}, {117, 16}, {118, 4}};
        for (auto [n, v] : wheelOptions) options[n] = v;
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
