// Casting the moments of a search: one place, house system and zodiac, many instants. The
// exact cast is CastPositionsAt. The scan's cast takes the bodies, which move slowly, from exact
// casts at whole hours of the span (quadratic through three of them: under a thousandth of an
// arc-second for the Moon) and computes the angles, cusps, houses and everything read from them
// at the moment itself.
#pragma once

#include <array>

#include "common/tables.h"
#include "elect/election_time.h"
#include "engine/chart_state.h"

namespace talvorin {

struct SearchSite {
    EnteredMoment Place;  // the place, zone and event text; its moment is not read
    char HouseSystemCode = LetterOf(DefaultHouseSystem);
    const ProgramOptions& Options;
    const DataTables& Tables;
};

class MomentCaster {
  public:
    // Anchors lie at whole multiples of AnchorSeconds from `anchorOrigin`: every caster of one
    // search must share the origin, so that each moment is cast alike whichever thread casts it.
    MomentCaster(const SearchSite& site, LocalSeconds anchorOrigin);

    const ChartState& CastExact(LocalSeconds moment);
    const ChartState& CastInterpolated(LocalSeconds moment);

    static constexpr LocalSeconds AnchorSeconds = 3600;

  private:
    // What ComputeBodies and ComputeChiron leave in the chart, at one anchor.
    struct BodySample {
        BodyArray longitude{}, latitude{}, declination{}, nextDay{}, helio{};
        double meanNode = 0, trueNode = 0, nutation = 0, svp = 0, ayanamsa = 0;
        char chironMark = ' ';
        bool chironKnown = true;
    };

    void SetInstant(ChartState& chart, LocalSeconds moment);
    const BodySample& Sample(long long anchor);

    const SearchSite& site_;
    const LocalSeconds origin_;
    ChartState chart_, scratch_;
    std::array<BodySample, 4> samples_{};
    std::array<long long, 4> sampleAnchor_{};
    std::array<bool, 4> sampleSet_{};
};

}  // namespace talvorin
