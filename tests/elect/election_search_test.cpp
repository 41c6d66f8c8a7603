// The search: window edges against a brute-force scan of every second, the same windows from any
// number of threads, and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "elect/election_search.h"
#include "elect_fixture.h"

namespace talvorin {
namespace {

struct Edges {
    LocalSeconds start, end;
    bool operator==(const Edges&) const = default;
};

// The runs of seconds in [from, to) at which every condition holds, by an exact cast at each.
std::vector<Edges> BruteForceWindows(const ElectionQuery& query, const SearchSite& site) {
    MomentCaster caster(site, query.From);
    std::vector<Edges> windows;
    bool open = false;
    for (LocalSeconds t = query.From; t < query.To; ++t) {
        const bool passes = PassesExactly(query, caster, t, site.Options);
        if (passes && !open) windows.push_back({t, query.To});
        if (!passes && open) windows.back().end = t;
        open = passes;
    }
    return windows;
}

std::vector<Edges> SearchedWindows(const ElectionQuery& query, const ProgramOptions& options,
                                   const DataTables& tables) {
    SearchControl control;
    const SearchResult result = SearchElections(query, options, tables, control);
    std::vector<Edges> windows;
    for (const ElectionWindow& w : result.Windows) windows.push_back({w.Start, w.End});
    std::sort(windows.begin(), windows.end(),
              [](const Edges& a, const Edges& b) { return a.start < b.start; });
    return windows;
}

// The first minute at which the Moon stands in a new sign after `from`.
LocalSeconds MoonIngressAfter(MomentCaster& caster, LocalSeconds from) {
    int sign = static_cast<int>(caster.CastExact(from).ZodiacLongitude[Moon] / 30);
    for (LocalSeconds t = from + 60;; t += 60) {
        const int now = static_cast<int>(caster.CastExact(t).ZodiacLongitude[Moon] / 30);
        if (now != sign) return t;
        sign = now;
    }
}

struct EdgeCase {
    const char* name;
    const char* reject;
    int stepMinutes;
    long long spanSeconds;
};

class EdgeRefinement : public ElectFixture, public ::testing::WithParamInterface<EdgeCase> {};

// A condition that holds for less than a step can fall between two moments: the steps are
// chosen below the shortest run of each condition here (an Ascendant's critical degree lasts a
// few minutes).
TEST_P(EdgeRefinement, EdgesAgreeWithEverySecond) {
    const EdgeCase c = GetParam();
    ElectionQuery query;
    query.Place = NewYork();
    query.StepMinutes = c.stepMinutes;
    query.Reject = *ParseConditions(c.reject, nullptr);
    query.Top = 1000;
    const SearchSite site{query.Place, query.HouseSystemCode, options, tables};
    MomentCaster caster(site, At("2027-03-01T00:00"));
    // Around the first Moon ingress of March 2027: the late-degree stricture and the void Moon
    // end there; the Ascendant runs through several critical degrees in the same hours.
    const LocalSeconds ingress = MoonIngressAfter(caster, At("2027-03-01T00:00"));
    query.From = ingress - c.spanSeconds / 2 + 17;  // off the minute
    query.To = query.From + c.spanSeconds;

    const std::vector<Edges> expected = BruteForceWindows(query, site);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(SearchedWindows(query, options, tables), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, EdgeRefinement,
    ::testing::Values(EdgeCase{"MoonIngress", "moon-late,void", 7, 7 * 60 * 10},
                      EdgeCase{"AscendantCriticalDegrees", "critical-asc", 1, 60 * 90},
                      EdgeCase{"Defaults", "void,strictures", 13, 13 * 60 * 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElectFixture, ThreadCountDoesNotChangeTheWindows) {
    ElectionQuery query;
    query.Place = NewYork();
    query.From = At("2027-03-01T00:00");
    query.To = At("2027-03-06T00:00");
    query.StepMinutes = 5;
    query.Top = 50;
    query.Score = *ParseScoreTerms("asc-ruler,moon,fortune=0.5,harmony:moon=0.2", nullptr);
    std::vector<ElectionWindow> reference;
    for (int threads : {1, 2, 3}) {
        query.Threads = threads;
        SearchControl control;
        const SearchResult result = SearchElections(query, options, tables, control);
        EXPECT_EQ(control.Done.load(), result.Moments);
        ASSERT_FALSE(result.Windows.empty());
        if (threads == 1) {
            reference = result.Windows;
            continue;
        }
        ASSERT_EQ(result.Windows.size(), reference.size()) << threads << " threads";
        for (std::size_t i = 0; i < reference.size(); ++i) {
            EXPECT_EQ(result.Windows[i].Start, reference[i].Start);
            EXPECT_EQ(result.Windows[i].End, reference[i].End);
            EXPECT_EQ(result.Windows[i].Best, reference[i].Best);
            EXPECT_EQ(result.Windows[i].Score, reference[i].Score);
            EXPECT_EQ(result.Windows[i].Why, reference[i].Why);
        }
    }
    // Best first, and each best moment inside its window.
    for (std::size_t i = 0; i < reference.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(reference[i - 1].Score, reference[i].Score);
        }
        EXPECT_LE(reference[i].Start, reference[i].Best);
        EXPECT_LT(reference[i].Best, reference[i].End);
    }
}

TEST_F(ElectFixture, CancelledSearchReturnsNoWindows) {
    ElectionQuery query;
    query.Place = NewYork();
    query.From = At("2027-03-01T00:00");
    query.To = At("2027-04-01T00:00");
    SearchControl control;
    control.Cancel = true;
    const SearchResult result = SearchElections(query, options, tables, control);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_TRUE(result.Windows.empty());
}

TEST(ElectionQueryCheck, RefusesWhatCannotBeSearched) {
    ElectionQuery ok;
    ok.From = 1000000;
    ok.To = ok.From + 3600;
    EXPECT_EQ(CheckQuery(ok), "");
    struct Case {
        int step;
        LocalSeconds span;
        int top;
    };
    for (const Case& c : {Case{0, 3600, 5}, Case{61, 3600, 5}, Case{5, 0, 5}, Case{5, -60, 5},
                          Case{1, 20'000'000LL * 60, 5}, Case{5, 3600, 0}}) {
        ElectionQuery q = ok;
        q.StepMinutes = c.step;
        q.To = q.From + c.span;
        q.Top = c.top;
        EXPECT_NE(CheckQuery(q), "") << c.step << " " << c.span << " " << c.top;
    }
}

}  // namespace
}  // namespace talvorin
