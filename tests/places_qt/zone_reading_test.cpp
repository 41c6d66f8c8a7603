// The zone of a clock time at a named time zone, read from the system's tzdata: daylight saving,
// the spring gap and the autumn overlap in New York and London, local mean time before standard
// time, an unknown zone, and the running clock's present at the home place.
#include "places/zone_reading.h"

#include <gtest/gtest.h>

#include "platform/qt/qt_zone_rules.h"

namespace talvorin {
namespace {

using Kind = ZoneReading::Kind;

TEST(ZoneReading, DaylightSavingGapsAndOverlapsFromTheDatabase) {
    const QtZoneRules rules;
    struct Case {
        const char* zone;
        LocalDateTime local;
        Kind kind;
        std::vector<float> zones;  // hours west, in the order offered
    } cases[] = {
        {"America/New_York", {2026, 1, 15, 12, 0, 0}, Kind::Single, {5}},
        {"America/New_York", {2026, 7, 4, 12, 0, 0}, Kind::Single, {4}},
        {"America/New_York", {2026, 3, 8, 2, 30, 0}, Kind::Gap, {5, 4}},
        {"America/New_York", {2026, 3, 8, 3, 0, 0}, Kind::Single, {4}},
        {"America/New_York", {2026, 11, 1, 1, 30, 0}, Kind::Overlap, {4, 5}},
        {"America/New_York", {2026, 11, 1, 2, 0, 0}, Kind::Single, {5}},
        {"Europe/London", {2026, 3, 29, 1, 30, 0}, Kind::Gap, {0, -1}},
        {"Europe/London", {2026, 10, 25, 1, 30, 0}, Kind::Overlap, {-1, 0}},
        {"Europe/London", {2026, 10, 25, 0, 59, 0}, Kind::Single, {-1}},
        {"Australia/Sydney", {2026, 1, 10, 9, 0, 0}, Kind::Single, {-11}},
        {"Australia/Sydney", {2026, 7, 10, 9, 0, 0}, Kind::Single, {-10}},
    };
    for (const Case& c : cases) {
        const ZoneReading r = ReadZone(rules, c.zone, c.local, 0);
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.local.month) + "/" +
                     std::to_string(c.local.day) + " " + std::to_string(c.local.hour));
        EXPECT_EQ(r.kind, c.kind);
        ASSERT_EQ(r.choices.size(), c.zones.size());
        for (std::size_t i = 0; i < c.zones.size(); ++i) {
            EXPECT_EQ(r.choices[i].zoneHoursWest, c.zones[i]) << i;
        }
        EXPECT_EQ(r.note.empty(), c.kind == Kind::Single) << r.note;
    }
    EXPECT_EQ(ReadZone(rules, "America/New_York", {2026, 7, 4, 12, 0, 0}, 0).choices[0].label,
              "America/New_York, EDT, UT\u22124, daylight saving time");
    EXPECT_EQ(ReadZone(rules, "America/New_York", {2026, 1, 4, 12, 0, 0}, 0).choices[0].label,
              "America/New_York, EST, UT\u22125, standard time");
    const ZoneReading gap = ReadZone(rules, "America/New_York", {2026, 3, 8, 2, 30, 0}, 0);
    EXPECT_EQ(gap.note,
              "2026-03-08 02:30 does not exist in America/New_York: the clocks were moved "
              "forward over it. Choose a zone.");
}

TEST(ZoneReading, BeforeStandardTimeThePlacesLocalMeanTimeIsOfferedFirst) {
    const QtZoneRules rules;
    // New York kept standard time from 18 November 1883.
    const ZoneReading r = ReadZone(rules, "America/New_York", {1870, 6, 1, 12, 0, 0}, -74.00597);
    ASSERT_EQ(r.kind, Kind::LocalMeanTime);
    ASSERT_EQ(r.choices.size(), 2u);
    EXPECT_FLOAT_EQ(r.choices[0].zoneHoursWest, 74.00597f / 15);
    EXPECT_EQ(r.choices[0].label, "local mean time at the place, UT\u22124:56");
    EXPECT_FLOAT_EQ(r.choices[1].zoneHoursWest, 17762.0f / 3600);  // the database's own LMT
    EXPECT_EQ(r.note,
              "America/New_York kept no standard time on 1870-06-01: local mean time is "
              "offered.");
    EXPECT_EQ(ReadZone(rules, "America/New_York", {1884, 6, 1, 12, 0, 0}, -74).kind, Kind::Single);
}

TEST(ZoneReading, UnknownZoneIsRefusedWithItsName) {
    const QtZoneRules rules;
    for (const char* name : {"Mars/Olympus", "", "../../etc/passwd"}) {
        const ZoneReading r = ReadZone(rules, name, {2026, 7, 4, 12, 0, 0}, 0);
        EXPECT_EQ(r.kind, Kind::Unknown) << name;
        EXPECT_TRUE(r.choices.empty());
        EXPECT_NE(r.note.find("is not a time zone"), std::string::npos) << r.note;
    }
}

TEST(ZoneReading, PresentAtHomeFollowsTheHomeZonesDaylightSaving) {
    const QtZoneRules rules;
    // 04:09 UT is 00:09 EDT in July and 23:09 EST the evening before in January.
    HomeMoment july = PresentAtHome({2026, 7, 4, 4, 9, 0}, "America/New_York", 5, &rules);
    EXPECT_EQ(july.local, (LocalDateTime{2026, 7, 4, 0, 9, 0}));
    EXPECT_EQ(july.zoneHoursWest, 4);
    EXPECT_EQ(july.zoneName, "America/New_York");
    HomeMoment january = PresentAtHome({2026, 1, 4, 4, 9, 0}, "America/New_York", 5, &rules);
    EXPECT_EQ(january.local, (LocalDateTime{2026, 1, 3, 23, 9, 0}));
    EXPECT_EQ(january.zoneHoursWest, 5);
    // A zone the database does not know falls back on the fixed zone.
    HomeMoment unknown = PresentAtHome({2026, 7, 4, 4, 9, 0}, "Mars/Olympus", 5, &rules);
    EXPECT_EQ(unknown.local, (LocalDateTime{2026, 7, 3, 23, 9, 0}));
    EXPECT_TRUE(unknown.zoneName.empty());
}

}  // namespace
}  // namespace talvorin
