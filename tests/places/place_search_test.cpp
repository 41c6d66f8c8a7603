// The place search: how names match, the ranking, the qualifiers after a comma, and the real
// atlas answering "London" with London, GB first.
#include "places/place_search.h"

#include <gtest/gtest.h>

#include "places/zone_reading.h"

namespace talvorin {
namespace {

// The country is set to the code as well, so a qualifier after a comma can match either field with
// the same text.
PlaceRecord Place(const char* name, const char* region, const char* code, unsigned population) {
    PlaceRecord p;
    p.name = name, p.region = region, p.countryCode = code, p.population = population;
    p.country = code;
    return p;
}

// Each result is shown as name/code so the order of places with the same name, such as the two
// Londons, can be seen.
std::vector<std::string> Titles(const std::vector<PlaceRecord>& places) {
    std::vector<std::string> titles;
    for (const PlaceRecord& p : places) titles.push_back(p.name + "/" + p.countryCode);
    return titles;
}

TEST(PlaceSearch, WholeNameBeforeStartBeforeWordBeforeInsideThenPopulation) {
    const std::vector<PlaceRecord> atlas = {
        Place("New London", "Connecticut", "US", 27000),
        Place("Londonderry", "Northern Ireland", "GB", 83000),
        Place("London", "Ontario", "CA", 346765),
        Place("Bolondon", "Nowhere", "XX", 9000000),
        Place("London", "England", "GB", 8961989),
        Place("Paris", "Ile-de-France", "FR", 2138551),
    };
    // Within one kind of match population decides: London/GB (8961989) comes before London/CA
    // (346765), and Bolondon, the largest, comes last because "london" occurs only inside its
    // name.
    EXPECT_EQ(Titles(SearchPlaces(atlas, "london")),
              (std::vector<std::string>{"London/GB", "London/CA", "Londonderry/GB", "New London/US",
                                        "Bolondon/XX"}));
    // Case and blanks do not matter; the limit keeps the best.
    EXPECT_EQ(Titles(SearchPlaces(atlas, "  LONDON ", 1)), (std::vector<std::string>{"London/GB"}));
    // A part after a comma names the region, the country or its code.
    EXPECT_EQ(Titles(SearchPlaces(atlas, "london, ontario")),
              (std::vector<std::string>{"London/CA"}));
    // "GB" is the code of both the London in England and Londonderry, which keep their rank order;
    // the Canadian London drops out.
    EXPECT_EQ(Titles(SearchPlaces(atlas, "London, GB")),
              (std::vector<std::string>{"London/GB", "Londonderry/GB"}));
    // An empty query, a comma alone and an unknown name each give no results.
    EXPECT_TRUE(SearchPlaces(atlas, "").empty());
    EXPECT_TRUE(SearchPlaces(atlas, ",").empty());
    EXPECT_TRUE(SearchPlaces(atlas, "atlantis").empty());
}

TEST(PlaceSearch, CoordinatesSplitIntoDegreesAndRoundedMinutes) {
    struct Case {
        double deg;
        int degrees, minutes;
        bool negative;
    } cases[] = {
        {40.71427, 40, 43, false}, {-74.00597, 74, 0, true},
        {-0.12574, 0, 8, true},    {51.9999, 52, 0, false},  // 59.99' carries into the degree
        {-0.001, 0, 0, false},                               // rounds to nothing: no direction
        {-33.86785, 33, 52, true},
    };
    for (const Case& c : cases) {
        // Worked: 40.71427 gives 0.71427 × 60 = 42.86', rounded to 43; 51.9999 gives 59.994',
        // rounded to 60 and carried into 52°0'; -0.001 gives 0.06', rounded to 0, so with 0°0' the
        // sign is dropped.
        const DegreesMinutes dm = SplitCoordinate(c.deg);
        EXPECT_EQ(dm.degrees, c.degrees) << c.deg;
        EXPECT_EQ(dm.minutes, c.minutes) << c.deg;
        EXPECT_EQ(dm.negative, c.negative) << c.deg;
    }
}

TEST(PlaceSearch, TheSystemAtlasListsLondonGreatBritainFirst) {
    const GeonamesAtlas atlas;
    // The test rests on the atlas installed on the system; fewer than 10000 places stops it with
    // this message.
    ASSERT_GT(atlas.Places().size(), 10000u) << "the GeoNames data (libgeonames) is missing";
    const auto found = SearchPlaces(atlas.Places(), "London", 5);
    ASSERT_GE(found.size(), 2u);
    // PlaceTitle joins name, region, full country name and the code in parentheses.
    EXPECT_EQ(PlaceTitle(found[0]), "London, England, United Kingdom (GB)");
    EXPECT_EQ(found[0].zoneName, "Europe/London");
    EXPECT_EQ(SearchPlaces(atlas.Places(), "sydney", 1).at(0).zoneName, "Australia/Sydney");
    EXPECT_EQ(SearchPlaces(atlas.Places(), "New York", 1).at(0).zoneName, "America/New_York");
}

TEST(PresentMomentAtHome, FixedZoneTakesTheUniversalTimeBackAcrossMidnightAndYear) {
    struct Case {
        LocalDateTime utc;
        float zone;
        LocalDateTime home;
    } cases[] = {
        // The shipped New York options on a computer whose clock shows 04:09 UT.
        {{2026, 7, 4, 4, 9, 0}, 5, {2026, 7, 3, 23, 9, 0}},
        {{2027, 1, 1, 2, 0, 30}, 5, {2026, 12, 31, 21, 0, 30}},
        {{2026, 12, 31, 20, 0, 0}, -5.5f, {2027, 1, 1, 1, 30, 0}},
        {{2024, 3, 1, 0, 0, 0}, 0.5f, {2024, 2, 29, 23, 30, 0}},
    };
    for (const Case& c : cases) {
        // With no zone name and null rules the fixed zone in hours west is used: local = UT −
        // hours, so 04:09 UT − 5 h is 23:09 the day before; −5.5 adds 5:30 and carries 20:00 on 31
        // December into 01:30 of the new year; 2024 is a leap year, so half an hour back from 1
        // March lands on 29 February.
        const HomeMoment home = PresentAtHome(c.utc, "", c.zone, nullptr);
        EXPECT_EQ(home.local, c.home) << c.utc.day << " " << c.zone;
        EXPECT_EQ(home.zoneHoursWest, c.zone);
        EXPECT_TRUE(home.zoneName.empty());
    }
}

TEST(ZoneText, OffsetsInHoursAndMinutesWithTheMinusSign) {
    EXPECT_EQ(OffsetText(0), "UT");
    // Offsets are seconds east of UT, with U+2212 for a negative offset; −17762 s is 4 h 56 min 2
    // s, and the two leftover seconds are not shown.
    EXPECT_EQ(OffsetText(-4 * 3600), "UT\u22124");
    EXPECT_EQ(OffsetText(5 * 3600 + 1800), "UT+5:30");
    EXPECT_EQ(OffsetText(-17762), "UT\u22124:56");
    // SecondsOfCivil and CivilOfSeconds are checked as inverses before 1970, around 0 and far
    // ahead.
    for (std::int64_t s : {-6000000000LL, -1LL, 0LL, 951782400LL, 4102444799LL}) {
        EXPECT_EQ(SecondsOfCivil(CivilOfSeconds(s)), s);
    }
}

}  // namespace
}  // namespace talvorin
