// The program folder's options and data tables, and a place, for the election tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/program_files.h"
#include "dialogs/option_files.h"
#include "elect/election_search.h"

namespace talvorin {

struct ElectFixture : ::testing::Test {
    ProgramOptions options;
    DataTables tables;

    void SetUp() override {
        std::string error = LoadProgramOptions(TALVORIN_PROGRAM_DIR, options);
        if (error.empty()) error = LoadDataFiles(TALVORIN_PROGRAM_DIR, tables);
        if (!error.empty()) GTEST_SKIP() << error;
    }

    // New York (74w00 40n43, zone 5).
    static EnteredMoment NewYork() {
        EnteredMoment place;
        place.LongitudeDegrees = 74;
        place.LatitudeDegrees = 40;
        place.LatitudeMinutes = 43;
        place.Zone = 5;
        return place;
    }

    static LocalSeconds At(const char* iso) { return *ParseIsoMoment(iso); }
};

}  // namespace talvorin
